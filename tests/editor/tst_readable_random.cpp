// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
// The readable-colour search against the slow walk over every point, for a
// seeded batch of random pages, slots and targets: for typical readers, and
// for every reader against a walk with arithmetic of its own, among them
// pages that sit near a threshold under one vision only. Slow: run apart.

#include "editor/readable.h"
#include "every_reader_oracle.h"
#include "readable_oracle.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <random>

using namespace tinctor;

class TestReadableRandom : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void agreesWithTheWalkOverEveryPoint();
    void everyReaderAgreesWithTheWalkOverEveryPoint();
};

void TestReadableRandom::agreesWithTheWalkOverEveryPoint()
{
    std::mt19937 random(20201);
    int compared = 0;
    while (compared < 250) {
        const Page page = {web(random() & 0xFFFFFF), web(random() & 0xFFFFFF), web(random() & 0xFFFFFF)};
        const int slot = 1 + static_cast<int>(random() % 3);
        const ReadableTarget target = random() % 2 ? ReadableTarget::AAA : ReadableTarget::AA;
        const ReadableSuggestion suggestion = readableSuggestion(page, slot, target);
        if (suggestion.alreadyPasses)
            continue;
        ++compared;
        for (const ReadableSide side : {ReadableSide::Darker, ReadableSide::Lighter}) {
            const QString problem =
                disagreement(page, slot, target, side,
                             side == ReadableSide::Darker ? suggestion.darker : suggestion.lighter);
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
        }
    }
}

namespace {

// The visions under which one of the page's pairs has a ratio within 3 % of
// its threshold.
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

void TestReadableRandom::everyReaderAgreesWithTheWalkOverEveryPoint()
{
    std::mt19937 random(20212);
    int compared = 0;
    int nearOneVision = 0;
    while (compared < 2000 || nearOneVision < 500) {
        const Page page = {web(random() & 0xFFFFFF), web(random() & 0xFFFFFF), web(random() & 0xFFFFFF)};
        const int slot = 1 + static_cast<int>(random() % 3);
        const ReadableTarget target = random() % 2 ? ReadableTarget::AAA : ReadableTarget::AA;
        const bool near = visionsNearAThreshold(page, target) == 1;
        // Once the plain pages are done, only those near a threshold under
        // one vision alone.
        if (compared >= 2000 && !near)
            continue;
        const ReadableSuggestion suggestion = readableSuggestion(page, slot, target, Readers::Every);
        QCOMPARE(suggestion.alreadyPasses,
                 every_reader_oracle::passesForEveryReader(page, slot, page.slot(slot), target));
        if (suggestion.alreadyPasses)
            continue;
        ++compared;
        nearOneVision += near;
        for (const ReadableSide side : {ReadableSide::Darker, ReadableSide::Lighter}) {
            const QString problem = every_reader_oracle::disagreement(
                page, slot, target, side, side == ReadableSide::Darker ? suggestion.darker : suggestion.lighter);
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
        }
    }
}

QTEST_APPLESS_MAIN(TestReadableRandom)
#include "tst_readable_random.moc"
