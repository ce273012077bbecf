// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
// Contrast of the page's colours: luminance, ratios, the levels they reach,
// and the shortened figure that must never claim a level the ratio misses.

#include "color/contrast.h"
#include "color/page.h"
#include "tests/support/web_color.h"

#include <QTest>

#include <cmath>
#include <utility>

using namespace tinctor;

Q_DECLARE_METATYPE(tinctor::ContrastLevel)

namespace tinctor {

char* toString(ContrastLevel level)
{
    switch (level) {
    case ContrastLevel::Fail:
        return qstrdup("Fail");
    case ContrastLevel::AALarge:
        return qstrdup("AALarge");
    case ContrastLevel::AA:
        return qstrdup("AA");
    case ContrastLevel::AAA:
        return qstrdup("AAA");
    }
    return qstrdup("?");
}

} // namespace tinctor

using tinctor::check::web;

class TestContrast : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void luminance_data();
    void luminance();
    void ratioAndLevel_data();
    void ratioAndLevel();
    void ratioText_data();
    void ratioText();
    void pairRatiosPairEachColourWithItsOwnPartner();
    void luminancesAtRatioUndoTheRatio();
};

void TestContrast::luminance_data()
{
    QTest::addColumn<uint>("color");
    QTest::addColumn<double>("luminance");
    QTest::newRow("black") << 0x000000u << 0.0;
    QTest::newRow("white") << 0xFFFFFFu << 1.0;
    QTest::newRow("red weight") << 0xFF0000u << 0.2126;
    QTest::newRow("green weight") << 0x00FF00u << 0.7152;
    QTest::newRow("blue weight") << 0x0000FFu << 0.0722;
    QTest::newRow("last channel on the linear segment") << 0x0A0A0Au << 0.003035269835488375;
    QTest::newRow("first channel on the curve") << 0x0B0B0Bu << 0.003346535763899161;
    QTest::newRow("middle grey") << 0x808080u << 0.21586050011389926;
}

void TestContrast::luminance()
{
    QFETCH(uint, color);
    QFETCH(double, luminance);
    QVERIFY2(std::abs(relativeLuminance(web(color)) - luminance) < 1e-12,
             QByteArray::number(relativeLuminance(web(color)), 'g', 17).constData());
}

void TestContrast::ratioAndLevel_data()
{
    QTest::addColumn<uint>("fore");
    QTest::addColumn<uint>("back");
    QTest::addColumn<double>("ratio"); // to four decimals
    QTest::addColumn<QString>("text");
    QTest::addColumn<ContrastLevel>("level");
    QTest::addColumn<bool>("linkStandsOut");

    QTest::newRow("black on white") << 0x000000u << 0xFFFFFFu << 21.0 << QStringLiteral("21.00:1")
                                    << ContrastLevel::AAA << true;
    QTest::newRow("white on black, same ratio")
        << 0xFFFFFFu << 0x000000u << 21.0 << QStringLiteral("21.00:1") << ContrastLevel::AAA << true;
    QTest::newRow("equal colours") << 0x336699u << 0x336699u << 1.0 << QStringLiteral("1.00:1")
                                   << ContrastLevel::Fail << false;
    QTest::newRow("#777777 on white misses AA")
        << 0x777777u << 0xFFFFFFu << 4.4781 << QStringLiteral("4.47:1") << ContrastLevel::AALarge << true;
    QTest::newRow("#767676 on white reaches AA")
        << 0x767676u << 0xFFFFFFu << 4.5422 << QStringLiteral("4.54:1") << ContrastLevel::AA << true;
    QTest::newRow("red on white") << 0xFF0000u << 0xFFFFFFu << 3.9985 << QStringLiteral("3.99:1")
                                  << ContrastLevel::AALarge << true;
    QTest::newRow("red against black")
        << 0xFF0000u << 0x000000u << 5.252 << QStringLiteral("5.25:1") << ContrastLevel::AA << true;
    QTest::newRow("exactly 5.15 by the arithmetic")
        << 0xFF0202u << 0x070209u << 5.15 << QStringLiteral("5.15:1") << ContrastLevel::AA << true;

    // The colours nearest to each threshold, from a search over every pair:
    // a tolerance or a rounding anywhere in the verdict or the figure shows.
    QTest::newRow("on white, 1.5e-7 under AA")
        << 0x9A6C5Au << 0xFFFFFFu << 4.5 << QStringLiteral("4.49:1") << ContrastLevel::AALarge << true;
    QTest::newRow("any pair, 3.5e-13 under AA")
        << 0x898CB8u << 0x3E2217u << 4.5 << QStringLiteral("4.49:1") << ContrastLevel::AALarge << true;
    QTest::newRow("any pair, 7.9e-14 over AA")
        << 0xBE64DBu << 0x480B1Du << 4.5 << QStringLiteral("4.50:1") << ContrastLevel::AA << true;
    QTest::newRow("any pair, 6.0e-14 under 3")
        << 0x89BB09u << 0x8212DBu << 3.0 << QStringLiteral("2.99:1") << ContrastLevel::Fail << false;
    QTest::newRow("any pair, 1.5e-13 over 3")
        << 0x32F120u << 0xBF39C2u << 3.0 << QStringLiteral("3.00:1") << ContrastLevel::AALarge << true;
    QTest::newRow("any pair, 5.9e-13 under AAA")
        << 0x63D2ADu << 0x013740u << 7.0 << QStringLiteral("6.99:1") << ContrastLevel::AA << true;
    QTest::newRow("any pair, 7.8e-14 over AAA")
        << 0x47EF91u << 0x184646u << 7.0 << QStringLiteral("7.00:1") << ContrastLevel::AAA << true;
}

