// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
// The nearest readable colour of a slot: the answers users see, the
// constraint named when a side has none, and agreement with the slow walk
// over every point.

#include "color/contrast.h"
#include "color/readable.h"
#include "readable_oracle.h"
#include "tests/support/web_code.h"

#include <QTest>

using namespace tinctor;

namespace {

// "#EE0000 4.53:1 link/background", or "none: link/background".
QString describe(const ReadableAnswer& answer)
{
    const QString constraint = QLatin1String(pairName(answer.pair).data());
    if (!answer.color)
        return QStringLiteral("none: ") + constraint;
    return webCode(*answer.color) + QLatin1Char(' ') + QString::fromStdString(ratioText(answer.ratio)) +
           QLatin1Char(' ') + constraint;
}

QString describe(std::optional<ReadableSide> side)
{
    if (!side)
        return QStringLiteral("neither");
    return *side == ReadableSide::Darker ? QStringLiteral("darker") : QStringLiteral("lighter");
}

void addPageColumns()
{
    QTest::addColumn<uint>("back");
    QTest::addColumn<uint>("text");
    QTest::addColumn<uint>("link");
    QTest::addColumn<int>("slot");
    QTest::addColumn<bool>("aaa");
}

} // namespace

class TestReadable : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void answers_data();
    void answers();
    void passingColorGetsNoAnswer();
    void greyWalkStaysGrey();
    void agreesWithTheWalkOverEveryPoint_data();
    void agreesWithTheWalkOverEveryPoint();
};

void TestReadable::answers_data()
{
    addPageColumns();
    QTest::addColumn<QString>("darker");
    QTest::addColumn<QString>("lighter");
    QTest::addColumn<QString>("nearer");

    QTest::newRow("red link on white: darker only, nothing lighter than red is dark enough")
        << 0xFFFFFFu << 0x000000u << 0xFF0000u << 3 << false
        << QStringLiteral("#EE0000 4.53:1 link/background") << QStringLiteral("none: link/background")
        << QStringLiteral("darker");
    QTest::newRow("grey text under a red link stays grey")
        << 0xFFFFFFu << 0x777777u << 0xFF0000u << 2 << false << QStringLiteral("#363636 3.02:1 link/text")
        << QStringLiteral("none: text/background") << QStringLiteral("darker");
    QTest::newRow("blue link on white: lighter only, nothing darker stands out from black text")
        << 0xFFFFFFu << 0x000000u << 0x0000FFu << 3 << false << QStringLiteral("none: link/text")
        << QStringLiteral("#0038FF 3.00:1 link/text") << QStringLiteral("lighter");
    QTest::newRow("grey text on black under yellow links: lighter only")
        << 0x000000u << 0x333333u << 0xFFFF00u << 2 << false << QStringLiteral("none: text/background")
        << QStringLiteral("#757575 4.55:1 text/background") << QStringLiteral("lighter");
    QTest::newRow("white background under black text and a red link: neither")
        << 0xFFFFFFu << 0x000000u << 0xFF0000u << 1 << false << QStringLiteral("none: text/background")
        << QStringLiteral("none: link/background") << QStringLiteral("neither");
    QTest::newRow("red link at AAA: the band between the thresholds is empty")
        << 0xFFFFFFu << 0x000000u << 0xFF0000u << 3 << true << QStringLiteral("none: link/text")
        << QStringLiteral("none: link/background") << QStringLiteral("neither");
    QTest::newRow("text on a middle grey: both sides, white the nearer")
        << 0x767676u << 0x808080u << 0x767676u << 2 << false
        << QStringLiteral("#040404 4.51:1 text/background")
        << QStringLiteral("#FEFEFE 4.50:1 text/background") << QStringLiteral("lighter");
}

void TestReadable::answers()
{
    QFETCH(uint, back);
    QFETCH(uint, text);
    QFETCH(uint, link);
    QFETCH(int, slot);
    QFETCH(bool, aaa);
    QFETCH(QString, darker);
    QFETCH(QString, lighter);
    QFETCH(QString, nearer);

    const Page page = {web(back), web(text), web(link)};
    const ReadableSuggestion suggestion =
        readableSuggestion(page, slot, aaa ? ReadableTarget::AAA : ReadableTarget::AA);
    QVERIFY(!suggestion.alreadyPasses);
    QCOMPARE(describe(suggestion.darker), darker);
    QCOMPARE(describe(suggestion.lighter), lighter);
    QCOMPARE(describe(suggestion.nearer), nearer);
}

