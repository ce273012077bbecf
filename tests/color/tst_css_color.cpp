// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
// CSS colours: what a pasted text reads as, why a text is refused and where,
// and the lower-case codes and style sheet written back.

#include "color/color_code.h"
#include "color/css_color.h"
#include "color/page_css.h"
#include "color/start_colors.h"

#include <QTest>

#include <string>

using namespace tinctor;

namespace {

std::string_view viewOf(const QByteArray& bytes)
{
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

QString codeOf(const CssColorParse& parse)
{
    return parse.color ? QString::fromStdString(cssHexCode(*parse.color))
                       : QStringLiteral("refused: ") + QString::fromStdString(parse.message);
}

} // namespace

class TestCssColor : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void accepted_data();
    void accepted();
    void refused_data();
    void refused();
    void longTexts();
    void everyByteIsAnsweredCalmly();
    void hexCode_data();
    void hexCode();
    void hexCodeReadsBackAsItsColor();
    void pageStyleSheetOfTheStartColors();
};

void TestCssColor::accepted_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("code");

    QTest::newRow("#rgb") << QByteArray("#f80") << QStringLiteral("#ff8800");
    QTest::newRow("#rrggbb upper case") << QByteArray("#FF8000") << QStringLiteral("#ff8000");
    QTest::newRow("#rgba opaque") << QByteArray("#f80F") << QStringLiteral("#ff8800");
    QTest::newRow("#rrggbbaa opaque") << QByteArray("#ff8000ff") << QStringLiteral("#ff8000");
    QTest::newRow("six digits without #") << QByteArray("0aBbFf") << QStringLiteral("#0abbff");
    QTest::newRow("three digits without #") << QByteArray("fff") << QStringLiteral("#ffffff");

    QTest::newRow("named") << QByteArray("red") << QStringLiteral("#ff0000");
    QTest::newRow("named in mixed case") << QByteArray("RebeccaPurple") << QStringLiteral("#663399");
    QTest::newRow("first name") << QByteArray("aliceblue") << QStringLiteral("#f0f8ff");
    QTest::newRow("last name") << QByteArray("yellowgreen") << QStringLiteral("#9acd32");
    QTest::newRow("grey spelled with e") << QByteArray("darkslategrey") << QStringLiteral("#2f4f4f");
    QTest::newRow("green is half bright") << QByteArray("green") << QStringLiteral("#008000");

    QTest::newRow("space and semicolon around") << QByteArray(" \t red ;\n") << QStringLiteral("#ff0000");
    QTest::newRow("semicolon after a function") << QByteArray("rgb(1,2,3);") << QStringLiteral("#010203");

    QTest::newRow("rgb() with commas") << QByteArray("rgb(255, 128, 0)") << QStringLiteral("#ff8000");
    QTest::newRow("rgb() with spaces") << QByteArray("rgb(255 128 0)") << QStringLiteral("#ff8000");
    QTest::newRow("rgb() percentages") << QByteArray("rgb(100%, 50%, 0%)") << QStringLiteral("#ff8000");
    QTest::newRow("rgb() spaces mix numbers and percentages")
        << QByteArray("rgb(100% 128 0%)") << QStringLiteral("#ff8000");
    QTest::newRow("rgba() with alpha 1") << QByteArray("rgba(255,128,0,1)") << QStringLiteral("#ff8000");
    QTest::newRow("rgba() with alpha 100%")
        << QByteArray("rgba(255,128,0,100%)") << QStringLiteral("#ff8000");
    QTest::newRow("rgb() with / alpha") << QByteArray("rgb(255 128 0 / 1)") << QStringLiteral("#ff8000");
    QTest::newRow("rgba() with spaces, no alpha")
        << QByteArray("rgba(255 128 0)") << QStringLiteral("#ff8000");
    QTest::newRow("none is zero") << QByteArray("rgb(none 128 0)") << QStringLiteral("#008000");
    QTest::newRow("function name in upper case") << QByteArray("RGB(255, 0, 0)") << QStringLiteral("#ff0000");
    QTest::newRow("scientific number") << QByteArray("rgb(2.55e2 1E1 +0)") << QStringLiteral("#ff0a00");
    QTest::newRow("number without leading zero") << QByteArray("rgb(.5 0 0)") << QStringLiteral("#010000");
    QTest::newRow("numbers with no space between") << QByteArray("rgb(1-2-3)") << QStringLiteral("#010000");

    QTest::newRow("channels clamped") << QByteArray("rgb(300, -20, 0)") << QStringLiteral("#ff0000");
    QTest::newRow("percentages clamped") << QByteArray("rgb(150% -5% 0%)") << QStringLiteral("#ff0000");
    QTest::newRow("alpha above 1 clamped") << QByteArray("rgb(0 0 0 / 2)") << QStringLiteral("#000000");
    QTest::newRow("alpha above 100% clamped") << QByteArray("rgba(0,0,0,150%)") << QStringLiteral("#000000");
    QTest::newRow("huge numbers clamped")
        << QByteArray("rgb(1e400 -1e400 1e-400)") << QStringLiteral("#ff0000");
    QTest::newRow("half rounds up") << QByteArray("rgb(127.5, 0.5, 254.5)") << QStringLiteral("#8001ff");
    QTest::newRow("below half rounds down")
        << QByteArray("rgb(127.49, 0.49, 0)") << QStringLiteral("#7f0000");
    QTest::newRow("50% is 127.5, rounded up") << QByteArray("rgb(50% 50% 50%)") << QStringLiteral("#808080");

    QTest::newRow("hsl() red") << QByteArray("hsl(0, 100%, 50%)") << QStringLiteral("#ff0000");
    QTest::newRow("hsl() half-bright green rounds up")
        << QByteArray("hsl(120deg 100% 25%)") << QStringLiteral("#008000");
    QTest::newRow("hsl() muted green") << QByteArray("hsl(120deg 75% 25%)") << QStringLiteral("#107010");
    QTest::newRow("hsl() light green") << QByteArray("hsl(120 100% 75%)") << QStringLiteral("#80ff80");
    QTest::newRow("hsla() opaque") << QByteArray("hsla(240, 100%, 50%, 1)") << QStringLiteral("#0000ff");
    QTest::newRow("hue in turns") << QByteArray("hsl(0.5turn 100% 50%)") << QStringLiteral("#00ffff");
    QTest::newRow("hue in gradians") << QByteArray("hsl(200grad 100% 50%)") << QStringLiteral("#00ffff");
    QTest::newRow("hue in radians") << QByteArray("hsl(3.14159265rad 100% 50%)") << QStringLiteral("#00ffff");
    QTest::newRow("hue unit in upper case")
        << QByteArray("hsl(180DEG 100% 50%)") << QStringLiteral("#00ffff");
    QTest::newRow("negative hue wraps") << QByteArray("hsl(-120 100% 50%)") << QStringLiteral("#0000ff");
    QTest::newRow("hue past a turn wraps") << QByteArray("hsl(480 100% 50%)") << QStringLiteral("#00ff00");
    QTest::newRow("huge hue in radians is 0")
        << QByteArray("hsl(1e308rad 100% 50%)") << QStringLiteral("#ff0000");
    QTest::newRow("hsl() numbers with spaces") << QByteArray("hsl(120 100 50)") << QStringLiteral("#00ff00");
    QTest::newRow("hsl() none hue") << QByteArray("hsl(none 0% 50%)") << QStringLiteral("#808080");
    QTest::newRow("saturation clamped") << QByteArray("hsl(0 150% 50%)") << QStringLiteral("#ff0000");
    QTest::newRow("negative saturation clamped")
        << QByteArray("hsl(0 -10% 50%)") << QStringLiteral("#808080");
    QTest::newRow("lightness clamped") << QByteArray("hsl(0 100% 150%)") << QStringLiteral("#ffffff");

    QTest::newRow("hwb() red") << QByteArray("hwb(0 0% 0%)") << QStringLiteral("#ff0000");
    QTest::newRow("hwb() half black") << QByteArray("hwb(120 0% 50%)") << QStringLiteral("#008000");
    QTest::newRow("hwb() whiteness and blackness")
        << QByteArray("hwb(0 40% 40%)") << QStringLiteral("#996666");
    QTest::newRow("hwb() over 100% is grey") << QByteArray("hwb(0 70% 50%)") << QStringLiteral("#959595");
    QTest::newRow("hwb() with / alpha") << QByteArray("hwb(0 100% 0% / 100%)") << QStringLiteral("#ffffff");

    QTest::newRow("oklab() white") << QByteArray("oklab(1 0 0)") << QStringLiteral("#ffffff");
    QTest::newRow("oklab() black") << QByteArray("oklab(0% 0 0)") << QStringLiteral("#000000");
    QTest::newRow("oklab() middle grey") << QByteArray("oklab(0.5 0 0)") << QStringLiteral("#636363");
    QTest::newRow("oklab() red") << QByteArray("oklab(0.627955 0.224863 0.125846)")
                                 << QStringLiteral("#ff0000");
    QTest::newRow("oklab() blue") << QByteArray("oklab(0.452014 -0.032457 -0.311528)")
                                  << QStringLiteral("#0000ff");
    QTest::newRow("oklab() lightness clamped") << QByteArray("oklab(150% 0 0)") << QStringLiteral("#ffffff");
    QTest::newRow("oklch() red") << QByteArray("oklch(62.8% 0.2577 29.23)") << QStringLiteral("#ff0000");
    QTest::newRow("oklch() chroma as percentage")
        << QByteArray("oklch(62.8% 64.425% 29.23deg)") << QStringLiteral("#ff0000");
    QTest::newRow("oklch() green, a hair outside")
        << QByteArray("oklch(51.98% 0.1769 142.5)") << QStringLiteral("#008000");
    QTest::newRow("oklch() negative chroma clamped")
        << QByteArray("oklch(0.5 -0.1 none)") << QStringLiteral("#636363");
}

