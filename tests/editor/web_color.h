#pragma once

// Colours in tests are written as on a web page, 0xRRGGBB, and shown the
// same way when a comparison fails.

#include "editor/color.h"

#include <QString>

inline tinctor::Color web(uint code)
{
    return {static_cast<std::uint8_t>(code >> 16), static_cast<std::uint8_t>(code >> 8),
            static_cast<std::uint8_t>(code)};
}

inline QString webCode(tinctor::Color color)
{
    return QStringLiteral("#%1")
        .arg((color.r << 16) | (color.g << 8) | color.b, 6, 16, QLatin1Char('0'))
        .toUpper();
}
