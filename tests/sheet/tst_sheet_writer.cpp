// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
// The style-sheet writer: sheets written back unchanged are the same bytes;
// one changed slot changes only its value's characters, in the author's
// notation, and the sheet reads as the new colours; slots the sheet leaves
// to the browser and a new dark page are added in the sheet's line ending
// and indentation; shared values, colours built from parts and unresolved
// slots are refused, saying where; and random colours written into every
// slot of every sheet read back as written.

#include "color/color_code.h"
#include "sheet/reader.h"
#include "sheet/writer.h"
#include "tests/support/web_code.h"

#include <QTest>

#include <random>

using namespace tinctor;

namespace {

std::string_view viewOf(const QByteArray& bytes)
{
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

SheetReading read(const QByteArray& sheet)
{
    auto result = readStyleSheet(viewOf(sheet), {});
    if (const auto* error = std::get_if<SheetReadError>(&result))
        qWarning("read error: %s", error->message.c_str());
    return std::get<SheetReading>(result);
}

// The wished pages count slots from 0, a reading's from 1.
const SlotReading& slotOf(const PageReading& page, int slot)
{
    return slotReading(page, kFirstSlot + slot);
}

// Every page of the reading, wishing for the colours it has.
std::vector<WishedPage> asRead(const SheetReading& reading)
{
    std::vector<WishedPage> wished;
    for (const PageReading& page : reading.pages)
        wished.push_back({page.scheme, {page.back.color, page.text.color, page.link.color}});
    return wished;
}

ColorScheme schemeNamed(const QString& page)
{
    return page == u"dark" ? ColorScheme::Dark : ColorScheme::Light;
}

// The sheet with one slot of one page wished a new colour.
std::variant<WrittenSheet, SheetWriteRefusal> writeOne(const QByteArray& sheet, ColorScheme scheme, int slot,
                                                       Color color)
{
    const SheetReading reading = read(sheet);
    std::vector<WishedPage> wished = asRead(reading);
    for (WishedPage& page : wished) {
        if (page.scheme == scheme)
            page.slots[static_cast<std::size_t>(slot)] = color;
    }
    return writeStyleSheet(viewOf(sheet), reading, wished, {});
}

QByteArray textOf(const std::variant<WrittenSheet, SheetWriteRefusal>& result)
{
    if (const auto* refusal = std::get_if<SheetWriteRefusal>(&result))
        return "refused: " + QByteArray::fromStdString(refusal->reasons.front());
    return QByteArray::fromStdString(std::get<WrittenSheet>(result).text);
}

// The sheets of the round trips: each notation, var() chains,
// light-dark(), nesting, CRLF, a byte-order mark, comments next to values.
void addSheets()
{
    QTest::addColumn<QByteArray>("sheet");
    QTest::newRow("hex codes") << QByteArray(
        "body { background: #FFF; color: #333 }\na { color: #0000ee; }\n");
    QTest::newRow("rgb()") << QByteArray(
        "body { background-color: rgb(255, 255, 255); color: rgba(0,0,0,1) }\na { color: rgb(0% 0% 93%) }");
    QTest::newRow("hsl() and hwb()") << QByteArray(
        "body { background: hsl(0 0% 100%); color: hwb(0 20% 80%) }\na { color: hsl(240deg, 100%, 46.7%) }");
    QTest::newRow("oklab() and oklch()") << QByteArray(
        "body { background: oklch(1 0 0); color: oklab(0.3 0 0) }\na { color: oklch(0.5 0.1 250) }");
    QTest::newRow("names") << QByteArray(
        "body { background: white; color: DarkSlateGray } a { color: navy } .x { color: #ABCDEF }");
    QTest::newRow("var() chains") << QByteArray(
        ":root { --base: #0b5cad; --link: var(--base); --fg: /* ink */ "
        "#222 }\nbody { color: var(--fg) }\na { color: var(--link, red) }");
    QTest::newRow("light-dark()") << QByteArray(
        ":root { color-scheme: light dark; --fg: light-dark(#222, #eee) }\nbody { color: var(--fg); "
        "background: "
        "light-dark(#fff, #121212) }\na { color: light-dark(#0b5cad, #9cf) }");
    QTest::newRow("nesting") << QByteArray(
        ".x { color: red; }\nbody {\n  color: #333;\n  & a { color: #0b5cad; }\n}");
    QTest::newRow("CRLF and a dark block") << QByteArray(
        "body {\r\n\tcolor: #333;\r\n}\r\n@media (prefers-color-scheme: dark) {\r\n\tbody {\r\n\t\tcolor: "
        "#EEE;\r\n\t\tbackground: #111;\r\n\t}\r\n}\r\n");
    QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF"
                                                   "body { color: #333 } a { color: #0b5cad }");
    QTest::newRow("comments next to values")
        << QByteArray("body { color:/*c*/#333/*d*/; background: #fff /* page */ !important }");
}

} // namespace

