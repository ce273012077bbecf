// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// Colours of a widget through its palette: BackColor and ForeColor of a
// text box are its base and text roles.

#include <QColor>
#include <QWidget>

namespace platform {

inline void setPaletteColor(QWidget* widget, QPalette::ColorRole role, const QColor& color)
{
    QPalette palette = widget->palette();
    palette.setColor(role, color);
    widget->setPalette(palette);
}

inline void setBackColor(QWidget* widget, const QColor& color)
{
    setPaletteColor(widget, QPalette::Base, color);
}

inline void setForeColor(QWidget* widget, const QColor& color)
{
    setPaletteColor(widget, QPalette::Text, color);
}

} // namespace platform
