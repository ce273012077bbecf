// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
// The dark page made from a light one: a dark, nearly grey background and
// a light, nearly grey text in the light page's hues, and a link of the
// light link's hue and chroma that reads on the new page.

#include "color/dark_page.h"
#include "color/readable.h"
#include "tests/support/web_code.h"

#include <QTest>

#include <cmath>

using namespace tinctor;

namespace {

// Half an 8-bit step of each component moves a colour this far in OKLab at
// most, at the lightnesses the dark page uses.
constexpr double kRoundingReach = 0.006;

double distance(OkLab a, OkLab b)
{
    return std::hypot(a.L - b.L, a.a - b.a, a.b - b.b);
}

// How far the colour lies from the exact point of `start`'s hue at its
// lightness with at most the given chroma: within rounding when the colour
// is that point made 8-bit.
double offTone(Color color, OkLch start, double lightness, double mostChroma)
{
    start.C = std::min(start.C, mostChroma);
    return distance(okLab(color), okLabFromOkLch(hueKeptPoint(start, lightness)));
}

bool isGreyColor(Color color)
{
    return color.r == color.g && color.g == color.b;
}

} // namespace

class TestDarkPage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void keepsHuesAndReadsAtAA_data();
    void keepsHuesAndReadsAtAA();
};

void TestDarkPage::keepsHuesAndReadsAtAA_data()
{
    QTest::addColumn<quint32>("back");
    QTest::addColumn<quint32>("text");
    QTest::addColumn<quint32>("link");
    QTest::addColumn<bool>("linkKept");

    QTest::newRow("start colours: red already reads, kept") << 0xFFFFFFu << 0x000000u << 0xFF0000u << true;
    QTest::newRow("greys throughout") << 0xFFFFFFu << 0x333333u << 0x777777u << false;
    QTest::newRow("browser blue link") << 0xFFFFFFu << 0x000000u << 0x0000EEu << false;
    QTest::newRow("saturated lime link, lighter than it may be")
        << 0xFFFFFFu << 0x000000u << 0x00FF00u << false;
    QTest::newRow("saturated yellow link") << 0x000080u << 0xFFFF00u << 0xFFFF00u << false;
    QTest::newRow("cream page, brown text: chroma capped") << 0xFFF3D6u << 0x5C3A1Eu << 0x0B7A75u << false;
    QTest::newRow("vivid magenta background") << 0xFF00FFu << 0x00FF00u << 0x000080u << false;
    QTest::newRow("already dark page") << 0x101010u << 0xEEEEEEu << 0x8AB4F8u << false;
}

void TestDarkPage::keepsHuesAndReadsAtAA()
{
    QFETCH(quint32, back);
    QFETCH(quint32, text);
    QFETCH(quint32, link);
    QFETCH(bool, linkKept);
    const Page light{web(back), web(text), web(link)};
    const Page dark = darkPageFrom(light);

    QVERIFY2(offTone(dark.background, okLch(light.background), kDarkBackgroundLightness, kDarkMostChroma) <=
                 kRoundingReach,
             qPrintable(webCode(dark.background)));
    QVERIFY2(offTone(dark.text, okLch(light.text), kDarkTextLightness, kDarkMostChroma) <= kRoundingReach,
             qPrintable(webCode(dark.text)));
    QCOMPARE(isGreyColor(dark.background), isGreyColor(light.background));
    QCOMPARE(isGreyColor(dark.text), isGreyColor(light.text));

    // The link is a point of its own hue-kept walk, and reads both on the
    // background and against the text.
    const OkLch lightLink = okLch(light.link);
    QVERIFY2(offTone(dark.link, lightLink, okLch(dark.link).L, lightLink.C) <= kRoundingReach,
             qPrintable(webCode(dark.link)));
    QCOMPARE(isGreyColor(dark.link), isGreyColor(light.link));
    QVERIFY2(pagePasses(dark, ReadableTarget::AA), qPrintable(webCode(dark.link)));
    QCOMPARE(dark.link == light.link, linkKept);
    // Where it had to move, it moved no further than the nearer answer.
    if (!linkKept) {
        const ReadableSuggestion own =
            readableSuggestion(dark.withSlot(kLinkSlot, light.link), kLinkSlot, ReadableTarget::AA);
        QVERIFY(own.nearer);
        QCOMPARE(webCode(dark.link),
                 webCode(*(*own.nearer == ReadableSide::Darker ? own.darker : own.lighter).color));
    }
}

QTEST_GUILESS_MAIN(TestDarkPage)
#include "tst_dark_page.moc"
