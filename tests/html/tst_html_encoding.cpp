// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
// The encoding a page is read in and the text it gives, as a browser
// reads a file: byte-order marks, the <meta> prescan, XML declarations,
// labels, the UTF-8 and windows-1252 fallbacks, and the bytes that cannot
// be decoded.

#include "html/html_reader.h"

#include <QTest>

using namespace tinctor;

Q_DECLARE_METATYPE(tinctor::EncodingSource)

namespace {

QByteArray padding(int bytes)
{
    return "<!--" + QByteArray(bytes - 7, 'x') + "-->";
}

std::string_view view(const QByteArray& bytes)
{
    return {bytes.constData(), std::size_t(bytes.size())};
}

} // namespace

class TestHtmlEncoding : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void decision_data();
    void decision();
    void decodedText_data();
    void decodedText();
    void windows1252UpperHalf();
};

void TestHtmlEncoding::decision_data()
{
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<tinctor::EncodingSource>("source");
    const auto bom = EncodingSource::ByteOrderMark;
    const auto meta = EncodingSource::MetaElement;
    const auto xml = EncodingSource::XmlDeclaration;
    QTest::newRow("utf-8 mark over a meta")
        << QByteArray("\xEF\xBB\xBF<meta charset=shift_jis>") << "UTF-8" << bom;
    QTest::newRow("utf-16le mark") << QByteArray("\xFF\xFE<\0p\0>\0", 8) << "UTF-16LE" << bom;
    QTest::newRow("utf-16be mark") << QByteArray("\xFE\xFF\0<\0p\0>", 8) << "UTF-16BE" << bom;
    QTest::newRow("meta charset") << QByteArray("<meta charset=\"iso-8859-2\">") << "ISO-8859-2" << meta;
    QTest::newRow("meta charset in capitals, spaced")
        << QByteArray("<META CHARSET=' Shift_JIS '>") << "Shift_JIS" << meta;
    QTest::newRow("http-equiv content type")
        << QByteArray("<meta http-equiv=Content-Type content=\"text/html; charset=windows-1251\">")
        << "windows-1251" << meta;
    QTest::newRow("content before http-equiv")
        << QByteArray("<meta content='text/html;charset=koi8-r' http-equiv='content-type'>") << "KOI8-R"
        << meta;
    QTest::newRow("content without the pragma is no declaration")
        << QByteArray("<meta content='text/html; charset=koi8-r'>\xC3\xA9") << "UTF-8"
        << EncodingSource::ValidUtf8;
    QTest::newRow("latin1 is windows-1252") << QByteArray("<meta charset=latin1>") << "windows-1252" << meta;
    QTest::newRow("us-ascii is windows-1252")
        << QByteArray("<meta charset=us-ascii>") << "windows-1252" << meta;
    QTest::newRow("utf-16 in a meta is utf-8") << QByteArray("<meta charset=utf-16>") << "UTF-8" << meta;
    QTest::newRow("unknown label, then a known one")
        << QByteArray("<meta charset=klingon><meta charset=iso-8859-15>") << "ISO-8859-15" << meta;
    QTest::newRow("unknown label alone")
        << QByteArray("<meta charset=klingon>\xE9") << "windows-1252" << EncodingSource::Windows1252;
    QTest::newRow("meta inside a comment is no meta")
        << QByteArray("<!-- <meta charset=koi8-r> --><meta charset=big5>") << "Big5" << meta;
    QTest::newRow("meta in an attribute value is no meta")
        << QByteArray("<p title='<meta charset=koi8-r>'><meta charset=euc-kr>") << "EUC-KR" << meta;
    QTest::newRow("meta within the first 1024 bytes") << padding(1000) + "<meta charset=gbk>"
                                                      << "GBK" << meta;
    QTest::newRow("meta past the first 1024 bytes") << padding(1020) + "<meta charset=gbk>"
                                                    << "UTF-8" << EncodingSource::ValidUtf8;
    QTest::newRow("xml declaration") << QByteArray("<?xml version=\"1.0\" encoding='ISO-8859-2'?><html>")
                                     << "ISO-8859-2" << xml;
    QTest::newRow("meta before the xml declaration counts")
        << QByteArray("<?xml version=\"1.0\" encoding='ISO-8859-2'?><meta charset=koi8-u>") << "KOI8-U"
        << meta;
    QTest::newRow("valid utf-8") << QByteArray("<p>caf\xC3\xA9") << "UTF-8" << EncodingSource::ValidUtf8;
    QTest::newRow("invalid utf-8 is windows-1252")
        << QByteArray("<p>caf\xE9") << "windows-1252" << EncodingSource::Windows1252;
    QTest::newRow("an overlong form is invalid")
        << QByteArray("<p>\xC0\xAF") << "windows-1252" << EncodingSource::Windows1252;
}