class TestSheetWriter : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void unchangedGivesTheSameBytes_data();
    void unchangedGivesTheSameBytes();
    void oneSlotChangesOnlyItsValue_data();
    void oneSlotChangesOnlyItsValue();
    void undeclaredSlotsAndNewPages_data();
    void undeclaredSlotsAndNewPages();
    void refused_data();
    void refused();
    void randomColorsReadBackAsWritten_data();
    void randomColorsReadBackAsWritten();
};

void TestSheetWriter::unchangedGivesTheSameBytes_data()
{
    addSheets();
}

void TestSheetWriter::unchangedGivesTheSameBytes()
{
    QFETCH(QByteArray, sheet);
    const SheetReading reading = read(sheet);
    QCOMPARE(textOf(writeStyleSheet(viewOf(sheet), reading, asRead(reading), {})), sheet);
    QCOMPARE(textOf(writeStyleSheet(viewOf(sheet), reading, {}, {})), sheet);
}

void TestSheetWriter::oneSlotChangesOnlyItsValue_data()
{
    QTest::addColumn<QByteArray>("sheet");
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("color");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("hex keeps three digits") << QByteArray("\xEF\xBB\xBF"
                                                          "body { color: #333 } a { color: #0b5cad }")
                                            << "light" << 1 << "222222"
                                            << QByteArray("\xEF\xBB\xBF"
                                                          "body { color: #222 } a { color: #0b5cad }");
    QTest::newRow("rgb() percentages")
        << QByteArray("body { color: #000 }\na { color: rgb(0% 0% 93%) }") << "light" << 2 << "0B5CAD"
        << QByteArray("body { color: #000 }\na { color: rgb(4.3% 36% 68%) }");
    QTest::newRow("hsl() in the background shorthand")
        << QByteArray("body { background: hsl(0 0% 100%) fixed; }") << "light" << 0 << "FAF0E6"
        << QByteArray("body { background: hsl(30 67% 94.1%) fixed; }");
    QTest::newRow("oklch()") << QByteArray("a { color: oklch(0.5 0.1 250) }") << "light" << 2 << "0B5CAD"
                             << QByteArray("a { color: oklch(0.478 0.1474 254.3) }");
    QTest::newRow("a name becomes hex in the sheet's case")
        << QByteArray("body { color: DarkSlateGray } .x { color: #ABCDEF }") << "light" << 1 << "0B5CAD"
        << QByteArray("body { color: #0B5CAD } .x { color: #ABCDEF }");
    QTest::newRow("through var() chains, where it is written")
        << QByteArray(":root { --base: #0b5cad; --link: var(--base) }\na { color: var(--link, red) }")
        << "light" << 2 << "AA3300"
        << QByteArray(":root { --base: #aa3300; --link: var(--base) }\na { color: var(--link, red) }");
    QTest::newRow("light-dark(), the dark argument")
        << QByteArray(
               ":root { color-scheme: light dark; --fg: light-dark(#222, #eee) }\nbody { color: var(--fg) }")
        << "dark" << 1 << "DDDDDD"
        << QByteArray(
               ":root { color-scheme: light dark; --fg: light-dark(#222, #ddd) }\nbody { color: var(--fg) }");
    QTest::newRow("nested rule") << QByteArray("body {\n  color: #333;\n  & a { color: #0b5cad; }\n}")
                                 << "light" << 2 << "AA3300"
                                 << QByteArray("body {\n  color: #333;\n  & a { color: #aa3300; }\n}");
    QTest::newRow("CRLF, upper case kept")
        << QByteArray("body {\r\n\tcolor: #333;\r\n}\r\n@media (prefers-color-scheme: dark) {\r\n\tbody "
                      "{\r\n\t\tcolor: "
                      "#EEE;\r\n\t}\r\n}\r\n")
        << "dark" << 1 << "DDDDDD"
        << QByteArray("body {\r\n\tcolor: #333;\r\n}\r\n@media (prefers-color-scheme: dark) {\r\n\tbody "
                      "{\r\n\t\tcolor: "
                      "#DDD;\r\n\t}\r\n}\r\n");
    QTest::newRow("a value the reader does not evaluate, replaced")
        << QByteArray("body { color: color-mix(in srgb, red, blue) }") << "light" << 1 << "333333"
        << QByteArray("body { color: #333333 }");
    QTest::newRow("comments and !important stay")
        << QByteArray("body { color:/*c*/#333/*d*/; background: #fff /* page */ !important }") << "light" << 0
        << "FAFAFA" << QByteArray("body { color:/*c*/#333/*d*/; background: #fafafa /* page */ !important }");
}

