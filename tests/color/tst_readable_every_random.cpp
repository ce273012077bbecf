// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
// The readable-colour search for every reader against a walk over every
// point under every vision, with arithmetic of its own: a seeded batch of
// 2,000 random pages, slots and levels, then 500 more that sit near a
// threshold under one vision only. Slow: run apart.

#include "color/readable.h"
#include "every_reader_oracle.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <random>

using namespace tinctor;

namespace {

// How many visions see one of the page's pairs within 3 % of its threshold.
int visionsNearAThreshold(const Page& page, ReadableTarget target)
{
    int near = 0;
    for (const Vision vision : kVisions) {
        const Page seen = seenWith(page, vision);
        near += std::ranges::any_of(kPagePairs, [&](PagePair pair) {
            return std::abs(pairRatio(seen, pair) / pairThreshold(pair, target) - 1) < 0.03;
        });
    }
    return near;
}

} // namespace

class TestReadableEveryRandom : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void agreesWithTheWalkOverEveryPoint();
};

void TestReadableEveryRandom::agreesWithTheWalkOverEveryPoint()
{
    std::mt19937 random(20212);
    int compared = 0;
    int nearOneVision = 0;
    while (compared < 2000 || nearOneVision < 500) {
        const Page page = {web(random() & 0xFFFFFF), web(random() & 0xFFFFFF), web(random() & 0xFFFFFF)};
        const int slot = 1 + static_cast<int>(random() % 3);
        const ReadableTarget target = random() % 2 ? ReadableTarget::AAA : ReadableTarget::AA;
        const bool near = visionsNearAThreshold(page, target) == 1;
        if (compared >= 2000 && !near)
            continue;
        const ReadableSuggestion suggestion = readableSuggestion(page, slot, target, Readers::Every);
        QCOMPARE(suggestion.alreadyPasses,
                 every_reader_oracle::passesForEveryReader(page, slot, page.slot(slot), target));
        if (suggestion.alreadyPasses)
            continue;
        ++compared;
        nearOneVision += near ? 1 : 0;
        for (const ReadableSide side : {ReadableSide::Darker, ReadableSide::Lighter}) {
            const QString problem = every_reader_oracle::disagreement(
                page, slot, target, side,
                side == ReadableSide::Darker ? suggestion.darker : suggestion.lighter);
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
        }
    }
    qInfo("%d pages compared, %d of them near a threshold under one vision only", compared, nearOneVision);
}

QTEST_APPLESS_MAIN(TestReadableEveryRandom)
#include "tst_readable_every_random.moc"
