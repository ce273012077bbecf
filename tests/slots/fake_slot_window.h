// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// A window made of plain values for the slot editor. Like the real code box,
// a write to a code box runs the editor's code-box routine before returning.

#include "color/start_colors.h"
#include "slots/slot_editor.h"
#include "slots/slot_window.h"

#include <array>
#include <string>

namespace tinctor {

// Everything a user could see of the three slots; index 0 is unused.
struct Displays {
    std::array<std::array<int, 3>, 4> sliders{};
    std::array<std::array<std::string, 3>, 4> valueTexts{};
    std::array<std::string, 4> codes{};
    std::array<CodeState, 4> codeStates{};
    std::array<std::array<Color, 3>, 4> componentSwatches{};
    std::array<Color, 4> slotSwatches{};
    Color sampleBack{};
    Color textSampleFore{};
    Color linkSampleFore{};

    friend bool operator==(const Displays&, const Displays&) = default;
};

class FakeSlotWindow : public SlotWindow {
public:
    // The sliders' first positions and the boxes' texts before start-up.
    FakeSlotWindow()
    {
        for (int slot = kFirstSlot; slot <= kLastSlot; ++slot) {
            const Color first = startColor(slot);
            shown.sliders[slot] = {first.r, first.g, first.b};
        }
        for (auto& texts : shown.valueTexts)
            texts.fill("255");
        shown.codes = {"", "FFFFFF", "FFFFFF", "000000"};
    }

    void attach(SlotEditor& editor) { m_editor = &editor; }

    // The user moves a slider.
    void scroll(int slot, Component c, int value)
    {
        shown.sliders[slot][index(c)] = value;
        m_editor->sliderScrolled(slot, c);
    }

    // The user types one character, deletes the last one, or pastes a text.
    void type(int slot, char c) { userEdit(slot, shown.codes[slot] + c); }
    void backspace(int slot) { userEdit(slot, shown.codes[slot].substr(0, shown.codes[slot].size() - 1)); }
    void userEdit(int slot, const std::string& text)
    {
        shown.codes[slot] = text;
        m_editor->codeChanged(slot);
    }

    int sliderValue(int slot, Component c) const override { return shown.sliders[slot][index(c)]; }
    void setSliderValue(int slot, Component c, int value) override { shown.sliders[slot][index(c)] = value; }
    void setValueText(int slot, Component c, const std::string& text) override
    {
        shown.valueTexts[slot][index(c)] = text;
    }
    std::string codeText(int slot) const override { return shown.codes[slot]; }
    void setCodeText(int slot, const std::string& text) override
    {
        ++codeWrites[slot];
        shown.codes[slot] = text;
        ++m_depth;
        maxCodeDepth = std::max(maxCodeDepth, m_depth);
        m_editor->codeChanged(slot);
        --m_depth;
    }
    void showCodeState(int slot, CodeState state) override { shown.codeStates[slot] = state; }
    void setComponentSwatch(int slot, Component c, Color color) override
    {
        shown.componentSwatches[slot][index(c)] = color;
    }
    // The swatch, and the preview a window paints from the page it shows.
    void slotColorShown(int slot, Color color) override
    {
        shown.slotSwatches[slot] = color;
        switch (slot) {
        case kBackSlot:
            ++sampleBackWrites;
            shown.sampleBack = color;
            break;
        case kTextSlot:
            shown.textSampleFore = color;
            break;
        case kLinkSlot:
            shown.linkSampleFore = color;
            break;
        }
    }

    Displays shown;
    std::array<int, 4> codeWrites{};
    int maxCodeDepth = 0;
    int sampleBackWrites = 0;

private:
    static std::size_t index(Component c) { return static_cast<std::size_t>(c); }

    SlotEditor* m_editor = nullptr;
    int m_depth = 0;
};

} // namespace tinctor