void TestSheetWriter::oneSlotChangesOnlyItsValue()
{
    QFETCH(QByteArray, sheet);
    QFETCH(QString, page);
    QFETCH(int, slot);
    QFETCH(QString, color);
    QFETCH(QByteArray, expected);
    const Color wished = *parseColorCode(color.toStdString());
    const QByteArray written = textOf(writeOne(sheet, schemeNamed(page), slot, wished));
    QCOMPARE(written, expected);

    const SheetReading before = read(sheet);
    const SheetReading after = read(written);
    QCOMPARE(after.pages.size(), before.pages.size());
    for (std::size_t at = 0; at < after.pages.size(); ++at) {
        for (int each = 0; each < 3; ++each) {
            const bool changed = after.pages[at].scheme == schemeNamed(page) && each == slot;
            const std::optional<Color> color = slotOf(after.pages[at], each).color;
            QCOMPARE(webCode(color.value_or(Color{})),
                     webCode(changed ? wished : slotOf(before.pages[at], each).color.value_or(Color{})));
        }
    }
}

void TestSheetWriter::undeclaredSlotsAndNewPages_data()
{
    QTest::addColumn<QByteArray>("sheet");
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("color");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("into body's rule, after a comment ending the line")
        << QByteArray("body {\n  margin: 0; /* none */\n}\n") << "light" << 0 << "FAFAFA"
        << QByteArray("body {\n  margin: 0; /* none */\n  background-color: #fafafa;\n}\n");
    QTest::newRow("into a rule on one line, without a last semicolon")
        << QByteArray("body { margin: 0 }\n") << "light" << 1 << "222222"
        << QByteArray("body { margin: 0; color: #222222; }\n");
    QTest::newRow("into the last unconditional a rule")
        << QByteArray("a { text-decoration: none }\n@media print { a { color: red } }\na {\r\n\tfont-weight: "
                      "bold;\r\n}\r\n")
        << "light" << 2 << "0B5CAD"
        << QByteArray("a { text-decoration: none }\n@media print { a { color: red } }\na {\r\n\tfont-weight: "
                      "bold;\r\n\tcolor: #0b5cad;\r\n}\r\n");
    QTest::newRow("a new rule at the end, in the sheet's indentation")
        << QByteArray("p {\n  margin: 0\n}") << "light" << 0 << "FAFAFA"
        << QByteArray("p {\n  margin: 0\n}\n\nbody {\n  background-color: #fafafa;\n}\n");
    QTest::newRow("a new rule inside the dark block")
        << QByteArray("@media (prefers-color-scheme: dark) {\n  body { color: #eee }\n}\n") << "dark" << 2
        << "9999FF"
        << QByteArray(
               "@media (prefers-color-scheme: dark) {\n  body { color: #eee }\n  a {\n    color: #9999ff;\n  "
               "}\n}\n");
    QTest::newRow("a dark block where the sheet has none")
        << QByteArray(":root { color-scheme: light dark }\n") << "dark" << 0 << "101010"
        << QByteArray(":root { color-scheme: light dark }\n\n@media (prefers-color-scheme: dark) {\n    body "
                      "{\n     "
                      "   background-color: #101010;\n    }\n}\n");
    QTest::newRow("a new dark page, where the light colours are declared")
        << QByteArray(
               ":root {\n  --bg: #fff;\n  --fg: #333;\n}\nbody { background: var(--bg); color: var(--fg) }\n")
        << "new dark" << 0 << ""
        << QByteArray(
               ":root {\n  --bg: #fff;\n  --fg: #333;\n}\nbody { background: var(--bg); color: var(--fg) "
               "}\n\n@media (prefers-color-scheme: dark) {\n  :root {\n    color-scheme: dark;\n    --bg: "
               "#121212;\n    --fg: #eee;\n  }\n  a {\n    color: #9999ff;\n  }\n}\n");
    QTest::newRow("a new dark page in CRLF")
        << QByteArray("body { color: #333 }\r\n") << "new dark" << 0 << ""
        << QByteArray(
               "body { color: #333 }\r\n\r\n@media (prefers-color-scheme: dark) {\r\n    :root {\r\n        "
               "color-scheme: dark;\r\n    }\r\n    body {\r\n        background-color: #121212;\r\n        "
               "color: #eee;\r\n    }\r\n    a {\r\n        color: #9999ff;\r\n    }\r\n}\r\n");
}

