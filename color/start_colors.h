// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// The page every run starts with: a white background, black text and red
// links.

#include "color/color.h"
#include "color/page.h"

namespace tinctor {

inline constexpr Color kStartBackground = {255, 255, 255};
inline constexpr Color kStartText = {0, 0, 0};
inline constexpr Color kStartLink = {255, 0, 0};

constexpr Color startColor(int slot)
{
    switch (slot) {
    case 1:
        return kStartBackground;
    case 2:
        return kStartText;
    case 3:
        return kStartLink;
    }
    return {};
}

} // namespace tinctor
