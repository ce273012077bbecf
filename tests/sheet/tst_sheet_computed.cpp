// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
// Computed values, as the engine's computed style gives them: font-weight's
// bolder and lighter against every row of CSS Fonts 4's table, with the
// boundaries of each row; the CSS-wide keywords (inherit, initial, unset,
// revert, revert-layer, all) on inherited and non-inherited properties, the
// browser's own link colour and underline included; font sizes in their
// units, keywords and the monospace font's own default size; display,
// visibility, position, transform and opacity; and the browser's own style
// for the elements of a real page, in quirks mode too.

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

QString numberText(const std::optional<double>& number)
{
    return number ? QString::number(*number, 'g', 6) : QStringLiteral("?");
}

QString keywordText(const std::optional<std::string>& keyword)
{
    return keyword ? QString::fromStdString(*keyword) : QStringLiteral("?");
}

// One computed value of an element as text, "?" where it is unresolved,
// and why it is.
QString valueText(const ElementStyle& style, const QString& property)
{
    if (property == u"color")
        return stages::colorText(style.color);
    if (property == u"background")
        return stages::colorText(style.background);
    if (property == u"background-image")
        return flagText(style.backgroundImage);
    if (property == u"font-weight")
        return weightText(style.fontWeight);
    if (property == u"font-style")
        return keywordText(style.fontStyle);
    if (property == u"font-size")
        return numberText(style.fontSize);
    if (property == u"underline")
        return flagText(style.underline);
    if (property == u"display")
        return keywordText(style.display);
    if (property == u"visibility")
        return keywordText(style.visibility);
    if (property == u"position")
        return keywordText(style.position);
    if (property == u"transform")
        return flagText(style.transformed);
    if (property == u"opacity")
        return numberText(style.opacity);
    return QStringLiteral("no such property");
}

std::string reasonOf(const ElementStyle& style, const QString& property)
{
    if (property == u"color")
        return style.color.unresolved;
    if (property == u"background")
        return style.background.unresolved;
    if (property == u"background-image")
        return style.unresolved.backgroundImage;
    if (property == u"font-weight")
        return style.unresolved.fontWeight;
    if (property == u"font-style")
        return style.unresolved.fontStyle;
    if (property == u"font-size")
        return style.unresolved.fontSize;
    if (property == u"display")
        return style.unresolved.display;
    if (property == u"visibility")
        return style.unresolved.visibility;
    if (property == u"position")
        return style.unresolved.position;
    if (property == u"transform")
        return style.unresolved.transform;
    if (property == u"opacity")
        return style.unresolved.opacity;
    return {};
}

// The value, and where it is unresolved a reason for it.
void compareValue(const ElementStyle& style, const QString& property, const QString& value)
{
    QCOMPARE(valueText(style, property), value);
    if (value == u"?")
        QVERIFY(!reasonOf(style, property).empty());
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
    void fontSizes_data();
    void fontSizes();
    void showing_data();
    void showing();
    void browserStyles_data();
    void browserStyles();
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
    compareValue(stages::StagedSheet(sheet).style(element.toStdString()), property, value);
}

