// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
// Readable for every reader: the weakest vision of a pair, the answers
// users see, and agreement with a walk over every point under every vision
// with arithmetic of its own, over hand-picked pages.

#include "color/contrast.h"
#include "color/readable.h"
#include "color/start_colors.h"
#include "every_reader_oracle.h"
#include "tests/support/web_code.h"

#include <QTest>

using namespace tinctor;

Q_DECLARE_METATYPE(tinctor::PagePair)
Q_DECLARE_METATYPE(tinctor::Vision)

namespace {

// "#C80000 4.61:1 link/background deuteranopia", or "none: link/text".
QString describe(const ReadableAnswer& answer)
{
    const QString constraint = QLatin1String(pairName(answer.pair).data());
    if (!answer.color)
        return QStringLiteral("none: ") + constraint;
    return webCode(*answer.color) + QLatin1Char(' ') + QString::fromStdString(ratioText(answer.ratio)) +
           QLatin1Char(' ') + constraint + QLatin1Char(' ') +
           QString::fromLatin1(visionName(answer.vision)).toLower();
}

} // namespace

class TestReadableEvery : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void weakestVision_data();
    void weakestVision();
    void achromatopsiaIsJudgedOnItsRoundedGrey();
    void answers_data();
    void answers();
    void typicalReadersKeepTheirAnswers();
    void agreesWithTheWalkOverEveryPoint_data();
    void agreesWithTheWalkOverEveryPoint();
};

void TestReadableEvery::weakestVision_data()
{
    QTest::addColumn<uint>("back");
    QTest::addColumn<uint>("text");
    QTest::addColumn<uint>("link");
    QTest::addColumn<PagePair>("pair");
    QTest::addColumn<Vision>("weakest");
    QTest::addColumn<QString>("ratio");
    QTest::addColumn<bool>("passes");

    // Rounding the grey to a byte makes achromatopsia's ratio differ from
    // the typical 4.50:1.
    QTest::newRow("#006699 against #200000: deuteranopia blends the links")
        << 0xFFFFFFu << 0x200000u << 0x006699u << PagePair::LinkText << Vision::Deuteranopia
        << QStringLiteral("2.89:1") << false;
    QTest::newRow("black on white: equal under every vision, the first is typical")
        << 0xFFFFFFu << 0x000000u << 0xFF0000u << PagePair::TextBackground << Vision::Typical
        << QStringLiteral("21.00:1") << true;
}

void TestReadableEvery::weakestVision()
{
    QFETCH(uint, back);
    QFETCH(uint, text);
    QFETCH(uint, link);
    QFETCH(PagePair, pair);
    QFETCH(Vision, weakest);
    QFETCH(QString, ratio);
    QFETCH(bool, passes);

    const Page page = {web(back), web(text), web(link)};
    const VisionRatio found = weakestRatio(page, pair, Readers::Every);
    QCOMPARE(found.vision, weakest);
    QCOMPARE(QString::fromStdString(ratioText(found.ratio)), ratio);
    QCOMPARE(pairPasses(page, pair, ReadableTarget::AA, Readers::Every), passes);
    QCOMPARE(weakestRatio(page, pair, Readers::Typical).vision, Vision::Typical);
    const auto ratios = ratiosUnderVisions(page, pair);
    QCOMPARE(ratios[0].ratio, pairRatio(page, pair));
    QCOMPARE(ratios[static_cast<std::size_t>(weakest)].ratio, found.ratio);
}

void TestReadableEvery::achromatopsiaIsJudgedOnItsRoundedGrey()
{
    // 4.50:1 for typical eyes; the grey rounded to a byte, 4.478:1.
    const Page page = {web(0xFFFFFF), web(0x000000), web(0x0072F0)};
    const auto ratios = ratiosUnderVisions(page, PagePair::LinkBackground);
    QCOMPARE(QString::fromStdString(ratioText(ratios[0].ratio)), QStringLiteral("4.50:1"));
    const VisionRatio achromatopsia = ratios[static_cast<std::size_t>(Vision::Achromatopsia)];
    QCOMPARE(achromatopsia.vision, Vision::Achromatopsia);
    QCOMPARE(QString::fromStdString(ratioText(achromatopsia.ratio)), QStringLiteral("4.47:1"));
    QVERIFY(pairPasses(page, PagePair::LinkBackground, ReadableTarget::AA));
    QVERIFY(!pairPasses(page, PagePair::LinkBackground, ReadableTarget::AA, Readers::Every));
}

