// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// The snapshot of the window of plain values, for the slot invariant.

#include "slots/slot_editor.h"
#include "tests/slots/fake_slot_window.h"
#include "tests/support/slot_invariant.h"

namespace tinctor::check {

inline WindowSnapshot snapshotOf(const FakeSlotWindow& window, const SlotEditor& editor)
{
    const Displays& shown = window.shown;
    WindowSnapshot w;
    for (std::size_t slot = 1; slot <= 3; ++slot) {
        SlotSnapshot& s = w.slots[slot];
        s.sliders = shown.sliders[slot];
        s.valueTexts = shown.valueTexts[slot];
        s.componentSwatches = shown.componentSwatches[slot];
        s.slotSwatch = shown.slotSwatches[slot];
        s.code = shown.codes[slot];
        s.codeFlagged = shown.codeStates[slot] == CodeState::NotHex;
    }
    // The plain window has one page background under both samples.
    w.textSampleBack = shown.sampleBack;
    w.linkSampleBack = shown.sampleBack;
    w.textSampleFore = shown.textSampleFore;
    w.linkSampleFore = shown.linkSampleFore;
    w.syncCode = editor.syncCode();
    return w;
}

} // namespace tinctor::check
