// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// The snapshot of the real main window, for the slot invariant: read off
// its controls, found once by their names.

#include "mainwin/main_window.h"
#include "mainwin/page_model.h"
#include "platform/shape.h"
#include "tests/support/find_control.h"
#include "tests/support/slot_invariant.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSlider>

#include <array>

namespace tinctor::check {

class FormProbe {
public:
    explicit FormProbe(const Form1& window) : m_window(window)
    {
        static constexpr const char* kSlotSwatches[] = {"", "sp_bg", "sp_Text", "sp_Link"};
        for (int slot = 1; slot <= 3; ++slot) {
            Controls& c = m_slots[static_cast<std::size_t>(slot)];
            const QString suffix = QStringLiteral("(%1)").arg(slot);
            for (std::size_t k = 0; k < 3; ++k) {
                const QString name = QLatin1String(kParts[k]) + suffix;
                c.sliders[k] = find<QSlider>(QStringLiteral("sl_") + name);
                c.values[k] = find<QLineEdit>(QStringLiteral("txt_") + name);
                c.swatches[k] = find<platform::Shape>(QStringLiteral("sp_") + name);
            }
            c.slotSwatch = find<platform::Shape>(QLatin1String(kSlotSwatches[slot]));
            c.code = find<QLineEdit>(QStringLiteral("txtCode") + suffix);
        }
        m_textSample = find<QPlainTextEdit>(QStringLiteral("txt_TextTest"));
        m_linkSample = find<QLineEdit>(QStringLiteral("txt_LinkTest"));
    }

    QSlider* slider(int slot, std::size_t part) const
    {
        return m_slots[static_cast<std::size_t>(slot)].sliders[part];
    }
    QLineEdit* codeBox(int slot) const { return m_slots[static_cast<std::size_t>(slot)].code; }

    WindowSnapshot snapshot() const
    {
        WindowSnapshot w;
        for (std::size_t slot = 1; slot <= 3; ++slot) {
            const Controls& c = m_slots[slot];
            SlotSnapshot& s = w.slots[slot];
            for (std::size_t k = 0; k < 3; ++k) {
                s.sliders[k] = c.sliders[k]->value();
                s.valueTexts[k] = c.values[k]->text().toStdString();
                s.componentSwatches[k] = toColor(c.swatches[k]->backColor());
            }
            s.slotSwatch = toColor(c.slotSwatch->backColor());
            s.code = c.code->text().toStdString();
            // The flag the user reads: the box's tip says it holds no code.
            s.codeFlagged = !c.code->toolTip().isEmpty();
        }
        w.textSampleBack = toColor(m_textSample->palette().color(QPalette::Base));
        w.linkSampleBack = toColor(m_linkSample->palette().color(QPalette::Base));
        w.textSampleFore = toColor(m_textSample->palette().color(QPalette::Text));
        w.linkSampleFore = toColor(m_linkSample->palette().color(QPalette::Text));
        w.syncCode = m_window.editor().syncCode();
        w.vision = control<PageModel>(m_window, QStringLiteral("pageModel"))->vision();
        return w;
    }

private:
    static constexpr const char* kParts[] = {"R", "G", "B"};

    struct Controls {
        std::array<QSlider*, 3> sliders{};
        std::array<QLineEdit*, 3> values{};
        std::array<platform::Shape*, 3> swatches{};
        platform::Shape* slotSwatch = nullptr;
        QLineEdit* code = nullptr;
    };

    template<typename T> T* find(const QString& name) const { return control<T>(m_window, name); }

    static Color toColor(const QColor& c)
    {
        return {static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
                static_cast<std::uint8_t>(c.blue())};
    }

    const Form1& m_window;
    std::array<Controls, 4> m_slots{};
    QPlainTextEdit* m_textSample = nullptr;
    QLineEdit* m_linkSample = nullptr;
};

} // namespace tinctor::check
