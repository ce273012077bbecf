// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// A colour of the page as three 8-bit components of sRGB: what the sliders
// hold and what every piece of arithmetic returns in the end.

#include <cstdint>

namespace tinctor {

struct Color {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    friend constexpr bool operator==(Color, Color) = default;
};

} // namespace tinctor
