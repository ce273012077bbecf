// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
// The slot invariant itself: it passes the window as the editor leaves it
// and each text the code box may rightly hold, and names every kind of
// display that falls out of step. The fuzzer and the random-event test are
// only as good as this check.

#include "slots/slot_editor.h"
#include "tests/slots/fake_slot_window.h"
#include "tests/support/fake_window_snapshot.h"
#include "tests/support/slot_invariant.h"

#include <QTest>

#include <functional>

using namespace tinctor;
using check::WindowSnapshot;

using Change = std::function<void(WindowSnapshot&)>;
Q_DECLARE_METATYPE(Change)

class TestSlotInvariant : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void judgesSnapshot_data();
    void judgesSnapshot();
};

void TestSlotInvariant::judgesSnapshot_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<QString>("violation"); // a part of the words; empty when all is well

    const auto code = [](int slot, std::string text, bool flagged = false) {
        return Change([=](WindowSnapshot& w) {
            w.slots[std::size_t(slot)].code = text;
            w.slots[std::size_t(slot)].codeFlagged = flagged;
        });
    };
    // Slot 3 starts red: FF0000.
    QTest::newRow("as started") << Change([](WindowSnapshot&) {}) << QString();
    QTest::newRow("own code in lower case") << code(3, "ff0000") << QString();
    QTest::newRow("unfinished code") << code(3, "ff00") << QString();
    QTest::newRow("six cyrillic letters, flagged") << code(3, "ффффф\xd1\x84", true) << QString();
    QTest::newRow("six cyrillic letters, not flagged")
        << code(3, "ффффф\xd1\x84") << QStringLiteral("not flagged");
    QTest::newRow("unfinished code, flagged") << code(3, "ff00", true) << QStringLiteral("unfinished");
    QTest::newRow("own code, flagged") << code(3, "FF0000", true) << QStringLiteral("own code");
    QTest::newRow("another colour's code") << code(3, "FF0001") << QStringLiteral("sliders make FF0000");
    QTest::newRow("seven characters") << code(3, "FF00001") << QStringLiteral("more than six");
    QTest::newRow("slider out of range") << Change([](WindowSnapshot& w) { w.slots[1].sliders[0] = 256; })
                                         << QStringLiteral("outside 0 to 255");
    QTest::newRow("value box behind its slider")
        << Change([](WindowSnapshot& w) { w.slots[2].valueTexts[1] = "1"; }) << QStringLiteral("value box G");
    QTest::newRow("component swatch in another part") << Change([](WindowSnapshot& w) {
        w.slots[3].componentSwatches[0] = {0, 255, 0};
    }) << QStringLiteral("swatch R");
    QTest::newRow("slot swatch behind")
        << Change([](WindowSnapshot& w) { w.slots[1].slotSwatch = {}; }) << QStringLiteral("slot swatch");
    QTest::newRow("link sample's background behind")
        << Change([](WindowSnapshot& w) { w.linkSampleBack = {}; })
        << QStringLiteral("link sample's background");
    QTest::newRow("text colour behind") << Change([](WindowSnapshot& w) {
        w.textSampleFore = {1, 1, 1};
    }) << QStringLiteral("text sample's text colour");
    // Red links seen by a reader with deuteranopia are olive.
    QTest::newRow("deuteranopia, real red link")
        << Change([](WindowSnapshot& w) { w.vision = Vision::Deuteranopia; })
        << QStringLiteral("link sample's text colour is (255,0,0)");
    QTest::newRow("deuteranopia, simulated link") << Change([](WindowSnapshot& w) {
        w.vision = Vision::Deuteranopia;
        w.linkSampleFore = simulate({255, 0, 0}, Vision::Deuteranopia);
    }) << QString();
    QTest::newRow("SyncCode left false")
        << Change([](WindowSnapshot& w) { w.syncCode = false; }) << QStringLiteral("SyncCode");
}

void TestSlotInvariant::judgesSnapshot()
{
    QFETCH(Change, change);
    QFETCH(QString, violation);

    FakeSlotWindow window;
    SlotEditor editor(window);
    window.attach(editor);
    editor.startUp();
    WindowSnapshot w = check::snapshotOf(window, editor);
    change(w);

    const auto found = check::firstViolation(w);
    if (violation.isEmpty()) {
        QVERIFY2(!found, found ? found->c_str() : "");
    } else {
        QVERIFY(found);
        QVERIFY2(QString::fromStdString(*found).contains(violation), found->c_str());
    }
}

QTEST_APPLESS_MAIN(TestSlotInvariant)
#include "tst_slot_invariant.moc"
