// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
// The readable-colour search against the slow walk over every point, for a
// seeded batch of random pages, slots and targets. Slow: run apart.

#include "color/readable.h"
#include "readable_oracle.h"

#include <QTest>

#include <random>

using namespace tinctor;

class TestReadableRandom : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void agreesWithTheWalkOverEveryPoint();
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

QTEST_APPLESS_MAIN(TestReadableRandom)
#include "tst_readable_random.moc"
