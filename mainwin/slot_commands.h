// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// What a command of the menus (Edit, Pick from Screen, Readable Colors)
// needs of the main window, and nothing more: the slot it acts on, the one
// door through which it sets a colour, and the balloon that tells the user
// why nothing changed.

#include "color/color.h"

class QString;

class SlotCommands {
public:
    virtual ~SlotCommands() = default;

    // The slot a command acts on: that of the code box with the keyboard
    // focus, otherwise that of the panel shown.
    virtual int commandSlot() const = 0;

    // Gives a slot a colour by a command (a paste, a pick, a suggestion):
    // each is one step to undo. An index that is no slot changes nothing.
    virtual void applySlotColor(int slot, tinctor::Color color) = 0;

    // A short message about a command on a slot, such as a refused paste,
    // shown for a few seconds in a balloon under the slot's code box.
    virtual void showSlotMessage(int slot, const QString& message) = 0;

protected:
    SlotCommands() = default;
    SlotCommands(const SlotCommands&) = default;
    SlotCommands& operator=(const SlotCommands&) = default;
};
