// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
// The conditions of @media and @supports for the page's screen: 1280 x 720
// CSS pixels, landscape, no forced colours, no motion or contrast
// preference, and the colour scheme of the page being read. What the
// engine does not evaluate is a maybe, never a guess.

#include "stage_fixture.h"

#include <QTest>

using namespace tinctor;

class TestSheetConditions : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void media_data();
    void media();
    void supports_data();
    void supports();
};

void TestSheetConditions::media_data()
{
    QTest::addColumn<QByteArray>("queries");
    QTest::addColumn<QString>("light");
    QTest::addColumn<QString>("dark"); // on the page that prefers the dark scheme

    // Media Queries 4, 2.3 Media Types: the page is on a screen.
    QTest::newRow("print") << QByteArray("print") << QStringLiteral("no") << QStringLiteral("no");
    QTest::newRow("not print") << QByteArray("not print") << QStringLiteral("yes") << QStringLiteral("yes");
    QTest::newRow("only screen and orientation") << QByteArray("only screen and (orientation: landscape)")
                                                 << QStringLiteral("yes") << QStringLiteral("yes");
    QTest::newRow("tv") << QByteArray("tv") << QStringLiteral("no") << QStringLiteral("no");

    // 2.4.3 Evaluating Media Features in a Range Context, 2.4.4 "min-" and
    // "max-" ("(min-height: 600px)" is "(height >= 600px)") and 4.1 Width
    // ("@media (400px <= width <= 700px)"): at 1280 x 720, with the bounds.
    QTest::newRow("min-width holds on 1280 pixels")
        << QByteArray("(min-width: 1000px)") << QStringLiteral("yes") << QStringLiteral("yes");
    QTest::newRow("max-width does not")
        << QByteArray("(max-width: 600px)") << QStringLiteral("no") << QStringLiteral("no");
    QTest::newRow("between two widths")
        << QByteArray("(400px <= width <= 700px)") << QStringLiteral("no") << QStringLiteral("no");
    QTest::newRow("range up to the width")
        << QByteArray("(600px < width <= 1280px)") << QStringLiteral("yes") << QStringLiteral("yes");
    QTest::newRow("width at least its own")
        << QByteArray("(width >= 1280px)") << QStringLiteral("yes") << QStringLiteral("yes");
    QTest::newRow("width over its own")
        << QByteArray("(width > 1280px)") << QStringLiteral("no") << QStringLiteral("no");
    QTest::newRow("value before the name")
        << QByteArray("(720px = height)") << QStringLiteral("yes") << QStringLiteral("yes");
    QTest::newRow("not a range") << QByteArray("not (width < 600px)") << QStringLiteral("yes")
                                 << QStringLiteral("yes");
    // 4.1 Width: "(min-width: 20em)", the em relative to the initial
    // font-size, 16px.
    QTest::newRow("80em is 1280 pixels")
        << QByteArray("(min-width: 80em)") << QStringLiteral("yes") << QStringLiteral("yes");
    QTest::newRow("81em is wider") << QByteArray("(min-width: 81em)") << QStringLiteral("no")
                                   << QStringLiteral("no");

    // 2.1 Combining media queries: a comma is "or".
    QTest::newRow("or and commas") << QByteArray("(max-width: 10px) or (min-height: 500px)")
                                   << QStringLiteral("yes") << QStringLiteral("yes");
    QTest::newRow("print or a small height")
        << QByteArray("print, (max-height: 400px)") << QStringLiteral("no") << QStringLiteral("no");
    // 3.1 Evaluating Media Queries: <general-enclosed> is unknown, the
    // negation of unknown is unknown, and unknown where a true or false is
    // wanted is false: "not unknown(function)" is not true.
    QTest::newRow("general enclosed")
        << QByteArray("unknown(function)") << QStringLiteral("no") << QStringLiteral("no");
    QTest::newRow("not general enclosed")
        << QByteArray("not unknown(function)") << QStringLiteral("no") << QStringLiteral("no");
    // 3.2 Error Handling: "@media (example, all,), speech" and "@media
    // &test, speech" are "not all, speech"; "unknown" is false and "not
    // unknown" true; "or and (color)" is "not all"; "(min-orientation:
    // portrait)" is an unknown feature, "not all".
    QTest::newRow("malformed query is not all")
        << QByteArray("(example, all,), speech") << QStringLiteral("no") << QStringLiteral("no");
    QTest::newRow("malformed query beside screen")
        << QByteArray("&test, screen") << QStringLiteral("yes") << QStringLiteral("yes");
    QTest::newRow("unknown media type")
        << QByteArray("unknown") << QStringLiteral("no") << QStringLiteral("no");
    QTest::newRow("not unknown media type")
        << QByteArray("not unknown") << QStringLiteral("yes") << QStringLiteral("yes");
    QTest::newRow("or as a media type")
        << QByteArray("or and (color)") << QStringLiteral("no") << QStringLiteral("no");
    QTest::newRow("a discrete feature with a prefix")
        << QByteArray("(min-orientation:portrait)") << QStringLiteral("no") << QStringLiteral("no");
    // 4.4 Orientation: "(orientation:portrait)" on a landscape screen.
    QTest::newRow("portrait") << QByteArray("(orientation:portrait)") << QStringLiteral("no")
                              << QStringLiteral("no");

    // Media Queries 5, User Preference Media Features: the page prefers
    // its colour scheme and nothing else.
    QTest::newRow("prefers-color-scheme: dark")
        << QByteArray("(prefers-color-scheme: dark)") << QStringLiteral("no") << QStringLiteral("yes");
    QTest::newRow("prefers-color-scheme: light")
        << QByteArray("(prefers-color-scheme: light)") << QStringLiteral("yes") << QStringLiteral("no");
    QTest::newRow("no forced colours")
        << QByteArray("(forced-colors: active)") << QStringLiteral("no") << QStringLiteral("no");
    QTest::newRow("no motion or contrast preference")
        << QByteArray("(prefers-reduced-motion: no-preference) and (not (prefers-contrast))")
        << QStringLiteral("yes") << QStringLiteral("yes");
    QTest::newRow("hover is not evaluated")
        << QByteArray("(hover: hover)") << QStringLiteral("maybe") << QStringLiteral("maybe");
    QTest::newRow("a sure query beside an unsure one")
        << QByteArray("(hover: hover), screen") << QStringLiteral("yes") << QStringLiteral("yes");
}

