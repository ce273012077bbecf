// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
// Custom properties and var(): the values the engine substitutes, with the
// examples of CSS Variables 1 (dependency cycles, fallbacks, inheritance,
// the guaranteed-invalid value, substitution by tokens), and what a
// property that uses var() computes to when the value is invalid at
// computed-value time.

#include "stage_fixture.h"

#include <QTest>

using namespace tinctor;

class TestSheetVariables : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void substituted_data();
    void substituted();
    void computed_data();
    void computed();
    void fallbacksForAComponent();
};

void TestSheetVariables::substituted_data()
{
    QTest::addColumn<QByteArray>("sheet");
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("value"); // tokens apart by one space, "invalid" or "unresolved"

    // CSS Variables 1, 2.3 Resolving Dependency Cycles: "--one:
    // calc(var(--two) + 20px); --two: calc(var(--one) - 20px);" are both
    // invalid at computed-value time, so var() of either takes its fallback
    // or makes its property invalid; a var() in a fallback is an edge too,
    // and a property may refer to itself.
    const QByteArray cycle = ":root { --one: calc(var(--two) + 20px); --two: calc(var(--one) - 20px); } ";
    QTest::newRow("--one of a cycle") << cycle + "p { margin-left: var(--one) }" << QStringLiteral("p")
                                      << QStringLiteral("margin-left") << QStringLiteral("invalid");
    QTest::newRow("--two of a cycle") << cycle + "p { margin-left: var(--two, 0) }" << QStringLiteral("p")
                                      << QStringLiteral("margin-left") << QStringLiteral("0");
    QTest::newRow("a cycle through a fallback")
        << QByteArray(":root { --a: var(--b); --b: var(--a, blue) } p { color: var(--b, red) }")
        << QStringLiteral("p") << QStringLiteral("color") << QStringLiteral("red");
    QTest::newRow("a property referring to itself")
        << QByteArray(":root { --a: var(--a) } p { color: var(--a, red) }") << QStringLiteral("p")
        << QStringLiteral("color") << QStringLiteral("red");
    // The same section: "one { --foo: 10px; } two { --bar: calc(var(--foo) +
    // 10px); } three { --foo: calc(var(--bar) + 10px); }" is no cycle: values
    // are substituted before they are inherited.
    QTest::newRow("no cycle down the tree")
        << QByteArray("html { --foo: 10px } body { --bar: calc(var(--foo) + 10px) } "
                      "p { --foo: calc(var(--bar) + 10px) }")
        << QStringLiteral("p") << QStringLiteral("--foo")
        << QStringLiteral("calc( calc( 10px + 10px ) + 10px )");
    QTest::newRow("custom properties inherit")
        << QByteArray(":root { --c: green } p { --x: var(--c) }") << QStringLiteral("p")
        << QStringLiteral("--x") << QStringLiteral("green");

    // 3. Using Cascading Variables: "var(--foo, red, blue) defines a
    // fallback of red, blue"; "var(--a,)" falls back to nothing; the value
    // is substituted as tokens: "var(--gap)px" is a number and an ident.
    QTest::newRow("a fallback with commas")
        << QByteArray(":root { --x: var(--foo, red, blue) }") << QStringLiteral("html")
        << QStringLiteral("--x") << QStringLiteral("red , blue");
    QTest::newRow("an empty fallback")
        << QByteArray(":root { --x: a var(--missing,) b }") << QStringLiteral("html") << QStringLiteral("--x")
        << QStringLiteral("a b");
    QTest::newRow("no fallback") << QByteArray(":root { --x: a var(--missing) }") << QStringLiteral("html")
                                 << QStringLiteral("--x") << QStringLiteral("invalid");
    QTest::newRow("tokens, not text")
        << QByteArray("p { --gap: 20; margin-top: var(--gap)px }") << QStringLiteral("p")
        << QStringLiteral("margin-top") << QStringLiteral("20 px");
    // 2. Defining Custom Properties: names are case-sensitive.
    QTest::newRow("names are case-sensitive")
        << QByteArray(":root { --Foo: red; --x: var(--foo, blue) }") << QStringLiteral("html")
        << QStringLiteral("--x") << QStringLiteral("blue");

    // 2.2 Guaranteed-Invalid Values: "initial" resets a custom property to
    // the guaranteed-invalid value; "--foo: ;" is a valid, empty value.
    QTest::newRow("initial is the guaranteed-invalid value")
        << QByteArray(":root { --foo: red } body { --foo: initial } p { --x: var(--foo, green) }")
        << QStringLiteral("p") << QStringLiteral("--x") << QStringLiteral("green");
    QTest::newRow("an empty value is valid") << QByteArray(":root { --foo: ; --x: var(--foo, green) }")
                                             << QStringLiteral("html") << QStringLiteral("--x") << QString();

    // 3.3 Safely Handling Overly-Long Variables: "--prop4's computed value
    // is lol lol lol lol lol lol lol lol".
    QTest::newRow("doubling at every step")
        << QByteArray(":root { --prop1: lol; --prop2: var(--prop1) var(--prop1); --prop3: var(--prop2) "
                      "var(--prop2); --prop4: var(--prop3) var(--prop3) }")
        << QStringLiteral("html") << QStringLiteral("--prop4")
        << QStringLiteral("lol lol lol lol lol lol lol lol");

    // What the engine does not evaluate is unresolved, not invalid.
    QTest::newRow("env()") << QByteArray(":root { --x: env(safe-area-inset-top) }") << QStringLiteral("html")
                           << QStringLiteral("--x") << QStringLiteral("unresolved");
}