void TestSheetWriter::undeclaredSlotsAndNewPages()
{
    QFETCH(QByteArray, sheet);
    QFETCH(QString, page);
    QFETCH(int, slot);
    QFETCH(QString, color);
    QFETCH(QByteArray, expected);
    const SheetReading reading = read(sheet);
    std::vector<WishedPage> wished = asRead(reading);
    if (page == u"new dark") {
        wished.push_back({ColorScheme::Dark, {web(0x121212), web(0xEEEEEE), web(0x9999FF)}});
    } else {
        for (WishedPage& each : wished) {
            if (each.scheme == schemeNamed(page))
                each.slots[static_cast<std::size_t>(slot)] = parseColorCode(color.toStdString());
        }
    }
    const QByteArray written = textOf(writeStyleSheet(viewOf(sheet), reading, wished, {}));
    QCOMPARE(written, expected);
    const SheetReading again = read(written);
    QCOMPARE(again.pages.size(), wished.size());
    for (std::size_t at = 0; at < wished.size(); ++at) {
        for (int each = 0; each < 3; ++each)
            QCOMPARE(slotOf(again.pages[at], each).color, wished[at].slots[static_cast<std::size_t>(each)]);
    }
}

void TestSheetWriter::refused_data()
{
    QTest::addColumn<QByteArray>("sheet");
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("reason");

    QTest::newRow("a custom property for text and link")
        << QByteArray(
               ":root { --fg: #333; }\nbody { color: var(--fg) }\na { color: var(--fg); font-weight: bold }")
        << "light" << 2
        << "'#333' at 1:15 gives the light page's link and the light page's text their colour, and the light "
           "page's link would become #0B5CAD while the light page's text would stay #333333: give both the "
           "same "
           "colour, or change it by hand";
    QTest::newRow("a value for both pages")
        << QByteArray(
               "body { color: #333 } @media (prefers-color-scheme: dark) { body { background: #111 } }")
        << "light" << 1
        << "'#333' at 1:15 gives the light page's text and the dark page's text their colour, and the light "
           "page's "
           "text would become #0B5CAD while the dark page's text would stay #333333: give both the same "
           "colour, or "
           "change it by hand";
    QTest::newRow("built from var() parts")
        << QByteArray(":root { --r: 10 } body { color: rgb(var(--r) 0 0) }") << "light" << 1
        << "the light page's text is built from parts, in 'color: rgb(var(--r) 0 0)' at 1:33; change it by "
           "hand";
    QTest::newRow("built with calc()")
        << QByteArray("body { color: rgb(calc(10 + 5) 0 0) }") << "light" << 1
        << "the light page's text is built from parts, in 'color: rgb(calc(10 + 5) 0 "
           "0)' at 1:15; change it by hand";
    QTest::newRow("a winner the reader cannot tell")
        << QByteArray("body { color: #333 }\n@container (min-width: 1px) { body { color: red } }") << "light"
        << 1
        << "the light page's text cannot be written: @container at 2:1 is not evaluated; change it by hand";
    QTest::newRow("the added declaration loses")
        << QByteArray("body { color: #333 }\nhtml body { color: inherit }") << "light" << 1
        << "the written sheet, read again, gives the light page's text #000000 instead of #0B5CAD; nothing "
           "is "
           "written";
}

