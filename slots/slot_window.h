// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// What the slot editor needs of the main window, and nothing more, so that
// the editor runs and is tested without any window at all.

#include "color/color.h"
#include "color/page.h"

#include <string>

namespace tinctor {

enum class Component { R, G, B };

// What a code box holds, as far as the editor can tell.
enum class CodeState {
    Incomplete, // fewer than six characters: the user is still typing
    Valid,      // six hexadecimal digits
    NotHex,     // six characters, some of them no hexadecimal digit
};

class SlotWindow {
public:
    virtual ~SlotWindow() = default;

    // Slider positions, 0 to 255. Setting one raises no scroll.
    virtual int sliderValue(int slot, Component component) const = 0;
    virtual void setSliderValue(int slot, Component component, int value) = 0;

    virtual void setValueText(int slot, Component component, const std::string& text) = 0;

    // Code box text in UTF-8. Setting a new text must run
    // SlotEditor::codeChanged for that slot before it returns, as a typed
    // change does.
    virtual std::string codeText(int slot) const = 0;
    virtual void setCodeText(int slot, const std::string& text) = 0;
    virtual void showCodeState(int slot, CodeState state) = 0;

    virtual void setComponentSwatch(int slot, Component component, Color color) = 0;
    // The slot's colour, as its sliders now stand, is to be shown: its
    // swatch and the page the preview and the other views show. Called
    // after every move of its sliders, whether or not the colour changed.
    virtual void slotColorShown(int slot, Color color) = 0;
};

} // namespace tinctor
