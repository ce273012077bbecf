// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
// Computed values, as the engine's computed style gives them: font-weight's
// bolder and lighter against every row of CSS Fonts 4's table, with the
// boundaries of each row; and the CSS-wide keywords (inherit, initial,
// unset, revert, revert-layer, all) on inherited and non-inherited
// properties, the browser's own link colour and underline included.

#include "stage_fixture.h"

#include <QTest>

using namespace tinctor;

namespace {

QString weightText(const std::optional<double>& weight)
{
    return weight ? QString::number(*weight) : QStringLiteral("?");
}

QString flagText(const std::optional<bool>& flag)
{
    return !flag ? QStringLiteral("?") : *flag ? QStringLiteral("yes") : QStringLiteral("no");
}

// One computed value of an element as text.
QString valueText(const ElementStyle& style, const QString& property)
{
    if (property == u"color")
        return stages::colorText(style.color);
    if (property == u"background")
        return stages::colorText(style.background);
    if (property == u"font-weight")
        return weightText(style.fontWeight);
    if (property == u"underline")
        return flagText(style.underline);
    return QStringLiteral("no such property");
}

} // namespace

class TestSheetComputed : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void relativeWeights_data();
    void relativeWeights();
    void weightsOutOfRangeAreInvalid_data();
    void weightsOutOfRangeAreInvalid();
    void wideKeywords_data();
    void wideKeywords();
};

void TestSheetComputed::relativeWeights_data()
{
    QTest::addColumn<QByteArray>("inherited"); // p's font-weight, inherited by a
    QTest::addColumn<QString>("bolder");
    QTest::addColumn<QString>("lighter");

    // CSS Fonts 4, 2.2.1 Relative Weights, the table, every row:
    //   Inherited value (w)   bolder      lighter
    //   w < 100               400         No change
    //   100 <= w < 350        400         100
    //   350 <= w < 550        700         100
    //   550 <= w < 750        900         400
    //   750 <= w < 900        900         700
    //   900 <= w              No change   700
    // each at its bounds; font-weight takes numbers from 1 to 1000.
    QTest::newRow("w < 100, at 1") << QByteArray("1") << QStringLiteral("400") << QStringLiteral("1");
    QTest::newRow("w < 100, at 99.5")
        << QByteArray("99.5") << QStringLiteral("400") << QStringLiteral("99.5");
    QTest::newRow("100 <= w < 350, at 100")
        << QByteArray("100") << QStringLiteral("400") << QStringLiteral("100");
    QTest::newRow("100 <= w < 350, at 349")
        << QByteArray("349") << QStringLiteral("400") << QStringLiteral("100");
    QTest::newRow("350 <= w < 550, at 350")
        << QByteArray("350") << QStringLiteral("700") << QStringLiteral("100");
    QTest::newRow("350 <= w < 550, normal")
        << QByteArray("normal") << QStringLiteral("700") << QStringLiteral("100");
    QTest::newRow("350 <= w < 550, at 549")
        << QByteArray("549") << QStringLiteral("700") << QStringLiteral("100");
    QTest::newRow("550 <= w < 750, at 550")
        << QByteArray("550") << QStringLiteral("900") << QStringLiteral("400");
    QTest::newRow("550 <= w < 750, at 600")
        << QByteArray("600") << QStringLiteral("900") << QStringLiteral("400");
    QTest::newRow("550 <= w < 750, bold")
        << QByteArray("bold") << QStringLiteral("900") << QStringLiteral("400");
    QTest::newRow("550 <= w < 750, at 749")
        << QByteArray("749") << QStringLiteral("900") << QStringLiteral("400");
    QTest::newRow("750 <= w < 900, at 750")
        << QByteArray("750") << QStringLiteral("900") << QStringLiteral("700");
    QTest::newRow("750 <= w < 900, at 899")
        << QByteArray("899") << QStringLiteral("900") << QStringLiteral("700");
    QTest::newRow("900 <= w, at 900") << QByteArray("900") << QStringLiteral("900") << QStringLiteral("700");
    QTest::newRow("900 <= w, at 1000")
        << QByteArray("1000") << QStringLiteral("1000") << QStringLiteral("700");
    // A relative weight inherited: p is bolder than body's 400, so 700.
    QTest::newRow("bolder than a bolder parent")
        << QByteArray("bolder") << QStringLiteral("900") << QStringLiteral("400");
}

void TestSheetComputed::relativeWeights()
{
    QFETCH(QByteArray, inherited);
    QFETCH(QString, bolder);
    QFETCH(QString, lighter);
    const QByteArray p = "p { font-weight: " + inherited + " } ";
    QCOMPARE(weightText(stages::StagedSheet(p + "a { font-weight: bolder }").style("a").fontWeight), bolder);
    QCOMPARE(weightText(stages::StagedSheet(p + "a { font-weight: lighter }").style("a").fontWeight),
             lighter);
    // The font shorthand sets the same weight.
    QCOMPARE(weightText(stages::StagedSheet(p + "a { font: bolder 16px serif }").style("a").fontWeight),
             bolder);
}

