// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
// The cascade: which declaration wins on an element, by importance, cascade
// layer, specificity and order of appearance, in the order CSS Cascade 5's
// cascade sorting order takes them; and a declaration that only may apply
// (under a condition the engine does not evaluate) is kept as such.

#include "stage_fixture.h"

#include <QTest>

using namespace tinctor;

class TestSheetCascade : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void winner_data();
    void winner();
    void unsureRulesAreKeptAsMaybe();
};

void TestSheetCascade::winner_data()
{
    QTest::addColumn<QByteArray>("sheet");
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("winner"); // the winning value as written; empty for none

    // CSS Cascade 5, 6.1 Cascade Sorting Order: importance, then layers,
    // then specificity, then order of appearance.
    QTest::newRow("later declaration wins")
        << QByteArray("p { color: red } p { color: blue }") << QStringLiteral("p") << QStringLiteral("color")
        << QStringLiteral("blue");
    QTest::newRow("later in the same block wins")
        << QByteArray("p { color: red; color: blue }") << QStringLiteral("p") << QStringLiteral("color")
        << QStringLiteral("blue");
    QTest::newRow("specificity beats order")
        << QByteArray("body p { color: green } p { color: red }") << QStringLiteral("p")
        << QStringLiteral("color") << QStringLiteral("green");
    QTest::newRow("!important beats specificity")
        << QByteArray("p { color: red !important } body p { color: blue }") << QStringLiteral("p")
        << QStringLiteral("color") << QStringLiteral("red");
    QTest::newRow("specificity between important declarations")
        << QByteArray("body p { color: red !important } p { color: blue !important }") << QStringLiteral("p")
        << QStringLiteral("color") << QStringLiteral("red");
    QTest::newRow("a rule that does not match")
        << QByteArray("div p { color: red }") << QStringLiteral("p") << QStringLiteral("color") << QString();

    // 6.4 Cascade Layers: for normal declarations, earlier layers lose to
    // later ones and all layers to unlayered rules; for important ones the
    // order is reversed. A layer's own rules come after its sublayers'
    // (nested and dotted names alike), and @import and @layer statements
    // name layers in the order they are met.
    QTest::newRow("unlayered beats layered")
        << QByteArray("@layer x { body p { color: red } } p { color: blue }") << QStringLiteral("p")
        << QStringLiteral("color") << QStringLiteral("blue");
    QTest::newRow("later layer wins")
        << QByteArray("@layer a, b; @layer b { p { color: blue } } @layer a { body p { color: red } }")
        << QStringLiteral("p") << QStringLiteral("color") << QStringLiteral("blue");
    QTest::newRow("!important in the earlier layer wins")
        << QByteArray("@layer a, b; @layer a { p { color: red !important } } @layer b { p { color: blue "
                      "!important } } p { color: green !important }")
        << QStringLiteral("p") << QStringLiteral("color") << QStringLiteral("red");
    QTest::newRow("!important layered beats !important unlayered")
        << QByteArray("p { color: blue !important } @layer a { p { color: red !important } }")
        << QStringLiteral("p") << QStringLiteral("color") << QStringLiteral("red");
    QTest::newRow("a layer's own rules after its sublayers'")
        << QByteArray("@layer a { p { color: blue } @layer b { body p { color: red } } }")
        << QStringLiteral("p") << QStringLiteral("color") << QStringLiteral("blue");
    QTest::newRow("a dotted sublayer before its parent's rules")
        << QByteArray("@layer a.b { body p { color: red } } @layer a { p { color: blue } }")
        << QStringLiteral("p") << QStringLiteral("color") << QStringLiteral("blue");
    QTest::newRow("later anonymous layer wins")
        << QByteArray("@layer { body p { color: red } } @layer { p { color: blue } }") << QStringLiteral("p")
        << QStringLiteral("color") << QStringLiteral("blue");
    QTest::newRow("@import names a layer first")
        << QByteArray("@import url(theme.css) layer(theme); @layer base, theme; "
                      "@layer theme { body p { color: red } } @layer base { p { color: green } }")
        << QStringLiteral("p") << QStringLiteral("color") << QStringLiteral("green");

    // A custom property is cascaded like any other property.
    QTest::newRow("custom property by specificity")
        << QByteArray(":root { --c: red } html { --c: blue }") << QStringLiteral("html")
        << QStringLiteral("--c") << QStringLiteral("red");
}

void TestSheetCascade::winner()
{
    QFETCH(QByteArray, sheet);
    QFETCH(QString, element);
    QFETCH(QString, property);
    QFETCH(QString, winner);
    const stages::StagedSheet staged(sheet);
    const CascadeCandidate* won = staged.winner(element.toStdString(), property.toStdString());
    QCOMPARE(won ? QString::fromStdString(staged.written(*won->declaration)) : QString(), winner);
}

void TestSheetCascade::unsureRulesAreKeptAsMaybe()
{
    const stages::StagedSheet sheet("p { color: blue } @container (min-width: 1px) { p { color: red } }");
    const CascadeCandidate* won = sheet.winner("p", "color");
    QVERIFY(won);
    QCOMPARE(sheet.written(*won->declaration), std::string("red"));
    QCOMPARE(won->applies, Truth::Maybe);
    QVERIFY(QString::fromStdString(won->unsure).contains(QStringLiteral("@container")));
}

QTEST_APPLESS_MAIN(TestSheetCascade)
#include "tst_sheet_cascade.moc"