void TestSheetWriter::refused()
{
    QFETCH(QByteArray, sheet);
    QFETCH(QString, page);
    QFETCH(int, slot);
    QFETCH(QString, reason);
    QCOMPARE(QString::fromUtf8(textOf(writeOne(sheet, schemeNamed(page), slot, web(0x0B5CAD)))),
             u"refused: " + reason);
}

void TestSheetWriter::randomColorsReadBackAsWritten_data()
{
    addSheets();
}

// Any slot of any page set to a random colour: the sheet is written and
// reads as the colours wished, or refused with a reason; the bytes before
// and after the slot's value stay.
void TestSheetWriter::randomColorsReadBackAsWritten()
{
    QFETCH(QByteArray, sheet);
    std::mt19937 random(20);
    std::uniform_int_distribution<int> channel(0, 255);
    const SheetReading reading = read(sheet);
    for (const PageReading& page : reading.pages) {
        for (int slot = 0; slot < 3; ++slot) {
            for (int round = 0; round < 50; ++round) {
                const Color color{static_cast<std::uint8_t>(channel(random)),
                                  static_cast<std::uint8_t>(channel(random)),
                                  static_cast<std::uint8_t>(channel(random))};
                const auto result = writeOne(sheet, page.scheme, slot, color);
                const auto* written = std::get_if<WrittenSheet>(&result);
                if (!written) {
                    QVERIFY(!std::get<SheetWriteRefusal>(result).reasons.front().empty());
                    continue;
                }
                const QByteArray text = QByteArray::fromStdString(written->text);
                const auto& source = slotOf(page, slot).source;
                if (source) {
                    const auto begin = static_cast<qsizetype>(source->value.begin);
                    const auto after = sheet.size() - static_cast<qsizetype>(source->value.end);
                    QCOMPARE(text.left(begin), sheet.left(begin));
                    QCOMPARE(text.right(after), sheet.right(after));
                }
                const SheetReading again = read(text);
                for (const PageReading& each : again.pages) {
                    if (each.scheme == page.scheme)
                        QCOMPARE(webCode(slotOf(each, slot).color.value_or(Color{})), webCode(color));
                }
            }
        }
    }
}

QTEST_GUILESS_MAIN(TestSheetWriter)
#include "tst_sheet_writer.moc"