void TestSheetComputed::fontSizes_data()
{
    QTest::addColumn<QByteArray>("sheet");
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("size"); // in CSS px, "?" where unresolved

    // CSS Values 4, 6.2 Absolute lengths: 1in = 96px = 2.54cm = 72pt =
    // 6pc = 25.4mm = 101.6Q; 6.1 Relative lengths: em of the parent's font
    // size in font-size itself, rem of the root's; viewport units of a
    // 1280 x 720 window. CSS Fonts 4, 2.5 Font size: the keywords from the
    // browser's table at 16px (xx-small 9 ... xxx-large 48), larger and
    // smaller by the browser's ratio of 1.2; negative sizes are invalid.
    QTest::newRow("px") << QByteArray("p { font-size: 20px }") << QStringLiteral("p") << QStringLiteral("20");
    QTest::newRow("pt") << QByteArray("p { font-size: 12pt }") << QStringLiteral("p") << QStringLiteral("16");
    QTest::newRow("in") << QByteArray("p { font-size: 0.25in }") << QStringLiteral("p")
                        << QStringLiteral("24");
    QTest::newRow("cm") << QByteArray("p { font-size: 2.54cm }") << QStringLiteral("p")
                        << QStringLiteral("96");
    QTest::newRow("q") << QByteArray("p { font-size: 101.6Q }") << QStringLiteral("p")
                       << QStringLiteral("96");
    QTest::newRow("pc, in any case") << QByteArray("p { font-size: 1PC }") << QStringLiteral("p")
                                     << QStringLiteral("16");
    QTest::newRow("vw of 1280px") << QByteArray("p { font-size: 2vw }") << QStringLiteral("p")
                                  << QStringLiteral("25.6");
    QTest::newRow("vmin of 720px") << QByteArray("p { font-size: 5vmin }") << QStringLiteral("p")
                                   << QStringLiteral("36");
    QTest::newRow("em of the parent's size") << QByteArray("body { font-size: 20px } p { font-size: 1.5em }")
                                             << QStringLiteral("p") << QStringLiteral("30");
    QTest::newRow("the child inherits the computed size")
        << QByteArray("body { font-size: 20px } p { font-size: 1.5em }") << QStringLiteral("a")
        << QStringLiteral("30");
    QTest::newRow("percentage of the parent's size")
        << QByteArray("body { font-size: 20px } p { font-size: 80% }") << QStringLiteral("p")
        << QStringLiteral("16");
    QTest::newRow("rem of the root's size")
        << QByteArray("html { font-size: 10px } body { font-size: 30px } p { font-size: 2rem }")
        << QStringLiteral("p") << QStringLiteral("20");
    QTest::newRow("rem on the root is of the default size")
        << QByteArray("html { font-size: 2rem }") << QStringLiteral("html") << QStringLiteral("32");
    QTest::newRow("small") << QByteArray("p { font-size: small }") << QStringLiteral("p")
                           << QStringLiteral("13");
    QTest::newRow("x-large") << QByteArray("p { font-size: x-large }") << QStringLiteral("p")
                             << QStringLiteral("24");
    QTest::newRow("xxx-large") << QByteArray("p { font-size: xxx-large }") << QStringLiteral("p")
                               << QStringLiteral("48");
    QTest::newRow("a keyword ignores the parent's size")
        << QByteArray("body { font-size: 30px } p { font-size: medium }") << QStringLiteral("p")
        << QStringLiteral("16");
    QTest::newRow("larger") << QByteArray("body { font-size: 20px } p { font-size: larger }")
                            << QStringLiteral("p") << QStringLiteral("24");
    QTest::newRow("smaller") << QByteArray("body { font-size: 24px } p { font-size: smaller }")
                             << QStringLiteral("p") << QStringLiteral("20");
    QTest::newRow("initial is medium") << QByteArray("body { font-size: 30px } p { font-size: initial }")
                                       << QStringLiteral("p") << QStringLiteral("16");
    QTest::newRow("through var()") << QByteArray(":root { --big: 1.25rem } p { font-size: var(--big) }")
                                   << QStringLiteral("p") << QStringLiteral("20");
    QTest::newRow("a negative size is dropped") << QByteArray("p { font-size: 20px; font-size: -2px }")
                                                << QStringLiteral("p") << QStringLiteral("20");
    QTest::newRow("a number without a unit is dropped")
        << QByteArray("p { font-size: 20px; font-size: 12 }") << QStringLiteral("p") << QStringLiteral("20");
    QTest::newRow("an unknown unit is dropped")
        << QByteArray("p { font-size: 20px; font-size: 2pz }") << QStringLiteral("p") << QStringLiteral("20");
    QTest::newRow("ex depends on the font")
        << QByteArray("p { font-size: 2ex }") << QStringLiteral("p") << QStringLiteral("?");
    QTest::newRow("calc() is not evaluated")
        << QByteArray("p { font-size: calc(1rem + 2px) }") << QStringLiteral("p") << QStringLiteral("?");
    QTest::newRow("em of an unresolved size") << QByteArray("p { font-size: 2ch } a { font-size: 2em }")
                                              << QStringLiteral("a") << QStringLiteral("?");
    QTest::newRow("px under an unresolved size") << QByteArray("p { font-size: 2ch } a { font-size: 10px }")
                                                 << QStringLiteral("a") << QStringLiteral("10");
    QTest::newRow("the font shorthand") << QByteArray("p { font: italic bold 12px/30px Georgia, serif }")
                                        << QStringLiteral("p") << QStringLiteral("12");
    QTest::newRow("the font shorthand with a keyword")
        << QByteArray("p { font: bold large serif }") << QStringLiteral("p") << QStringLiteral("18");
    QTest::newRow("the font shorthand with a system font")
        << QByteArray("p { font: caption }") << QStringLiteral("p") << QStringLiteral("?");

    // The browser sizes the monospace font alone from 13px: a keyword from
    // its row of the table (small 12), a size relative to the default
    // scaled by 13/16 where the font becomes monospace and back where it
    // stops being so; an absolute size stays.
    QTest::newRow("monospace from medium")
        << QByteArray("p { font-family: monospace }") << QStringLiteral("p") << QStringLiteral("13");
    QTest::newRow("monospace from an em size")
        << QByteArray("body { font-size: 2em } p { font-family: monospace }") << QStringLiteral("p")
        << QStringLiteral("26");
    QTest::newRow("monospace with 1em")
        << QByteArray("p { font: 1em monospace }") << QStringLiteral("p") << QStringLiteral("13");
    QTest::newRow("monospace keyword") << QByteArray("p { font-family: monospace; font-size: small }")
                                       << QStringLiteral("p") << QStringLiteral("12");
    QTest::newRow("monospace in px stays")
        << QByteArray("body { font-size: 20px } p { font-family: monospace }") << QStringLiteral("p")
        << QStringLiteral("20");
    QTest::newRow("monospace among others is not") << QByteArray("p { font-family: monospace, monospace }")
                                                   << QStringLiteral("p") << QStringLiteral("16");
    QTest::newRow("monospace and back")
        << QByteArray("body { font-size: 2em } p { font-family: monospace } a { font-family: serif }")
        << QStringLiteral("a") << QStringLiteral("32");
}

