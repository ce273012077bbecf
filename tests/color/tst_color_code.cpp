// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
// Colour codes: composing, reading back, and the code box's key filter.

#include "color/color_code.h"
#include "tests/support/web_color.h"

#include <QTest>

using namespace tinctor;

class TestColorCode : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void hexPair_data();
    void hexPair();
    void colorCode_data();
    void colorCode();
    void hexToByte_data();
    void hexToByte();
    void everyPairReadsBackAsItsByte();
    void parseColorCode_data();
    void parseColorCode();
    void keyFilter_data();
    void keyFilter();
    void keyFilterAdmitsExactlySeventeenCodes();
    void codesInEachCase();
};

void TestColorCode::hexPair_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("pair");
    QTest::newRow("zero padded") << 0 << QStringLiteral("00");
    QTest::newRow("one digit padded") << 9 << QStringLiteral("09");
    QTest::newRow("letter padded") << 15 << QStringLiteral("0F");
    QTest::newRow("first two digits") << 16 << QStringLiteral("10");
    QTest::newRow("upper case letters") << 171 << QStringLiteral("AB");
    QTest::newRow("middle") << 128 << QStringLiteral("80");
    QTest::newRow("top") << 255 << QStringLiteral("FF");
}

void TestColorCode::hexPair()
{
    QFETCH(int, value);
    QFETCH(QString, pair);
    QCOMPARE(QString::fromStdString(HexPair(static_cast<std::uint8_t>(value))), pair);
}

void TestColorCode::colorCode_data()
{
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("g");
    QTest::addColumn<int>("b");
    QTest::addColumn<QString>("code");
    QTest::newRow("white") << 255 << 255 << 255 << QStringLiteral("FFFFFF");
    QTest::newRow("black") << 0 << 0 << 0 << QStringLiteral("000000");
    QTest::newRow("red") << 255 << 0 << 0 << QStringLiteral("FF0000");
    QTest::newRow("orange") << 255 << 128 << 0 << QStringLiteral("FF8000");
    QTest::newRow("pairs in red-green-blue order") << 18 << 52 << 86 << QStringLiteral("123456");
    QTest::newRow("every pair padded") << 5 << 0 << 10 << QStringLiteral("05000A");
}

void TestColorCode::colorCode()
{
    QFETCH(int, r);
    QFETCH(int, g);
    QFETCH(int, b);
    QFETCH(QString, code);
    const Color color{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                      static_cast<std::uint8_t>(b)};
    QCOMPARE(QString::fromStdString(tinctor::colorCode(color)), code);
}

void TestColorCode::hexToByte_data()
{
    QTest::addColumn<QByteArray>("pair");
    QTest::addColumn<int>("byte"); // -1: not a byte
    QTest::newRow("lower-case ff") << QByteArray("ff") << 255;
    QTest::newRow("upper-case FF") << QByteArray("FF") << 255;
    QTest::newRow("mixed-case fF") << QByteArray("fF") << 255;
    QTest::newRow("letter low") << QByteArray("0a") << 10;
    QTest::newRow("letter high") << QByteArray("a0") << 160;
    QTest::newRow("digit low") << QByteArray("09") << 9;
    QTest::newRow("digit high") << QByteArray("90") << 144;
    QTest::newRow("zero") << QByteArray("00") << 0;
    QTest::newRow("longer text cut after two") << QByteArray("7fzz") << 127;
    QTest::newRow("letter beyond f") << QByteArray("0g") << -1;
    QTest::newRow("blank") << QByteArray(" 1") << -1;
    QTest::newRow("sign") << QByteArray("-1") << -1;
    QTest::newRow("point") << QByteArray("1.") << -1;
    QTest::newRow("one character") << QByteArray("f") << -1;
    QTest::newRow("empty") << QByteArray() << -1;
    QTest::newRow("non-ASCII byte") << QByteArray("\xd1\x84") << -1;
}

void TestColorCode::hexToByte()
{
    QFETCH(QByteArray, pair);
    QFETCH(int, byte);
    const auto result = HexToByte(std::string_view(pair.constData(), pair.size()));
    QCOMPARE(result.has_value(), byte >= 0);
    if (result)
        QCOMPARE(int(*result), byte);
}

void TestColorCode::everyPairReadsBackAsItsByte()
{
    for (int value = 0; value <= 255; ++value) {
        const auto byte = static_cast<std::uint8_t>(value);
        QCOMPARE(HexToByte(HexPair(byte)), std::optional(byte));
    }
}

void TestColorCode::parseColorCode_data()
{
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<uint>("web");
    QTest::newRow("typed lower case") << QByteArray("ff8000") << true << 0xFF8000u;
    QTest::newRow("written upper case") << QByteArray("123456") << true << 0x123456u;
    QTest::newRow("five digits") << QByteArray("ff800") << false << 0u;
    QTest::newRow("seven digits") << QByteArray("ff80000") << false << 0u;
    QTest::newRow("bad last digit") << QByteArray("ff800g") << false << 0u;
    QTest::newRow("with hash") << QByteArray("#ff800") << false << 0u;
}

void TestColorCode::parseColorCode()
{
    QFETCH(QByteArray, code);
    QFETCH(bool, valid);
    QFETCH(uint, web);
    const auto color = tinctor::parseColorCode(std::string_view(code.constData(), code.size()));
    QCOMPARE(color.has_value(), valid);
    if (color)
        QCOMPARE(tinctor::check::webNumber(*color), web);
}

void TestColorCode::keyFilter_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("admitted");
    QTest::newRow("lower-case a") << 97 << true;
    QTest::newRow("lower-case f") << 102 << true;
    QTest::newRow("digit 0") << 48 << true;
    QTest::newRow("digit 9") << 57 << true;
    QTest::newRow("backspace") << 8 << true;
    QTest::newRow("upper-case A rejected") << 65 << false;
    QTest::newRow("upper-case F rejected") << 70 << false;
    QTest::newRow("lower-case g rejected") << 103 << false;
    QTest::newRow("blank rejected") << 32 << false;
    QTest::newRow("ctrl+c rejected") << 3 << false;
    QTest::newRow("ctrl+v rejected") << 22 << false;
    QTest::newRow("ctrl+x rejected") << 24 << false;
    QTest::newRow("ctrl+z rejected") << 26 << false;
    QTest::newRow("cyrillic rejected") << 0x0444 << false;
}

void TestColorCode::keyFilter()
{
    QFETCH(int, key);
    QFETCH(bool, admitted);
    const auto typed = static_cast<char16_t>(key);
    QCOMPARE(int(filterCodeKey(typed)), admitted ? key : 0);
}

void TestColorCode::keyFilterAdmitsExactlySeventeenCodes()
{
    int admitted = 0;
    for (int key = 1; key <= 0xFFFF; ++key)
        admitted += filterCodeKey(static_cast<char16_t>(key)) != 0;
    QCOMPARE(admitted, 17);
}

void TestColorCode::codesInEachCase()
{
    const Color orange{255, 128, 0};
    QCOMPARE(QString::fromStdString(tinctor::colorCode(orange)), QStringLiteral("FF8000"));
    QCOMPARE(QString::fromStdString(tinctor::hashColorCode(orange)), QStringLiteral("#FF8000"));
    QCOMPARE(QString::fromStdString(tinctor::cssHexCode({171, 205, 239})), QStringLiteral("#abcdef"));
}

QTEST_APPLESS_MAIN(TestColorCode)
#include "tst_color_code.moc"