void TestReadable::passingColorGetsNoAnswer()
{
    const Page page = {web(0xFFFFFF), web(0x000000), web(0xFF0000)};
    const ReadableSuggestion suggestion = readableSuggestion(page, 2, ReadableTarget::AAA);
    QVERIFY(suggestion.alreadyPasses);
    QVERIFY(!suggestion.darker.color && !suggestion.lighter.color && !suggestion.nearer);
    // #767676 reaches 4.54:1 on white, #777777 only 4.47:1: the first text
    // passes, with white links 4.54:1 from it, and gets no answer.
    const Page grey = {web(0xFFFFFF), web(0x767676), web(0xFFFFFF)};
    QCOMPARE(QString::fromStdString(ratioText(pairRatio(grey, PagePair::TextBackground))),
             QStringLiteral("4.54:1"));
    QVERIFY(slotPasses(grey, 2, ReadableTarget::AA));
    QVERIFY(readableSuggestion(grey, 2, ReadableTarget::AA).alreadyPasses);
    const Page lighter = grey.withSlot(2, web(0x777777));
    QCOMPARE(QString::fromStdString(ratioText(pairRatio(lighter, PagePair::TextBackground))),
             QStringLiteral("4.47:1"));
    QVERIFY(!slotPasses(lighter, 2, ReadableTarget::AA));
    QVERIFY(!readableSuggestion(lighter, 2, ReadableTarget::AA).alreadyPasses);
}

void TestReadable::greyWalkStaysGrey()
{
    // A hair of chroma, as the matrices leave on a grey, must not tint it.
    for (const uint grey : {0x010101u, 0x777777u, 0xFEFEFEu}) {
        const OkLch start = okLch(web(grey));
        for (double L = 0; L <= 1; L += 0.001) {
            const Color color = hueKeptColor(start, L);
            if (color.r != color.g || color.g != color.b)
                QFAIL(qPrintable(webCode(color)));
        }
    }
}

void TestReadable::agreesWithTheWalkOverEveryPoint_data()
{
    addPageColumns();
    QTest::newRow("red link, AA") << 0xFFFFFFu << 0x000000u << 0xFF0000u << 3 << false;
    QTest::newRow("blue link, AA: chroma cut along the lower edge")
        << 0xFFFFFFu << 0x000000u << 0x0000FFu << 3 << false;
    QTest::newRow("grey text under a red link") << 0xFFFFFFu << 0x777777u << 0xFF0000u << 2 << false;
    QTest::newRow("text on a middle grey, both sides") << 0x767676u << 0x808080u << 0x767676u << 2 << false;
    QTest::newRow("yellow link on white, AAA: up the upper edge")
        << 0xFFFFFFu << 0x202020u << 0xFFEE00u << 3 << true;
    QTest::newRow("dark navy background under dark text: near black, where steps are long in L")
        << 0x101030u << 0x202020u << 0x3030A0u << 1 << false;
    QTest::newRow("saturated green text on a pale background")
        << 0xF0F0E0u << 0x00C000u << 0x0000C0u << 2 << false;
    QTest::newRow("magenta link on a dark background, AAA")
        << 0x1A1A1Au << 0xDDDDDDu << 0xB000B0u << 3 << true;
}

void TestReadable::agreesWithTheWalkOverEveryPoint()
{
    QFETCH(uint, back);
    QFETCH(uint, text);
    QFETCH(uint, link);
    QFETCH(int, slot);
    QFETCH(bool, aaa);

    const Page page = {web(back), web(text), web(link)};
    const ReadableTarget target = aaa ? ReadableTarget::AAA : ReadableTarget::AA;
    const ReadableSuggestion suggestion = readableSuggestion(page, slot, target);
    QVERIFY(!suggestion.alreadyPasses);
    const QString darker = disagreement(page, slot, target, ReadableSide::Darker, suggestion.darker);
    QVERIFY2(darker.isEmpty(), qPrintable(darker));
    const QString lighter = disagreement(page, slot, target, ReadableSide::Lighter, suggestion.lighter);
    QVERIFY2(lighter.isEmpty(), qPrintable(lighter));
}

QTEST_APPLESS_MAIN(TestReadable)
#include "tst_readable.moc"