void TestSheetComputed::fontSizes()
{
    QFETCH(QByteArray, sheet);
    QFETCH(QString, element);
    QFETCH(QString, size);
    compareValue(stages::StagedSheet(sheet).style(element.toStdString()), QStringLiteral("font-size"), size);
}

void TestSheetComputed::showing_data()
{
    QTest::addColumn<QByteArray>("sheet");
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("value");

    // display (CSS Display 3), position, transform and opacity are not
    // inherited; visibility is. An invalid value is dropped for the one
    // before it; a display word the reader does not know leaves it unsure.
    QTest::newRow("display none") << QByteArray("p { display: none }") << QStringLiteral("p")
                                  << QStringLiteral("display") << QStringLiteral("none");
    QTest::newRow("display is not inherited") << QByteArray("p { display: none }") << QStringLiteral("a")
                                              << QStringLiteral("display") << QStringLiteral("inline");
    QTest::newRow("display of two words") << QByteArray("p { display: Inline  Flex }") << QStringLiteral("p")
                                          << QStringLiteral("display") << QStringLiteral("inline flex");
    QTest::newRow("display contents") << QByteArray("p { display: contents }") << QStringLiteral("p")
                                      << QStringLiteral("display") << QStringLiteral("contents");
    QTest::newRow("none with another word is dropped")
        << QByteArray("p { display: none block }") << QStringLiteral("p") << QStringLiteral("display")
        << QStringLiteral("block");
    QTest::newRow("a length is dropped")
        << QByteArray("p { display: grid; display: 2px }") << QStringLiteral("p") << QStringLiteral("display")
        << QStringLiteral("grid");
    QTest::newRow("two inner displays are dropped")
        << QByteArray("p { display: grid; display: flex grid }") << QStringLiteral("p")
        << QStringLiteral("display") << QStringLiteral("grid");
    QTest::newRow("an unknown word is unsure")
        << QByteArray("p { display: grid; display: grid-lanes }") << QStringLiteral("p")
        << QStringLiteral("display") << QStringLiteral("?");
    QTest::newRow("::first-line sets no display")
        << QByteArray("p::first-line { display: none }") << QStringLiteral("p") << QStringLiteral("display")
        << QStringLiteral("block");
    QTest::newRow("all: unset gives the initial display")
        << QByteArray("p { all: unset }") << QStringLiteral("p") << QStringLiteral("display")
        << QStringLiteral("inline");
    QTest::newRow("visibility is inherited") << QByteArray("p { visibility: hidden }") << QStringLiteral("a")
                                             << QStringLiteral("visibility") << QStringLiteral("hidden");
    QTest::newRow("visible inside hidden")
        << QByteArray("p { visibility: hidden } a { visibility: visible }") << QStringLiteral("a")
        << QStringLiteral("visibility") << QStringLiteral("visible");
    QTest::newRow("an unknown visibility is dropped")
        << QByteArray("p { visibility: collapse; visibility: gone }") << QStringLiteral("p")
        << QStringLiteral("visibility") << QStringLiteral("collapse");
    QTest::newRow("position") << QByteArray("p { position: -webkit-sticky }") << QStringLiteral("p")
                              << QStringLiteral("position") << QStringLiteral("sticky");
    QTest::newRow("position is not inherited") << QByteArray("p { position: fixed }") << QStringLiteral("a")
                                               << QStringLiteral("position") << QStringLiteral("static");
    QTest::newRow("a transform") << QByteArray("p { transform: translateX(2px) rotate(5deg) }")
                                 << QStringLiteral("p") << QStringLiteral("transform")
                                 << QStringLiteral("yes");
    QTest::newRow("transform none") << QByteArray("p { transform: rotate(5deg); transform: none }")
                                    << QStringLiteral("p") << QStringLiteral("transform")
                                    << QStringLiteral("no");
    QTest::newRow("an unknown transform is dropped")
        << QByteArray("p { transform: none; transform: spin(2turn) }") << QStringLiteral("p")
        << QStringLiteral("transform") << QStringLiteral("no");
    QTest::newRow("transform is not inherited")
        << QByteArray("p { transform: scale(2) }") << QStringLiteral("a") << QStringLiteral("transform")
        << QStringLiteral("no");
    QTest::newRow("opacity") << QByteArray("p { opacity: 0.4 }") << QStringLiteral("p")
                             << QStringLiteral("opacity") << QStringLiteral("0.4");
    QTest::newRow("opacity is not inherited") << QByteArray("p { opacity: 0.4 }") << QStringLiteral("a")
                                              << QStringLiteral("opacity") << QStringLiteral("1");
    QTest::newRow("opacity in percent, clamped") << QByteArray("p { opacity: 150% }") << QStringLiteral("p")
                                                 << QStringLiteral("opacity") << QStringLiteral("1");
    QTest::newRow("a negative opacity is clamped") << QByteArray("p { opacity: -2 }") << QStringLiteral("p")
                                                   << QStringLiteral("opacity") << QStringLiteral("0");
    QTest::newRow("a colour for opacity is dropped")
        << QByteArray("p { opacity: .5; opacity: red }") << QStringLiteral("p") << QStringLiteral("opacity")
        << QStringLiteral("0.5");
    QTest::newRow("calc() opacity is unsure")
        << QByteArray("p { opacity: calc(1 / 2) }") << QStringLiteral("p") << QStringLiteral("opacity")
        << QStringLiteral("?");
    QTest::newRow("a background image")
        << QByteArray("p { background: #fff url(x.png) }") << QStringLiteral("p")
        << QStringLiteral("background-image") << QStringLiteral("yes");
    QTest::newRow("a gradient") << QByteArray("p { background-image: linear-gradient(red, blue) }")
                                << QStringLiteral("p") << QStringLiteral("background-image")
                                << QStringLiteral("yes");
    QTest::newRow("no background image")
        << QByteArray("p { background: url(x.png); background-image: none }") << QStringLiteral("p")
        << QStringLiteral("background-image") << QStringLiteral("no");
    QTest::newRow("a background image is not inherited")
        << QByteArray("body { background: url(x.png) }") << QStringLiteral("p")
        << QStringLiteral("background-image") << QStringLiteral("no");
    QTest::newRow("a background image through a missing var()")
        << QByteArray("p { background-image: var(--missing, var(--also-missing)) }") << QStringLiteral("p")
        << QStringLiteral("background-image") << QStringLiteral("no");
}

