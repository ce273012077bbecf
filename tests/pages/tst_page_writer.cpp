// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
// A page saved with new colours: each written where the page takes it
// from, in that place's notation and the file's encoding, or added where a
// person would add it; and the saves that are refused.

#include "page_fixture.h"

#include "color/color_code.h"

#include <QTest>

using namespace tinctor;
using namespace tinctor::fixture;

namespace {

// "text=#444444 link=#0b3d91": the light page's wished colours.
std::vector<WishedPage> wishes(const QString& written)
{
    // The result has only the light page. Any slot not named keeps WishedPage's default.
    WishedPage light;
    for (const QString& wish : written.split(u' ', Qt::SkipEmptyParts)) {
        const QStringList parts = wish.split(u'=');
        // "back" goes to slot 0 and "text" to slot 1. Any other name goes to slot 2, the link.
        const std::size_t slot = parts[0] == u"back" ? 0 : parts[0] == u"text" ? 1 : 2;
        // mid(1) drops the '#', so "text=#444444" gives slots[1] = parseColorCode("444444").
        light.slots[slot] = parseColorCode(parts[1].mid(1).toStdString());
    }
    return {light};
}

} // namespace

class TestPageWriter : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void written_data();
    void written();
    void pageKeepsItsEncoding_data();
    void pageKeepsItsEncoding();
    void refused_data();
    void refused();
};

void TestPageWriter::written_data()
{
    QTest::addColumn<QString>("page");
    // A null QString means no sheet is added at all.
    QTest::addColumn<QString>("sheet"); // site/s.css, where the page links it
    QTest::addColumn<QString>("wished");
    QTest::addColumn<QString>("pageAfter");
    QTest::addColumn<QString>("sheetAfter");

    const QString legacy = QStringLiteral("<BODY BGCOLOR=\"#FFFFFF\" TEXT=\"#000000\" LINK=\"#CC0000\">"
                                          "<A HREF=\"x.html\">x</A></BODY>");
    // The new link colour is written in upper case, as the attribute's other codes are.
    QTest::newRow("legacy attribute keeps its quotes and case")
        << legacy << QString() << "link=#0b3d91"
        << QString(legacy).replace(QStringLiteral("#CC0000"), QStringLiteral("#0B3D91")) << QString();
    // The colour name white becomes a code, written in upper case.
    QTest::newRow("legacy colour name becomes a code in the page's case")
        << "<body bgcolor='white' text=\"#000000\"><p>x" << QString() << "back=#f0f0f0"
        << "<body bgcolor='#F0F0F0' text=\"#000000\"><p>x" << QString();
    // The added attribute is lower case and double-quoted, placed after the body's last attribute.
    QTest::newRow("missing legacy colour added as an attribute")
        << "<body bgcolor=\"#ffffff\" text=\"#000000\"><a href=x>l</a>" << QString() << "link=#0b3d91"
        << "<body bgcolor=\"#ffffff\" text=\"#000000\" link=\"#0b3d91\"><a href=x>l</a>" << QString();
    // #111111 can be written in three digits, so the short form stays. #eee is untouched.
    QTest::newRow("short code in a style block stays short")
        << "<style>body{background:#222;color:#eee}</style><p>x" << QString() << "back=#111111"
        << "<style>body{background:#111;color:#eee}</style><p>x" << QString();
    // The rgb() notation is kept. 0x33 is 51, so #333333 becomes rgb(51, 51, 51).
    QTest::newRow("style attribute") << "<body style=\"color: rgb(0, 0, 0)\"><p>x" << QString()
                                     << "text=#333333"
                                     << "<body style=\"color: rgb(51, 51, 51)\"><p>x" << QString();
    // The colour comes from the sheet, so only the sheet changes. #444444 is written short, as
    // #444.
    QTest::newRow("linked sheet, page unchanged") << "<link rel=stylesheet href=s.css><p>x"
                                                  << "body { color: #333 }"
                                                  << "text=#444444"
                                                  << "<link rel=stylesheet href=s.css><p>x"
                                                  << "body { color: #444 }";
    QTest::newRow("page and sheet both change")
        << "<link rel=stylesheet href=s.css><body bgcolor=\"#FFFFFF\"><p>x"
        << "body { color: #333 }"
        << "back=#eeeeee text=#444444"
        << "<link rel=stylesheet href=s.css><body bgcolor=\"#EEEEEE\"><p>x"
        << "body { color: #444 }";
    // The footer rule's #0B5CAD equals the main link's colour, so it changes too and keeps its
    // upper case. The nav rule's #777 differs and stays.
    QTest::newRow("links of the shown colour from another rule")
        << "<style>a{color:#0b5cad} footer a{color:#0B5CAD} nav a{color:#777}</style>"
           "<main><a href=x>l</a></main><nav><a href=y>n</a></nav><footer><a href=z>f</a></footer>"
        << QString() << "link=#0b3d91"
        << "<style>a{color:#0b3d91} footer a{color:#0B3D91} nav a{color:#777}</style>"
           "<main><a href=x>l</a></main><nav><a href=y>n</a></nav><footer><a href=z>f</a></footer>"
        << QString();
    // The footer rule also colours a p, so changing it would change more than links. It keeps
    // #0b5cad.
    QTest::newRow("a rule that colours other text too stays")
        << "<style>a{color:#0b5cad} footer a, footer p{color:#0b5cad}</style>"
           "<main><a href=x>l</a></main><footer><p>t</p><a href=z>f</a></footer>"
        << QString() << "link=#0b3d91"
        << "<style>a{color:#0b3d91} footer a, footer p{color:#0b5cad}</style>"
           "<main><a href=x>l</a></main><footer><p>t</p><a href=z>f</a></footer>"
        << QString();
    // A new rule for the link is added at the end of the last style block, with four spaces of
    // indent.
    QTest::newRow("missing colour added to the last style block")
        << "<style>p { margin: 0 }</style><style>\nbody { color: #333 }\n</style><a href=x>l</a>" << QString()
        << "link=#0b3d91"
        << "<style>p { margin: 0 }</style><style>\nbody { color: #333 }\n\na {\n    color: "
           "#0b3d91;\n}\n</style>"
           "<a href=x>l</a>"
        << QString();
    // With no style block, a new one goes just before </head>, with the closing tag's indent.
    QTest::newRow("missing colour in a new block at the end of head")
        << "<html>\n<head>\n  <title>t</title>\n  </head>\n<body><p>x" << QString() << "text=#333333"
        << "<html>\n<head>\n  <title>t</title>\n  <style>\nbody {\n    color: #333333;\n}\n  </style>\n  "
           "</head>\n<body><p>x"
        << QString();
}

