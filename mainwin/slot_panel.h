// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// One slot's slider panel, Frame(i): the R, G and B sliders, each with its
// heading, its component swatch and its value box. It only holds the
// controls; the main window wires them to the editor.

#include "slots/slot_window.h"

#include <QGroupBox>

#include <array>

class QLineEdit;

namespace platform {
class Shape;
class Slider;
} // namespace platform

class SlotPanel : public QGroupBox {
    Q_OBJECT

public:
    SlotPanel(int slot, const QString& caption, QWidget* parent);

    platform::Slider* slider(tinctor::Component c) const { return m_sliders[index(c)]; }
    const std::array<platform::Slider*, 3>& sliders() const { return m_sliders; }
    platform::Shape* swatch(tinctor::Component c) const { return m_swatches[index(c)]; }
    QLineEdit* valueBox(tinctor::Component c) const { return m_valueBoxes[index(c)]; }

private:
    static std::size_t index(tinctor::Component c) { return static_cast<std::size_t>(c); }

    std::array<platform::Slider*, 3> m_sliders{};
    std::array<platform::Shape*, 3> m_swatches{};
    std::array<QLineEdit*, 3> m_valueBoxes{};
};