void TestReadableEvery::answers_data()
{
    QTest::addColumn<uint>("back");
    QTest::addColumn<uint>("text");
    QTest::addColumn<uint>("link");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("darker");
    QTest::addColumn<QString>("lighter");

    // The links stand out from the text for typical eyes (3.16:1), so that
    // typical readers are given nothing.
    QTest::newRow("#006699 links on white under #200000 text: lighter only")
        << 0xFFFFFFu << 0x200000u << 0x006699u << 3 << QStringLiteral("none: link/text")
        << QStringLiteral("#06699C 3.03:1 link/text deuteranopia");
    // A red dark enough to read on white (4.5:1) is too dark to stand out
    // from black text (3:1) for a protanope, who sees red far darker than
    // typical eyes do; lighter reds fail on white for everyone.
    QTest::newRow("start colours, the link slot: neither side")
        << check::webNumber(kStartBackground) << check::webNumber(kStartText) << check::webNumber(kStartLink)
        << 3 << QStringLiteral("none: link/text") << QStringLiteral("none: link/background");
}

void TestReadableEvery::answers()
{
    QFETCH(uint, back);
    QFETCH(uint, text);
    QFETCH(uint, link);
    QFETCH(int, slot);
    QFETCH(QString, darker);
    QFETCH(QString, lighter);

    const Page page = {web(back), web(text), web(link)};
    const ReadableSuggestion suggestion = readableSuggestion(page, slot, ReadableTarget::AA, Readers::Every);
    QVERIFY(!suggestion.alreadyPasses);
    QCOMPARE(describe(suggestion.darker), darker);
    QCOMPARE(describe(suggestion.lighter), lighter);
}

void TestReadableEvery::typicalReadersKeepTheirAnswers()
{
    // The same page, asked for typical readers, passes as it is.
    const Page page = {web(0xFFFFFF), web(0x200000), web(0x006699)};
    QVERIFY(readableSuggestion(page, 3, ReadableTarget::AA).alreadyPasses);
    QVERIFY(readableSuggestion(page, 3, ReadableTarget::AA, Readers::Typical).alreadyPasses);
}

void TestReadableEvery::agreesWithTheWalkOverEveryPoint_data()
{
    QTest::addColumn<uint>("back");
    QTest::addColumn<uint>("text");
    QTest::addColumn<uint>("link");
    QTest::addColumn<int>("slot");
    QTest::addColumn<bool>("aaa");

    QTest::newRow("the links that blend for deuteranopes")
        << 0xFFFFFFu << 0x200000u << 0x006699u << 3 << false;
    QTest::newRow("the start colours' link") << 0xFFFFFFu << 0x000000u << 0xFF0000u << 3 << false;
    QTest::newRow("#0072F0 on white: achromatopsia alone fails")
        << 0xFFFFFFu << 0x000000u << 0x0072F0u << 3 << false;
    QTest::newRow("green links among red text: protanopia and deuteranopia")
        << 0xFFFFFFu << 0xC00000u << 0x008000u << 3 << false;
    QTest::newRow("blue links among green text on black: tritanopia")
        << 0x000000u << 0x20A040u << 0x4060FFu << 3 << false;
    QTest::newRow("red text among green links on black, AAA")
        << 0x000000u << 0xE00000u << 0x00B000u << 2 << true;
    QTest::newRow("a saturated background under grey text and teal links")
        << 0x3050E0u << 0xC0C0C0u << 0x00FFC0u << 1 << false;
    QTest::newRow("yellow links on white, AAA: up the upper edge")
        << 0xFFFFFFu << 0x202020u << 0xFFEE00u << 3 << true;
    QTest::newRow("grey text under a red link stays grey")
        << 0xFFFFFFu << 0x777777u << 0xFF0000u << 2 << false;
}

void TestReadableEvery::agreesWithTheWalkOverEveryPoint()
{
    QFETCH(uint, back);
    QFETCH(uint, text);
    QFETCH(uint, link);
    QFETCH(int, slot);
    QFETCH(bool, aaa);

    const Page page = {web(back), web(text), web(link)};
    const ReadableTarget target = aaa ? ReadableTarget::AAA : ReadableTarget::AA;
    const ReadableSuggestion suggestion = readableSuggestion(page, slot, target, Readers::Every);
    QVERIFY(!suggestion.alreadyPasses);
    for (const ReadableSide side : {ReadableSide::Darker, ReadableSide::Lighter}) {
        const QString problem = every_reader_oracle::disagreement(
            page, slot, target, side, side == ReadableSide::Darker ? suggestion.darker : suggestion.lighter);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }
}

QTEST_APPLESS_MAIN(TestReadableEvery)
#include "tst_readable_every.moc"