void TestPageWriter::written()
{
    QFETCH(QString, page);
    QFETCH(QString, sheet);
    QFETCH(QString, wished);
    QFETCH(QString, pageAfter);
    QFETCH(QString, sheetAfter);

    Site site;
    // isNull, not isEmpty: only rows with a sheet add site/s.css.
    if (!sheet.isNull())
        site.add("site/s.css", sheet.toStdString());
    const std::string bytes = page.toStdString();
    const auto written = site.write("site/p.html", bytes, wishes(wished));
    // A refusal fails the test, reporting its first reason.
    if (const auto* refusal = std::get_if<SheetWriteRefusal>(&written))
        QFAIL(refusal->reasons.front().c_str());
    std::string newPage = bytes;
    std::string newSheet = sheet.toStdString();
    // A file with an empty sheetPath is the page. Any other is s.css, the only sheet these rows
    // use.
    for (const ChangedFile& file : std::get<WrittenPage>(written).files)
        (file.sheetPath.empty() ? newPage : newSheet) = file.bytes;
    QCOMPARE(QString::fromStdString(newPage), pageAfter);
    QCOMPARE(QString::fromStdString(newSheet), sheetAfter);
}

// Only the value's bytes change, and what is written is in the page's own
// encoding; what is around it keeps its bytes.
void TestPageWriter::pageKeepsItsEncoding_data()
{
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QByteArray>("after");

    // The \xE9 and the \x93 and \x94 quotes must keep their single windows-1252 bytes.
    QTest::newRow("windows-1252")
        << QByteArray("<meta charset=windows-1252><body text=\"#000000\"><p>caf\xE9 \x93quoted\x94")
        << QByteArray("<meta charset=windows-1252><body text=\"#333333\"><p>caf\xE9 \x93quoted\x94");
    const auto utf16 = [](const char16_t* text) {
        // Little-endian UTF-16: the mark FF FE, then each unit's low byte before its high byte.
        // For example, é (0x00E9) becomes E9 00.
        QByteArray bytes("\xFF\xFE");
        for (const char16_t* c = text; *c; ++c)
            bytes.append(char(*c & 0xFF)).append(char(*c >> 8));
        return bytes;
    };
    // #000 becomes #333, keeping the short form and the UTF-16 bytes around it.
    QTest::newRow("UTF-16 with a byte-order mark")
        << utf16(u"<body text=\"#000\"><p>\u00e9t\u00e9") << utf16(u"<body text=\"#333\"><p>\u00e9t\u00e9");
}

void TestPageWriter::pageKeepsItsEncoding()
{
    QFETCH(QByteArray, page);
    QFETCH(QByteArray, after);
    Site site;
    const auto written =
        site.write("site/p.html", page.toStdString(), wishes(QStringLiteral("text=#333333")));
    QVERIFY(std::holds_alternative<WrittenPage>(written));
    const std::vector<ChangedFile>& files = std::get<WrittenPage>(written).files;
    // Only the page changes, as it links no sheet.
    QCOMPARE(files.size(), std::size_t(1));
    QCOMPARE(QByteArray::fromStdString(files[0].bytes), after);
}

void TestPageWriter::refused_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("wished");
    QTest::addColumn<QString>("reason");

    // "<body style=\"" is 13 characters, so the value starts at column 14. Its '#' is a character
    // reference there, so the writer refuses to change it.
    QTest::newRow("style attribute with a character reference")
        << "<body style=\"color:&#35;333\"><p>x"
        << "text=#444444"
        << "the colour at site/p.html:1:14 is not written as the page reads it (a character reference, say); "
           "change "
           "it by hand";
    // --fg colours both text and link. ":root{--fg:" after "<style>" puts its value at column 19.
    // Changing only the link cannot be written in that one place, so the save is refused.
    QTest::newRow("one value for text and link")
        << "<style>:root{--fg:#333} body{color:var(--fg)} a{color:var(--fg)}</style><a href=x>l</a>"
        << "link=#0b3d91"
        << "'#333' at site/p.html:1:19 gives the light page's link and the light page's text their colour, "
           "and "
           "the light page's link would become #0B3D91 while the light page's text would stay #333333: give "
           "both the same colour, or change it by hand";
}

void TestPageWriter::refused()
{
    QFETCH(QString, page);
    QFETCH(QString, wished);
    QFETCH(QString, reason);

    Site site;
    const auto written = site.write("site/p.html", page.toStdString(), wishes(wished));
    // Every row in refused_data() expects a refusal and compares its first reason exactly.
    QVERIFY(std::holds_alternative<SheetWriteRefusal>(written));
    QCOMPARE(QString::fromStdString(std::get<SheetWriteRefusal>(written).reasons.front()), reason);
}

QTEST_APPLESS_MAIN(TestPageWriter)
#include "tst_page_writer.moc"
