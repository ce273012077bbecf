// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
// The page and its pairs: which slots each pair judges and how strictly,
// the rule that warns of links blending into the text for some readers,
// and the words that name slots, pairs and targets.

#include "color/oklab.h"
#include "color/page.h"
#include "tests/support/web_color.h"

#include <QTest>

using namespace tinctor;
using tinctor::check::web;

Q_DECLARE_METATYPE(tinctor::PagePair)
Q_DECLARE_METATYPE(tinctor::Vision)
Q_DECLARE_METATYPE(std::vector<tinctor::Vision>)

namespace {

QStringList names(const std::vector<Vision>& visions)
{
    QStringList list;
    for (const Vision vision : visions)
        list << QLatin1String(visionName(vision));
    return list;
}

} // namespace

class TestPage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void pairs_data();
    void pairs();
    void eachSlotTakesPartInTheTwoPairsThatNameIt();
    void thresholdsAreMetOnTheExactRatio();
    void linksBlendForSomeReaders_data();
    void linksBlendForSomeReaders();
    void wordsForSlotsAndTargets();
    void greysAreShownAtHueZero();
};

void TestPage::pairs_data()
{
    QTest::addColumn<PagePair>("pair");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<double>("aa");
    QTest::addColumn<double>("aaa");
    QTest::addColumn<QString>("name");
    QTest::newRow("text on the background")
        << PagePair::TextBackground << 2 << 1 << 4.5 << 7.0 << QStringLiteral("text/background");
    QTest::newRow("links on the background")
        << PagePair::LinkBackground << 3 << 1 << 4.5 << 7.0 << QStringLiteral("link/background");
    QTest::newRow("links against the text")
        << PagePair::LinkText << 3 << 2 << 3.0 << 3.0 << QStringLiteral("link/text");
}

void TestPage::pairs()
{
    QFETCH(PagePair, pair);
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(double, aa);
    QFETCH(double, aaa);
    QFETCH(QString, name);
    QCOMPARE(pairSlots(pair)[0], first);
    QCOMPARE(pairSlots(pair)[1], second);
    QCOMPARE(pairThreshold(pair, ReadableTarget::AA), aa);
    QCOMPARE(pairThreshold(pair, ReadableTarget::AAA), aaa);
    QCOMPARE(QLatin1String(pairName(pair).data()), name);
    QCOMPARE(pairedSlot(first, pair), second);
    QCOMPARE(pairedSlot(second, pair), first);
    // The ratio is that of the pair's own two colours, whatever the third.
    const Page page = Page{web(0x808080), web(0x808080), web(0x808080)}
                          .withSlot(first, web(0xFFFFFF))
                          .withSlot(second, web(0x000000));
    QCOMPARE(pairRatio(page, pair), 21.0);
}

void TestPage::eachSlotTakesPartInTheTwoPairsThatNameIt()
{
    for (int slot = kFirstSlot; slot <= kLastSlot; ++slot) {
        int count = 0;
        for (const PagePair pair : kPagePairs) {
            const auto slots = pairSlots(pair);
            const bool names = slots[0] == slot || slots[1] == slot;
            const auto pairs = slotPairs(slot);
            QCOMPARE(pairs[0] == pair || pairs[1] == pair, names);
            count += names;
        }
        QCOMPARE(count, 2);
    }
}

void TestPage::thresholdsAreMetOnTheExactRatio()
{
    // #767676 reaches 4.54:1 on white, #777777 only 4.47:1; black links
    // stand 3.04:1 from #5A5A5A text, and 2.998:1 from #595959, which fails.
    const Page page = {web(0xFFFFFF), web(0x767676), web(0x000000)};
    QVERIFY(pairPasses(page, PagePair::TextBackground, ReadableTarget::AA));
    QVERIFY(!pairPasses(page, PagePair::TextBackground, ReadableTarget::AAA));
    QVERIFY(
        !pairPasses(page.withSlot(kTextSlot, web(0x777777)), PagePair::TextBackground, ReadableTarget::AA));
    const Page darker = {web(0xFFFFFF), web(0x5A5A5A), web(0x000000)};
    QVERIFY(pairPasses(darker, PagePair::LinkText, ReadableTarget::AAA));
    const Page blending = darker.withSlot(kTextSlot, web(0x595959));
    QVERIFY(std::abs(pairRatio(blending, PagePair::LinkText) - 2.998) < 1e-3);
    QVERIFY(!pairPasses(blending, PagePair::LinkText, ReadableTarget::AA));
    // A slot passes when both its pairs do; the background takes no part
    // in link/text.
    QVERIFY(!slotPasses(blending, kTextSlot, ReadableTarget::AA));
    QVERIFY(!slotPasses(blending, kLinkSlot, ReadableTarget::AA));
    QVERIFY(slotPasses(blending, kBackSlot, ReadableTarget::AA));
    QVERIFY(slotPasses(darker, kTextSlot, ReadableTarget::AA) && pagePasses(darker, ReadableTarget::AA));
}

void TestPage::linksBlendForSomeReaders_data()
{
    QTest::addColumn<uint>("back");
    QTest::addColumn<uint>("text");
    QTest::addColumn<uint>("link");
    QTest::addColumn<QStringList>("blending");
    QTest::newRow("red links in black text stand out for everyone")
        << 0xFFFFFFu << 0x000000u << 0xFF0000u << QStringList();
    QTest::newRow("blue links in dark red text blend for deuteranopia")
        << 0xFFFFFFu << 0x660000u << 0x0088DDu << QStringList{QStringLiteral("Deuteranopia")};
    QTest::newRow("links that blend for typical eyes carry no warning")
        << 0xFFFFFFu << 0x777777u << 0x0000EEu << QStringList();
}

void TestPage::linksBlendForSomeReaders()
{
    QFETCH(uint, back);
    QFETCH(uint, text);
    QFETCH(uint, link);
    QFETCH(QStringList, blending);
    QCOMPARE(names(visionsWhereLinksBlend({web(back), web(text), web(link)})), blending);
}

void TestPage::wordsForSlotsAndTargets()
{
    QCOMPARE(QLatin1String(slotName(kBackSlot).data()), QLatin1String("Back"));
    QCOMPARE(QLatin1String(slotName(kTextSlot).data()), QLatin1String("Text"));
    QCOMPARE(QLatin1String(slotName(kLinkSlot).data()), QLatin1String("Link"));
    QVERIFY(slotName(0).empty() && slotName(4).empty());
    QCOMPARE(QLatin1String(targetName(ReadableTarget::AA).data()), QLatin1String("AA"));
    QCOMPARE(QLatin1String(targetName(ReadableTarget::AAA).data()), QLatin1String("AAA"));
}

void TestPage::greysAreShownAtHueZero()
{
    // The matrices leave a hair of chroma on a grey, pointing anywhere.
    for (const uint grey : {0x000000u, 0x010101u, 0x777777u, 0xFFFFFFu}) {
        QVERIFY(isGrey(okLch(web(grey))));
        QCOMPARE(shownHue(okLch(web(grey))), 0.0);
    }
    const OkLch red = okLch(web(0xFF0000));
    QVERIFY(!isGrey(red));
    QCOMPARE(shownHue(red), red.h);
}

QTEST_APPLESS_MAIN(TestPage)
#include "tst_page.moc"