void TestSheetConditions::media()
{
    QFETCH(QByteArray, queries);
    QFETCH(QString, light);
    QFETCH(QString, dark);
    const QByteArray text = "@media " + queries + " {}";
    // Where the engine and Media Queries 4 disagree today.
    QEXPECT_FAIL("not general enclosed",
                 "the engine reads <general-enclosed> as false, so its negation as true", Abort);
    QEXPECT_FAIL(
        "malformed query is not all",
        "a parenthesis that cannot be a media feature is read as one the engine does not know: maybe", Abort);
    QEXPECT_FAIL("a discrete feature with a prefix",
                 "a prefix on a discrete feature is read as a feature the engine does not know: maybe",
                 Abort);
    QCOMPARE(stages::truthText(stages::StagedSheet(text, ColorScheme::Light).mediaCondition().truth), light);
    QCOMPARE(stages::truthText(stages::StagedSheet(text, ColorScheme::Dark).mediaCondition().truth), dark);
}

void TestSheetConditions::supports_data()
{
    QTest::addColumn<QByteArray>("condition");
    QTest::addColumn<QString>("holds"); // yes, no or maybe

    // CSS Conditional 3, 3. Feature queries: a declaration holds when the
    // browser takes it; "not", "and" and "or", which cannot be mixed
    // without parentheses.
    QTest::newRow("a colour") << QByteArray("(color: red)") << QStringLiteral("yes");
    QTest::newRow("not a colour") << QByteArray("not (color: red)") << QStringLiteral("no");
    QTest::newRow("any custom property") << QByteArray("(--foo: green)") << QStringLiteral("yes");
    QTest::newRow("and") << QByteArray("(color: red) and (--x: 1)") << QStringLiteral("yes");
    QTest::newRow("and mixed with or")
        << QByteArray("(color: red) or (color: blue) and (color: green)") << QStringLiteral("no");
    QTest::newRow("no declaration") << QByteArray("(foo)") << QStringLiteral("no");
    QTest::newRow("another property is not evaluated")
        << QByteArray("(display: flex)") << QStringLiteral("maybe");
    QTest::newRow("a sure or an unsure")
        << QByteArray("(color: red) or (display: flex)") << QStringLiteral("yes");
    // CSS Conditional 4, 2. Extensions to @supports: selector().
    QTest::newRow("selector()") << QByteArray("selector(:is(p))") << QStringLiteral("yes");
    QTest::newRow("selector() with a combinator") << QByteArray("selector(A > B)") << QStringLiteral("yes");
    QTest::newRow("selector() that is invalid") << QByteArray("selector(p!x)") << QStringLiteral("no");
}

void TestSheetConditions::supports()
{
    QFETCH(QByteArray, condition);
    QFETCH(QString, holds);
    const stages::StagedSheet sheet("@supports " + condition + " {}");
    QCOMPARE(stages::truthText(sheet.supportsCondition().truth), holds);
}

QTEST_APPLESS_MAIN(TestSheetConditions)
#include "tst_sheet_conditions.moc"