void TestCssColor::accepted()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, code);
    const CssColorParse parse = parseCssColor(viewOf(text));
    QCOMPARE(codeOf(parse), code);
    QVERIFY(parse.message.empty());
}

void TestCssColor::refused_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("message");

    QTest::newRow("missing closing parenthesis")
        << QByteArray("rgb(12, 34") << 10
        << QStringLiteral("not a color: 'rgb(12, 34' is missing its closing ')'");
    QTest::newRow("empty") << QByteArray("") << 0 << QStringLiteral("not a color: the text is empty");
    QTest::newRow("only space and a semicolon")
        << QByteArray("  ; ") << 2 << QStringLiteral("not a color: the text is empty");
    QTest::newRow("second semicolon")
        << QByteArray("red;;") << 3 << QStringLiteral("not a color: unexpected ';' after the color");
    QTest::newRow("two colors") << QByteArray("red blue") << 4
                                << QStringLiteral("not a color: unexpected 'blue' after the color");
    QTest::newRow("text after a function")
        << QByteArray("rgb(1 2 3) x") << 11 << QStringLiteral("not a color: unexpected 'x' after the color");

    QTest::newRow("five hex digits") << QByteArray("#12345") << 6
                                     << QStringLiteral(
                                            "not a color: '#12345' has 5 hex digits, not 3, 4, 6 or 8");
    QTest::newRow("nine hex digits") << QByteArray("#fffffffff") << 9
                                     << QStringLiteral(
                                            "not a color: '#fffffffff' has 9 hex digits, not 3, 4, 6 or 8");
    QTest::newRow("# alone") << QByteArray(" #") << 2
                             << QStringLiteral("not a color: '#' has 0 hex digits, not 3, 4, 6 or 8");
    QTest::newRow("one hex digit") << QByteArray("#a") << 2
                                   << QStringLiteral("not a color: '#a' has 1 hex digit, not 3, 4, 6 or 8");
    QTest::newRow("two hex digits without #")
        << QByteArray("12") << 2 << QStringLiteral("not a color: '12' has 2 hex digits, not 3, 4, 6 or 8");
    QTest::newRow("not a hex digit") << QByteArray("#12g4") << 3
                                     << QStringLiteral(
                                            "not a color: '#12g4' has 'g', which is not a hex digit");
    QTest::newRow("not a hex digit, beyond ASCII")
        << QByteArray("#f\xe2\x82\xac") << 2
        << QStringLiteral("not a color: '#f€' has '€', which is not a hex digit");
    QTest::newRow("#rgba translucent")
        << QByteArray("#f808") << 4 << QStringLiteral("'#f808' is not opaque: a page color here must be");
    QTest::newRow("#rrggbbaa translucent")
        << QByteArray("#ff8000fe") << 7
        << QStringLiteral("'#ff8000fe' is not opaque: a page color here must be");

    QTest::newRow("unknown name") << QByteArray("bluish") << 0
                                  << QStringLiteral("not a color: 'bluish' is not a color name");
    QTest::newRow("long unknown name cut short")
        << QByteArray("abcdefghijklmnopqrstuvwxyzabcdefghij") << 0
        << QStringLiteral("not a color: 'abcdefghijklmnopqrstuvwxyzabcde…' is not a color name");
    QTest::newRow("bytes that are not UTF-8")
        << QByteArray("\x80\xff") << 0 << QStringLiteral("not a color: '\uFFFD\uFFFD' is not a color name");
    QTest::newRow("transparent") << QByteArray("Transparent") << 0
                                 << QStringLiteral("'transparent' is not opaque: a page color here must be");
    QTest::newRow("currentcolor") << QByteArray("currentColor") << 0
                                  << QStringLiteral("not a color: 'currentcolor' stands for another color");
    QTest::newRow("a dimension") << QByteArray("12px") << 0
                                 << QStringLiteral(
                                        "not a color: '12px' is not a color code, name or function");
    QTest::newRow("space before the parenthesis")
        << QByteArray("rgb (1 2 3)") << 0 << QStringLiteral("not a color: 'rgb' is not a color name");

    QTest::newRow("lab()") << QByteArray("lab(50% 40 59.5)") << 0
                           << QStringLiteral("lab() colors are not supported");
    QTest::newRow("lch()") << QByteArray("LCH(50% 40 59.5)") << 0
                           << QStringLiteral("lch() colors are not supported");
    QTest::newRow("color()") << QByteArray("color(srgb 1 0 0)") << 0
                             << QStringLiteral("color() colors are not supported");
    QTest::newRow("unknown function")
        << QByteArray(" foo(1)") << 1 << QStringLiteral("not a color: 'foo()' is not a color function");
    QTest::newRow("calc() inside") << QByteArray("rgb(calc(1) 2 3)") << 4
                                   << QStringLiteral("not a color: calc() inside rgb() is not supported");

    QTest::newRow("rgba() translucent")
        << QByteArray("rgba(0, 0, 0, 0.5)") << 14
        << QStringLiteral("'rgba(0, 0, 0, 0.5)' is not opaque: a page color here must be");
    QTest::newRow("alpha just under 1")
        << QByteArray("rgb(0 0 0 / 99.9%)") << 12
        << QStringLiteral("'rgb(0 0 0 / 99.9%)' is not opaque: a page color here must be");
    QTest::newRow("none alpha") << QByteArray("hsl(0 0% 0% / none)") << 14
                                << QStringLiteral(
                                       "'hsl(0 0% 0% / none)' is not opaque: a page color here must be");

    QTest::newRow("too few values") << QByteArray("rgb(1 2)") << 7
                                    << QStringLiteral(
                                           "not a color: 'rgb(1 2)' has 2 values where rgb() needs 3");
    QTest::newRow("too few values before /")
        << QByteArray("rgb(1 2 / 1)") << 8
        << QStringLiteral("not a color: 'rgb(1 2 / 1)' has 2 values where rgb() needs 3");
    QTest::newRow("no values") << QByteArray("rgb()") << 4
                               << QStringLiteral("not a color: rgb() needs a value after '('");
    QTest::newRow("fourth value without /")
        << QByteArray("rgb(1 2 3 4)") << 10
        << QStringLiteral("not a color: '4' is one value too many for rgb()");
    QTest::newRow("fifth value with commas")
        << QByteArray("rgb(1,2,3,1,1)") << 12
        << QStringLiteral("not a color: '1' is one value too many for rgb()");
    QTest::newRow("second /") << QByteArray("rgb(1 2 3 / 1 / 1)") << 14
                              << QStringLiteral("not a color: rgb() takes one '/' only");
    QTest::newRow("nothing after /") << QByteArray("rgb(1 2 3 /)") << 11
                                     << QStringLiteral("not a color: rgb() needs a value after '/'");
    QTest::newRow("trailing comma") << QByteArray("rgb(1, 2, 3,)") << 12
                                    << QStringLiteral("not a color: rgb() needs a value after ','");
    QTest::newRow("leading comma") << QByteArray("rgb(,1,2,3)") << 4
                                   << QStringLiteral("not a color: rgb() needs a value after '('");
    QTest::newRow("spaces, then a comma")
        << QByteArray("rgb(1 2, 3)") << 7 << QStringLiteral("not a color: rgb() mixes commas and spaces");
    QTest::newRow("commas, then a space")
        << QByteArray("rgb(1, 2 3)") << 9 << QStringLiteral("not a color: rgb() needs a comma before '3'");
    QTest::newRow("commas, then /") << QByteArray("rgb(1, 2, 3 / 1)") << 12
                                    << QStringLiteral("not a color: comma-separated rgb() cannot take '/'");
    QTest::newRow("commas mixing numbers and percentages")
        << QByteArray("rgb(10%, 50%, 0)") << 14
        << QStringLiteral("not a color: comma-separated rgb() cannot mix numbers and percentages");
    QTest::newRow("none with commas")
        << QByteArray("rgb(none, 0, 0)") << 4
        << QStringLiteral("not a color: 'none' cannot appear in comma-separated rgb()");
    QTest::newRow("not a number") << QByteArray("rgb(1 2 x)") << 8
                                  << QStringLiteral("not a color: 'x' in rgb() is not a number");
    QTest::newRow("channel with a unit")
        << QByteArray("rgb(1px 2 3)") << 4 << QStringLiteral("not a color: '1px' in rgb() is not a number");

    QTest::newRow("hsl() with commas takes percentages")
        << QByteArray("hsl(120, 100, 50%)") << 9
        << QStringLiteral("not a color: '100' in comma-separated hsl() must be a percentage");
    QTest::newRow("hue with a length unit")
        << QByteArray("hsl(120px 100% 50%)") << 4
        << QStringLiteral("not a color: '120px' in hsl() is not an angle");
    QTest::newRow("hue as a percentage") << QByteArray("hsl(50% 100% 50%)") << 4
                                         << QStringLiteral("not a color: '50%' in hsl() is not an angle");
    QTest::newRow("hwb() with commas")
        << QByteArray("hwb(0, 0%, 0%)") << 5 << QStringLiteral("not a color: hwb() takes no commas");
    QTest::newRow("oklch() with commas")
        << QByteArray("oklch(0.5, 0.1, 0)") << 9 << QStringLiteral("not a color: oklch() takes no commas");

    QTest::newRow("oklch() outside sRGB")
        << QByteArray("oklch(0.9 0.4 150)") << 0 << QStringLiteral("'oklch(0.9 0.4 150)' is outside sRGB");
    QTest::newRow("oklab() outside sRGB")
        << QByteArray("oklab(0.5 0.4 0)") << 0 << QStringLiteral("'oklab(0.5 0.4 0)' is outside sRGB");
    QTest::newRow("white with chroma outside sRGB")
        << QByteArray("oklch(100% 0.1 0)") << 0 << QStringLiteral("'oklch(100% 0.1 0)' is outside sRGB");
    QTest::newRow("huge oklab() outside sRGB")
        << QByteArray("oklab(1 1e308 0)") << 0 << QStringLiteral("'oklab(1 1e308 0)' is outside sRGB");

    QTest::newRow("line break shown as a space")
        << QByteArray("rgb(1,\n2") << 8
        << QStringLiteral("not a color: 'rgb(1, 2' is missing its closing ')'");
}