void TestSheetComputed::weightsOutOfRangeAreInvalid_data()
{
    QTest::addColumn<QByteArray>("weight");
    QTest::addColumn<QString>("computed"); // after "font-weight: bold" in the same block

    // CSS Fonts 4, 2.2 Font weight: "Only values greater than or equal to 1,
    // and less than or equal to 1000, are valid, and all other values are
    // invalid": an invalid declaration is dropped, the one before it stays.
    QTest::newRow("1 is valid") << QByteArray("1") << QStringLiteral("1");
    QTest::newRow("1000 is valid") << QByteArray("1000") << QStringLiteral("1000");
    QTest::newRow("0 is invalid") << QByteArray("0") << QStringLiteral("700");
    QTest::newRow("1001 is invalid") << QByteArray("1001") << QStringLiteral("700");
    QTest::newRow("a negative weight is invalid") << QByteArray("-400") << QStringLiteral("700");
}

void TestSheetComputed::weightsOutOfRangeAreInvalid()
{
    QFETCH(QByteArray, weight);
    QFETCH(QString, computed);
    const stages::StagedSheet sheet("p { font-weight: bold; font-weight: " + weight + " }");
    QCOMPARE(weightText(sheet.style("p").fontWeight), computed);
}

void TestSheetComputed::wideKeywords_data()
{
    QTest::addColumn<QByteArray>("sheet");
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("value");

    // CSS Cascade 5, 7.3 Explicit Defaulting: initial is the property's
    // initial value (CanvasText for color, transparent for
    // background-color, 400 for font-weight); inherit is the parent's;
    // unset is inherit on an inherited property and initial on another;
    // revert goes back to the browser's own style (the link's LinkText and
    // underline); revert-layer to the layers before; all sets every
    // property. Without a declaration, an inherited property inherits; the
    // browser's own style for the link comes before inheritance.
    QTest::newRow("the link keeps the browser's colour")
        << QByteArray("body { color: #333 }") << QStringLiteral("a") << QStringLiteral("color")
        << QStringLiteral("0000EE");
    QTest::newRow("text inherits colour") << QByteArray("body { color: #333 }") << QStringLiteral("p")
                                          << QStringLiteral("color") << QStringLiteral("333333");
    QTest::newRow("inherit") << QByteArray("body { color: #333 } a { color: inherit }") << QStringLiteral("a")
                             << QStringLiteral("color") << QStringLiteral("333333");
    QTest::newRow("initial is CanvasText")
        << QByteArray("body { color: red } p { color: initial }") << QStringLiteral("p")
        << QStringLiteral("color") << QStringLiteral("000000");
    QTest::newRow("unset inherits colour")
        << QByteArray("p { color: #123456 } a { color: unset }") << QStringLiteral("a")
        << QStringLiteral("color") << QStringLiteral("123456");
    QTest::newRow("revert returns to the browser's")
        << QByteArray("a { color: red } a { color: revert }") << QStringLiteral("a")
        << QStringLiteral("color") << QStringLiteral("0000EE");
    QTest::newRow("revert-layer rolls back a layer")
        << QByteArray("@layer a, b; @layer a { p { color: green } } @layer b { p { color: revert-layer } }")
        << QStringLiteral("p") << QStringLiteral("color") << QStringLiteral("008000");
    QTest::newRow("all: unset") << QByteArray("p { color: #123456 } a { all: unset }") << QStringLiteral("a")
                                << QStringLiteral("color") << QStringLiteral("123456");

    QTest::newRow("background is not inherited")
        << QByteArray("body { background: #eee }") << QStringLiteral("p") << QStringLiteral("background")
        << QStringLiteral("00000000");
    QTest::newRow("inherit on background")
        << QByteArray("body { background: #eee } p { background-color: inherit }") << QStringLiteral("p")
        << QStringLiteral("background") << QStringLiteral("EEEEEE");
    QTest::newRow("unset on background is initial")
        << QByteArray("body { background: #eee } p { background-color: red; background-color: unset }")
        << QStringLiteral("p") << QStringLiteral("background") << QStringLiteral("00000000");

    QTest::newRow("font-weight inherits") << QByteArray("p { font-weight: bold }") << QStringLiteral("a")
                                          << QStringLiteral("font-weight") << QStringLiteral("700");
    QTest::newRow("initial font-weight")
        << QByteArray("p { font-weight: bold } a { font-weight: initial }") << QStringLiteral("a")
        << QStringLiteral("font-weight") << QStringLiteral("400");
    QTest::newRow("unset font-weight inherits")
        << QByteArray("p { font-weight: bold } a { font-weight: unset }") << QStringLiteral("a")
        << QStringLiteral("font-weight") << QStringLiteral("700");

    QTest::newRow("the link is underlined")
        << QByteArray() << QStringLiteral("a") << QStringLiteral("underline") << QStringLiteral("yes");
    QTest::newRow("initial text-decoration has none")
        << QByteArray("a { text-decoration: initial }") << QStringLiteral("a") << QStringLiteral("underline")
        << QStringLiteral("no");
    QTest::newRow("revert keeps the browser's underline")
        << QByteArray("a { text-decoration: none } a { text-decoration: revert }") << QStringLiteral("a")
        << QStringLiteral("underline") << QStringLiteral("yes");
}

void TestSheetComputed::wideKeywords()
{
    QFETCH(QByteArray, sheet);
    QFETCH(QString, element);
    QFETCH(QString, property);
    QFETCH(QString, value);
    QCOMPARE(valueText(stages::StagedSheet(sheet).style(element.toStdString()), property), value);
}

QTEST_APPLESS_MAIN(TestSheetComputed)
#include "tst_sheet_computed.moc"
