// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// A colour of the page as Qt paints it, and a colour Qt picked as the page
// takes it: the one crossing between the editor's colours and Qt's.

#include "color/color.h"

#include <QColor>

inline QColor toQColor(tinctor::Color color)
{
    return {color.r, color.g, color.b};
}

inline tinctor::Color fromQColor(const QColor& color)
{
    const QColor rgb = color.toRgb();
    return {static_cast<std::uint8_t>(rgb.red()), static_cast<std::uint8_t>(rgb.green()),
            static_cast<std::uint8_t>(rgb.blue())};
}
