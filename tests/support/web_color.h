// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// Colours in tests written as on a web page, 0xRRGGBB.

#include "editor/color.h"

#include <cstdint>

namespace tinctor::check {

constexpr Color web(std::uint32_t code)
{
    return {static_cast<std::uint8_t>(code >> 16), static_cast<std::uint8_t>(code >> 8),
            static_cast<std::uint8_t>(code)};
}

} // namespace tinctor::check