void TestContrast::ratioAndLevel()
{
    QFETCH(uint, fore);
    QFETCH(uint, back);
    QFETCH(double, ratio);
    QFETCH(QString, text);
    QFETCH(ContrastLevel, level);
    QFETCH(bool, linkStandsOut);

    const double actual = contrastRatio(web(fore), web(back));
    QVERIFY2(std::abs(actual - ratio) < 1e-4, QByteArray::number(actual, 'g', 17).constData());
    QCOMPARE(QString::fromStdString(tinctor::ratioText(actual)), text);
    QCOMPARE(contrastLevel(actual), level);
    // Text on the background passes at AA and above; a link against the
    // text around it at 3:1.
    const Page asText = {web(back), web(fore), web(fore)};
    QCOMPARE(pairPasses(asText, PagePair::TextBackground, ReadableTarget::AA), level >= ContrastLevel::AA);
    const Page asLink = {web(back), web(back), web(fore)};
    QCOMPARE(pairPasses(asLink, PagePair::LinkText, ReadableTarget::AA), linkStandsOut);
}

void TestContrast::ratioText_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QString>("text");
    QTest::newRow("cut, not rounded") << 3.998 << QStringLiteral("3.99:1");
    QTest::newRow("4.5 exactly") << 4.5 << QStringLiteral("4.50:1");
    QTest::newRow("21 exactly") << 21.0 << QStringLiteral("21.00:1");
    QTest::newRow("1 exactly") << 1.0 << QStringLiteral("1.00:1");
    QTest::newRow("a ten-thousandth under 4.5") << 4.4999 << QStringLiteral("4.49:1");
    QTest::newRow("stored a hair under its decimal") << 1.15 << QStringLiteral("1.15:1");
    QTest::newRow("a hair under 21") << std::nextafter(21.0, 0.0) << QStringLiteral("21.00:1");
    // Within the tolerance for a decimal stored short, yet under a threshold:
    // they fail it, so they must not read as reaching it.
    QTest::newRow("a hair under 3") << std::nextafter(3.0, 0.0) << QStringLiteral("2.99:1");
    QTest::newRow("a hair under 4.5") << std::nextafter(4.5, 0.0) << QStringLiteral("4.49:1");
    QTest::newRow("a hair under 7") << std::nextafter(7.0, 0.0) << QStringLiteral("6.99:1");
}

void TestContrast::ratioText()
{
    QFETCH(double, ratio);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(tinctor::ratioText(ratio)), text);
}

void TestContrast::pairRatiosPairEachColourWithItsOwnPartner()
{
    // Three different ratios, so that any pair taken for another shows.
    const Page page = {web(0xFFFFFF), web(0x000000), web(0xFF0000)};
    QVERIFY(std::abs(pairRatio(page, PagePair::TextBackground) - 21.0) < 1e-9);
    QVERIFY(std::abs(pairRatio(page, PagePair::LinkBackground) - 3.9985) < 1e-4);
    QVERIFY(std::abs(pairRatio(page, PagePair::LinkText) - 5.252) < 1e-9);
}

void TestContrast::luminancesAtRatioUndoTheRatio()
{
    // Each pair's own ratio, asked of one colour, gives back the other's
    // luminance on its side.
    for (const auto& [fore, back] : {std::pair{0x9A6C5Au, 0xFFFFFFu}, std::pair{0xFF0000u, 0x000000u},
                                     std::pair{0x3E2217u, 0x898CB8u}}) {
        const double foreLuminance = relativeLuminance(web(fore));
        const double backLuminance = relativeLuminance(web(back));
        const RatioLuminances at = luminancesAtRatio(backLuminance, contrastRatio(web(fore), web(back)));
        QVERIFY(std::abs((foreLuminance < backLuminance ? at.darker : at.lighter) - foreLuminance) < 1e-12);
    }
    // A link 3:1 from black text needs a luminance of at least 0.1.
    QVERIFY(std::abs(luminancesAtRatio(0, 3).lighter - 0.1) < 1e-15);
}

QTEST_APPLESS_MAIN(TestContrast)
#include "tst_contrast.moc"
