// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// Keeps every display of the three colour slots in step with the sliders,
// and sets a slot's sliders from a six-digit code typed into its code box.
// The sliders are the only colour state: everything else is derived from
// them and never read back. It does not filter keystrokes (see color_code.h)
// and it owns no control: the window hands them over as a SlotWindow.

#include "slots/slot_window.h"

namespace tinctor {

class SlotEditor {
public:
    explicit SlotEditor(SlotWindow& window) : m_window(window) {}

    // Derives every display of the three slots from the sliders' positions.
    void startUp();

    // The user moved a slider of a slot.
    void sliderScrolled(int slot, Component component);

    // A slot's code box changed, by typing, pasting or a write of our own.
    void codeChanged(int slot);

    // The one way to give a slot a colour from outside its own controls (a
    // paste, a pick, a suggestion, an undo): the sliders move there and
    // every display follows, exactly as after a slider move. Records
    // nothing for undo; an index that is no slot changes nothing.
    void setSlotColor(int slot, Color color);

    // True between events; false only while a typed code moves the sliders,
    // so that the code box keeps the text exactly as the user typed it.
    bool syncCode() const { return SyncCode; }

    // The colour of slot 1, 2 or 3 as its sliders stand.
    Color slotColor(int slot) const;

    // The page as the sliders hold it.
    Page page() const;

private:
    void showSlot(int slot);
    void ShowColor(int slot);
    void ShowCode(int slot);
    int component(int slot, Component component) const;

    SlotWindow& m_window;
    bool SyncCode = true;
};

} // namespace tinctor