void TestHtmlEncoding::decision()
{
    QFETCH(QByteArray, page);
    QFETCH(QString, encoding);
    QFETCH(tinctor::EncodingSource, source);
    const HtmlDocument document = readHtmlDocument(view(page));
    QCOMPARE(QString::fromUtf8(document.encoding().encoding.name), encoding);
    QCOMPARE(document.encoding().source, source);
}

void TestHtmlEncoding::decodedText_data()
{
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("fileOffsetOfLastCharacter");
    QTest::newRow("iso-8859-2 through iconv")
        << QByteArray("<meta charset=iso-8859-2>\xB1\xE6") << QByteArray("<meta charset=iso-8859-2>ąć") << 26;
    QTest::newRow("shift_jis through iconv") << QByteArray("<meta charset=shift_jis>\x93\xFA\x96\x7B")
                                             << QByteArray("<meta charset=shift_jis>日本") << 26;
    QTest::newRow("shift_jis lead byte without its trail")
        << QByteArray("<meta charset=shift_jis>\x81 ") << QByteArray("<meta charset=shift_jis>\uFFFD ") << 25;
    QTest::newRow("shift_jis cut short")
        << QByteArray("<meta charset=shift_jis>x\x93") << QByteArray("<meta charset=shift_jis>x\uFFFD") << 25;
    QTest::newRow("utf-8 mark dropped") << QByteArray("\xEF\xBB\xBFz\xC3\xA9") << QByteArray("zé") << 4;
    QTest::newRow("utf-16le with a surrogate pair")
        << QByteArray("\xFF\xFEz\0\x3D\xD8\x00\xDE", 8) << QByteArray("z\U0001F600") << 4;
    QTest::newRow("utf-16be lone surrogate")
        << QByteArray("\xFE\xFF\xD8\x00\0z", 6) << QByteArray("\uFFFDz") << 4;
    QTest::newRow("utf-16 odd byte at the end")
        << QByteArray("\xFF\xFEz\0q", 5) << QByteArray("z\uFFFD") << 4;
    QTest::newRow("declared utf-8 with bad bytes") << QByteArray("<meta charset=utf-8>\xE9t\xE2\x82")
                                                   << QByteArray("<meta charset=utf-8>\uFFFDt\uFFFD") << 22;
    QTest::newRow("declared utf-8, the breaking byte read again")
        << QByteArray("<meta charset=utf-8>\xE2\x82z") << QByteArray("<meta charset=utf-8>\uFFFDz") << 22;
    QTest::newRow("replacement encoding")
        << QByteArray("<meta charset=iso-2022-kr><p>x") << QByteArray("\uFFFD") << 0;
}

void TestHtmlEncoding::decodedText()
{
    QFETCH(QByteArray, page);
    QFETCH(QByteArray, text);
    QFETCH(int, fileOffsetOfLastCharacter);
    const HtmlDocument document = readHtmlDocument(view(page));
    const std::string_view decoded = document.text();
    QCOMPARE(QByteArray(decoded.data(), qsizetype(decoded.size())), text);
    std::size_t last = decoded.size() - 1;
    while ((static_cast<unsigned char>(decoded[last]) & 0xC0) == 0x80)
        --last;
    QCOMPARE(int(document.placeOf(last).fileOffset), fileOffsetOfLastCharacter);
}

// The whole upper half, with the five bytes the C library's CP1252 refuses.
void TestHtmlEncoding::windows1252UpperHalf()
{
    QByteArray page = "<meta charset=windows-1252>";
    const auto start = page.size();
    for (int byte = 0x80; byte <= 0xFF; ++byte)
        page += char(byte);
    const HtmlDocument document = readHtmlDocument(view(page));
    const QString text =
        QString::fromUtf8(document.text().data(), qsizetype(document.text().size())).mid(start);
    QCOMPARE(text.size(), 128);
    const auto codes = [&](int from) {
        QList<int> four;
        for (int i = from - 0x80; i < from - 0x80 + 4; ++i)
            four.append(text.at(i).unicode());
        return four;
    };
    QCOMPARE(codes(0x80), QList<int>({0x20AC, 0x0081, 0x201A, 0x0192}));
    QCOMPARE(codes(0x8D), QList<int>({0x008D, 0x017D, 0x008F, 0x0090}));
    QCOMPARE(codes(0x9C), QList<int>({0x0153, 0x009D, 0x017E, 0x0178}));
    for (int byte = 0xA0; byte <= 0xFF; ++byte)
        QCOMPARE(int(text.at(byte - 0x80).unicode()), byte);
    // Each character back to its own byte in the file: ÿ is two bytes of UTF-8.
    QCOMPARE(document.placeOf(document.text().size() - 2).fileOffset, std::size_t(page.size() - 1));
}

QTEST_APPLESS_MAIN(TestHtmlEncoding)
#include "tst_html_encoding.moc"