void TestSheetComputed::showing()
{
    QFETCH(QByteArray, sheet);
    QFETCH(QString, element);
    QFETCH(QString, property);
    QFETCH(QString, value);
    compareValue(stages::StagedSheet(sheet).style(element.toStdString()), property, value);
}

void TestSheetComputed::browserStyles_data()
{
    QTest::addColumn<QString>("page"); // one line of elements, the innermost checked
    QTest::addColumn<bool>("quirks");
    QTest::addColumn<QByteArray>("sheet");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("value");

    // The browser's own style sheet (html.css, quirks.css) for the text:
    // headings' sizes in em of the parent and bold, b and strong bolder
    // than the parent, small and big a step, the phrase elements italic,
    // the monospace elements at 13px, form controls in a 13.33px system
    // font of normal weight; what it does not render; its system colours
    // for mark and form controls (Mark #FFFF00 / MarkText black; ButtonFace
    // #EFEFEF or #6B6B6B dark, ButtonText, Field white or #3B3B3B dark,
    // FieldText); the table's font reset in quirks mode, its colour the
    // document's text colour. The page's own rules come above all of it.
    const QString body = QStringLiteral("html body ");
    QTest::newRow("h1 is twice as large")
        << body + u"h1" << false << QByteArray() << QStringLiteral("font-size") << QStringLiteral("32");
    QTest::newRow("h1 is bold") << body + u"h1" << false << QByteArray() << QStringLiteral("font-weight")
                                << QStringLiteral("700");
    QTest::newRow("h1 in a section keeps its size") << body + u"article section h1" << false << QByteArray()
                                                    << QStringLiteral("font-size") << QStringLiteral("32");
    QTest::newRow("h1 of a larger body") << body + u"h1" << false << QByteArray("body { font-size: 20px }")
                                         << QStringLiteral("font-size") << QStringLiteral("40");
    QTest::newRow("h3") << body + u"h3" << false << QByteArray() << QStringLiteral("font-size")
                        << QStringLiteral("18.72");
    QTest::newRow("h4 keeps the parent's size")
        << body + u"h4" << false << QByteArray() << QStringLiteral("font-size") << QStringLiteral("16");
    QTest::newRow("the page's own size for h1")
        << body + u"h1" << false << QByteArray("h1 { font-size: 20px }") << QStringLiteral("font-size")
        << QStringLiteral("20");
    QTest::newRow("revert goes back to the browser's weight")
        << body + u"h1" << false << QByteArray("h1 { font-weight: 400 } h1 { font-weight: revert }")
        << QStringLiteral("font-weight") << QStringLiteral("700");
    QTest::newRow("small") << body + u"p small" << false << QByteArray() << QStringLiteral("font-size")
                           << QStringLiteral("13.3333");
    QTest::newRow("big") << body + u"p big" << false << QByteArray() << QStringLiteral("font-size")
                         << QStringLiteral("19.2");
    QTest::newRow("b is bolder") << body + u"p b" << false << QByteArray() << QStringLiteral("font-weight")
                                 << QStringLiteral("700");
    QTest::newRow("b in h1 is bolder still")
        << body + u"h1 b" << false << QByteArray() << QStringLiteral("font-weight") << QStringLiteral("900");
    QTest::newRow("strong in light text")
        << body + u"p strong" << false << QByteArray("p { font-weight: 300 }")
        << QStringLiteral("font-weight") << QStringLiteral("400");
    QTest::newRow("em is italic") << body + u"p em" << false << QByteArray() << QStringLiteral("font-style")
                                  << QStringLiteral("italic");
    QTest::newRow("u is underlined") << body + u"p u" << false << QByteArray() << QStringLiteral("underline")
                                     << QStringLiteral("yes");
    QTest::newRow("abbr with a title is underlined") << body + u"p abbr[title=x]" << false << QByteArray()
                                                     << QStringLiteral("underline") << QStringLiteral("yes");
    QTest::newRow("abbr without a title is not")
        << body + u"p abbr" << false << QByteArray() << QStringLiteral("underline") << QStringLiteral("no");
    QTest::newRow("code at the monospace size")
        << body + u"p code" << false << QByteArray() << QStringLiteral("font-size") << QStringLiteral("13");
    QTest::newRow("code in h3") << body + u"h3 code" << false << QByteArray() << QStringLiteral("font-size")
                                << QStringLiteral("15.21");
    QTest::newRow("a button's font size") << body + u"p button" << false << QByteArray()
                                          << QStringLiteral("font-size") << QStringLiteral("13.3333");
    QTest::newRow("a textarea's monospace keeps the control's size")
        << body + u"p textarea" << false << QByteArray() << QStringLiteral("font-size")
        << QStringLiteral("13.3333");
    QTest::newRow("a button in b is of normal weight")
        << body + u"b button" << false << QByteArray() << QStringLiteral("font-weight")
        << QStringLiteral("400");

    QTest::newRow("[hidden]") << body + u"p[hidden]" << false << QByteArray() << QStringLiteral("display")
                              << QStringLiteral("none");
    QTest::newRow("[hidden=until-found] keeps its display")
        << body + u"p[hidden=Until-Found]" << false << QByteArray() << QStringLiteral("display")
        << QStringLiteral("block");
    QTest::newRow("the page's display over [hidden]")
        << body + u"div[hidden]" << false << QByteArray("div { display: flex }") << QStringLiteral("display")
        << QStringLiteral("flex");
    QTest::newRow("head") << QStringLiteral("html head") << false << QByteArray() << QStringLiteral("display")
                          << QStringLiteral("none");
    QTest::newRow("template") << body + u"template" << false << QByteArray() << QStringLiteral("display")
                              << QStringLiteral("none");
    QTest::newRow("noscript is shown") << body + u"noscript" << false << QByteArray()
                                       << QStringLiteral("display") << QStringLiteral("inline");
    QTest::newRow("a hidden input whatever the page says")
        << body + u"form input[type=HIDDEN]" << false << QByteArray("input { display: block !important }")
        << QStringLiteral("display") << QStringLiteral("none");
    QTest::newRow("a closed dialog") << body + u"dialog" << false << QByteArray() << QStringLiteral("display")
                                     << QStringLiteral("none");
    QTest::newRow("an open dialog") << body + u"dialog[open]" << false << QByteArray()
                                    << QStringLiteral("display") << QStringLiteral("block");
    QTest::newRow("a popover") << body + u"div[popover]" << false << QByteArray() << QStringLiteral("display")
                               << QStringLiteral("none");
    QTest::newRow("li") << body + u"ul li" << false << QByteArray() << QStringLiteral("display")
                        << QStringLiteral("list-item");
    QTest::newRow("a details' summary") << body + u"details summary" << false << QByteArray()
                                        << QStringLiteral("display") << QStringLiteral("list-item");

    QTest::newRow("mark's text") << body + u"p mark" << false << QByteArray("p { color: #777 }")
                                 << QStringLiteral("color") << QStringLiteral("000000");
    QTest::newRow("mark's background") << body + u"p mark" << false << QByteArray()
                                       << QStringLiteral("background") << QStringLiteral("FFFF00");
    QTest::newRow("mark's background, dark")
        << body + u"p mark" << false << QByteArray(":root { color-scheme: dark }")
        << QStringLiteral("background") << QStringLiteral("FFFF00");
    QTest::newRow("a button's text") << body + u"p button" << false << QByteArray("p { color: #777 }")
                                     << QStringLiteral("color") << QStringLiteral("000000");
    QTest::newRow("a button's face") << body + u"p button" << false << QByteArray()
                                     << QStringLiteral("background") << QStringLiteral("EFEFEF");
    QTest::newRow("a submit input's face, dark")
        << body + u"form input[type=submit]" << false << QByteArray(":root { color-scheme: dark }")
        << QStringLiteral("background") << QStringLiteral("6B6B6B");
    QTest::newRow("a button's text, dark")
        << body + u"p button" << false << QByteArray(":root { color-scheme: dark }")
        << QStringLiteral("color") << QStringLiteral("FFFFFF");
    QTest::newRow("a text field") << body + u"form input" << false << QByteArray()
                                  << QStringLiteral("background") << QStringLiteral("FFFFFF");
    QTest::newRow("a select, dark") << body + u"form select" << false
                                    << QByteArray(":root { color-scheme: dark }")
                                    << QStringLiteral("background") << QStringLiteral("3B3B3B");
    QTest::newRow("a checkbox has no field") << body + u"form input[type=checkbox]" << false << QByteArray()
                                             << QStringLiteral("background") << QStringLiteral("00000000");
    QTest::newRow("a disabled button") << body + u"p button[disabled]" << false << QByteArray()
                                       << QStringLiteral("color") << QStringLiteral("?");
    QTest::newRow("a button in a disabled fieldset")
        << body + u"form fieldset[disabled] div button" << false << QByteArray()
        << QStringLiteral("background") << QStringLiteral("?");
    QTest::newRow("the page's colour for a button")
        << body + u"p button" << false << QByteArray("button { background: #123 }")
        << QStringLiteral("background") << QStringLiteral("112233");
    QTest::newRow("the page's ButtonFace")
        << body + u"p" << false << QByteArray("p { background: ButtonFace }") << QStringLiteral("background")
        << QStringLiteral("EFEFEF");

    const QByteArray styledBody("body { font: italic bold 20px serif; color: #333 }");
    QTest::newRow("quirks: the table's size")
        << body + u"table" << true << styledBody << QStringLiteral("font-size") << QStringLiteral("16");
    QTest::newRow("quirks: the table's weight")
        << body + u"table" << true << styledBody << QStringLiteral("font-weight") << QStringLiteral("400");
    QTest::newRow("quirks: the table's style")
        << body + u"table" << true << styledBody << QStringLiteral("font-style") << QStringLiteral("normal");
    QTest::newRow("quirks: the table's colour")
        << body + u"table" << true << styledBody << QStringLiteral("color") << QStringLiteral("000000");
    QTest::newRow("quirks: a cell inherits the table's")
        << body + u"table tbody tr td" << true << styledBody << QStringLiteral("font-size")
        << QStringLiteral("16");
    QTest::newRow("quirks: the body's text attribute")
        << QStringLiteral("html body[text=red] table") << true << styledBody << QStringLiteral("color")
        << QStringLiteral("?");
    QTest::newRow("no quirks: the table inherits")
        << body + u"table" << false << styledBody << QStringLiteral("font-size") << QStringLiteral("20");
    QTest::newRow("no quirks: the table's colour")
        << body + u"table" << false << styledBody << QStringLiteral("color") << QStringLiteral("333333");
    QTest::newRow("quirks: a number is a length in px")
        << body + u"p" << true << QByteArray("p { font-size: 12 }") << QStringLiteral("font-size")
        << QStringLiteral("12");
}

void TestSheetComputed::browserStyles()
{
    QFETCH(QString, page);
    QFETCH(bool, quirks);
    QFETCH(QByteArray, sheet);
    QFETCH(QString, property);
    QFETCH(QString, value);
    const stages::StagedSheet staged(sheet, stages::linePage(page.toStdString(), quirks));
    compareValue(staged.innermostStyle(), property, value);
}

QTEST_APPLESS_MAIN(TestSheetComputed)
#include "tst_sheet_computed.moc"
