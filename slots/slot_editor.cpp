// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "slots/slot_editor.h"

#include "color/color_code.h"
#include "color/utf8.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tinctor {

namespace {

constexpr std::array<Component, 3> kComponents = {Component::R, Component::G, Component::B};

Color componentAlone(Component component, std::uint8_t value)
{
    switch (component) {
    case Component::R:
        return {value, 0, 0};
    case Component::G:
        return {0, value, 0};
    case Component::B:
        return {0, 0, value};
    }
    return {};
}

} // namespace

void SlotEditor::startUp()
{
    SyncCode = true;
    for (int slot = kFirstSlot; slot <= kLastSlot; ++slot)
        showSlot(slot);
}

void SlotEditor::setSlotColor(int slot, Color color)
{
    if (!isSlot(slot))
        return;
    m_window.setSliderValue(slot, Component::R, color.r);
    m_window.setSliderValue(slot, Component::G, color.g);
    m_window.setSliderValue(slot, Component::B, color.b);
    SyncCode = true;
    showSlot(slot);
}

void SlotEditor::showSlot(int slot)
{
    for (Component c : kComponents)
        sliderScrolled(slot, c);
}

void SlotEditor::sliderScrolled(int slot, Component c)
{
    if (!isSlot(slot))
        return;
    m_window.setValueText(slot, c, std::to_string(component(slot, c)));
    ShowColor(slot);
    const auto value = static_cast<std::uint8_t>(component(slot, c));
    m_window.setComponentSwatch(slot, c, componentAlone(c, value));
    SyncCode = true;
}

void SlotEditor::codeChanged(int slot)
{
    if (!isSlot(slot))
        return;
    const std::string text = m_window.codeText(slot);
    // Characters, not bytes: a pasted "ёёё" is three characters long.
    if (characterCount(text) != 6) {
        m_window.showCodeState(slot, CodeState::Incomplete);
        return;
    }
    // The whole code is checked before any slider moves, so a pasted code
    // that is not hexadecimal leaves the slot exactly as it was.
    const auto color = parseColorCode(text);
    if (!color) {
        m_window.showCodeState(slot, CodeState::NotHex);
        return;
    }
    m_window.showCodeState(slot, CodeState::Valid);

    const std::array<std::uint8_t, 3> values = {color->r, color->g, color->b};
    for (std::size_t k = 0; k < kComponents.size(); ++k) {
        m_window.setSliderValue(slot, kComponents[k], values[k]);
        SyncCode = false;
        sliderScrolled(slot, kComponents[k]);
    }
}

void SlotEditor::ShowColor(int slot)
{
    ShowCode(slot);
    m_window.slotColorShown(slot, slotColor(slot));
}

void SlotEditor::ShowCode(int slot)
{
    // Written only outside a typed code's own pass: the write re-enters
    // codeChanged, which sets the sliders to the values they already hold.
    if (SyncCode)
        m_window.setCodeText(slot, colorCode(slotColor(slot)));
}

Page SlotEditor::page() const
{
    return {slotColor(kBackSlot), slotColor(kTextSlot), slotColor(kLinkSlot)};
}

Color SlotEditor::slotColor(int slot) const
{
    return {static_cast<std::uint8_t>(component(slot, Component::R)),
            static_cast<std::uint8_t>(component(slot, Component::G)),
            static_cast<std::uint8_t>(component(slot, Component::B))};
}

int SlotEditor::component(int slot, Component c) const
{
    return std::clamp(m_window.sliderValue(slot, c), 0, 255);
}

} // namespace tinctor
