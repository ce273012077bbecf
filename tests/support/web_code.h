// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// Colours shown as on a web page, "#RRGGBB", when a comparison fails; and
// written so in tests (see web_color.h).

#include "color/color.h"
#include "tests/support/web_color.h"

#include <QString>

using tinctor::check::web;

inline QString webCode(tinctor::Color color)
{
    return QStringLiteral("#%1")
        .arg((color.r << 16) | (color.g << 8) | color.b, 6, 16, QLatin1Char('0'))
        .toUpper();
}