void TestSheetVariables::substituted()
{
    QFETCH(QByteArray, sheet);
    QFETCH(QString, element);
    QFETCH(QString, property);
    QFETCH(QString, value);
    const stages::StagedSheet staged(sheet);
    QCOMPARE(QString::fromStdString(staged.substituted(element.toStdString(), property.toStdString())),
             value);
}

void TestSheetVariables::computed_data()
{
    QTest::addColumn<QByteArray>("sheet");
    QTest::addColumn<QString>("color");      // p's
    QTest::addColumn<QString>("background"); // p's, with its alpha when translucent

    // CSS Variables 1, 3.1 Invalid Variables: ":root { --not-a-color: 20px;
    // } p { background-color: red; } p { background-color:
    // var(--not-a-color); }" gives a transparent background, not red; an
    // inherited property such as color takes the inherited value.
    QTest::newRow("invalid at computed-value time is unset")
        << QByteArray(":root { --not-a-color: 20px } p { background-color: red } "
                      "p { background-color: var(--not-a-color) }")
        << QStringLiteral("000000") << QStringLiteral("00000000");
    QTest::newRow("invalid at computed-value time inherits")
        << QByteArray("body { color: green } :root { --looks-valid: 20px } p { color: var(--looks-valid) }")
        << QStringLiteral("008000") << QStringLiteral("00000000");
    QTest::newRow("a missing property inherits")
        << QByteArray("body { color: green } p { color: var(--missing) }") << QStringLiteral("008000")
        << QStringLiteral("00000000");
    // 3. Using Cascading Variables: "p { color: var(--does-not-exist,
    // initial); }" behaves as "color: initial", not as inheritance.
    QTest::newRow("a fallback of initial")
        << QByteArray("body { color: green } p { color: var(--does-not-exist, initial) }")
        << QStringLiteral("000000") << QStringLiteral("00000000");
    QTest::newRow("a fallback of inherit")
        << QByteArray("body { background: #eee } p { background-color: var(--x, inherit) }")
        << QStringLiteral("000000") << QStringLiteral("EEEEEE");
    QTest::newRow("a fallback") << QByteArray("p { color: var(--missing, green) }")
                                << QStringLiteral("008000") << QStringLiteral("00000000");
    QTest::newRow("a cycle takes the fallback")
        << QByteArray(":root { --a: var(--b); --b: var(--a, blue) } p { color: var(--a, red) }")
        << QStringLiteral("FF0000") << QStringLiteral("00000000");
    QTest::newRow("an inherited custom property") << QByteArray(":root { --c: green } p { color: var(--c) }")
                                                  << QStringLiteral("008000") << QStringLiteral("00000000");
}

void TestSheetVariables::computed()
{
    QFETCH(QByteArray, sheet);
    QFETCH(QString, color);
    QFETCH(QString, background);
    const ElementStyle p = stages::StagedSheet(sheet).style("p");
    QCOMPARE(stages::colorText(p.color), color);
    QCOMPARE(stages::colorText(p.background), background);
}

void TestSheetVariables::fallbacksForAComponent()
{
    // CSS Variables 1, 3. Using Cascading Variables: ".component .header {
    // color: var(--header-color, blue); } .component .text { color:
    // var(--text-color, black); } .component { --text-color: #080; }": the
    // header stays blue, the text is #080. The page's div carries the
    // component's class, p stands for the header and a for the text.
    const stages::StagedSheet sheet(".component p { color: var(--header-color, blue) } "
                                    ".component a { color: var(--text-color, black) } "
                                    ".component { --text-color: #080 }",
                                    ColorScheme::Light, {{"class", "component"}});
    QCOMPARE(stages::colorText(sheet.style("p").color), QStringLiteral("0000FF"));
    QCOMPARE(stages::colorText(sheet.style("a").color), QStringLiteral("008800"));
}

QTEST_APPLESS_MAIN(TestSheetVariables)
#include "tst_sheet_variables.moc"