void TestCssColor::refused()
{
    QFETCH(QByteArray, text);
    QFETCH(int, position);
    QFETCH(QString, message);
    const CssColorParse parse = parseCssColor(viewOf(text));
    QCOMPARE(codeOf(parse), QStringLiteral("refused: ") + message);
    QCOMPARE(parse.errorPosition, static_cast<std::size_t>(position));
}

void TestCssColor::longTexts()
{
    const std::string padded = "red" + std::string(997, ' ');
    QCOMPARE(codeOf(parseCssColor(padded)), QStringLiteral("#ff0000"));

    const CssColorParse tooLong = parseCssColor(padded + ' ');
    QCOMPARE(codeOf(tooLong),
             QStringLiteral("refused: not a color: the text is longer than 1000 characters"));
    QCOMPARE(tooLong.errorPosition, std::size_t{1000});
}

// Every single byte, and every byte after a start that is read further: an
// answer each time, with a message exactly when there is no colour.
void TestCssColor::everyByteIsAnsweredCalmly()
{
    for (const std::string start : {"", "#", "rgb(", "hsl(1 ", "oklch(0.5 0.1 ", "rgb(1, 2, 3 ", "1e"}) {
        for (int byte = 0; byte < 256; ++byte) {
            const std::string text = start + static_cast<char>(byte);
            const CssColorParse parse = parseCssColor(text);
            QVERIFY2(parse.color.has_value() == parse.message.empty(), text.c_str());
            QVERIFY2(parse.errorPosition <= text.size(), text.c_str());
        }
    }
}

void TestCssColor::hexCode_data()
{
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("g");
    QTest::addColumn<int>("b");
    QTest::addColumn<QString>("code");
    QTest::newRow("black") << 0 << 0 << 0 << QStringLiteral("#000000");
    QTest::newRow("white in lower case") << 255 << 255 << 255 << QStringLiteral("#ffffff");
    QTest::newRow("pairs padded, red first") << 10 << 171 << 5 << QStringLiteral("#0aab05");
}

void TestCssColor::hexCode()
{
    QFETCH(int, r);
    QFETCH(int, g);
    QFETCH(int, b);
    QFETCH(QString, code);
    const Color color{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                      static_cast<std::uint8_t>(b)};
    QCOMPARE(QString::fromStdString(cssHexCode(color)), code);
}

// A sample of the cube in which every component takes every value.
void TestCssColor::hexCodeReadsBackAsItsColor()
{
    for (int r = 0; r < 256; ++r) {
        for (int g = 0; g < 256; g += 5) {
            const Color color{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                              static_cast<std::uint8_t>((7 * r + 3 * g) % 256)};
            const CssColorParse parse = parseCssColor(cssHexCode(color));
            QVERIFY2(parse.color && *parse.color == color, cssHexCode(color).c_str());
        }
    }
}

void TestCssColor::pageStyleSheetOfTheStartColors()
{
    QCOMPARE(QString::fromStdString(pageStyleSheet({startColor(1), startColor(2), startColor(3)})),
             QStringLiteral("body { background-color: #ffffff; color: #000000; }\na { color: #ff0000; }\n"));
    QCOMPARE(QString::fromStdString(pageStyleSheet({{1, 2, 3}, {171, 205, 239}, {255, 128, 0}})),
             QStringLiteral("body { background-color: #010203; color: #abcdef; }\na { color: #ff8000; }\n"));
}

QTEST_APPLESS_MAIN(TestCssColor)
#include "tst_css_color.moc"
