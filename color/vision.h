// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// The kinds of colour vision the program simulates, on their own so that
// the models (dichromacy.h) and the simulation built on them
// (color_vision.h) both name them without including each other.

#include <array>

namespace tinctor {

enum class Vision {
    Typical,       // identity
    Protanopia,    // no long-wave (red) cones
    Deuteranopia,  // no middle-wave (green) cones
    Tritanopia,    // no short-wave (blue) cones
    Achromatopsia, // no cones at all: luminance only
};

inline constexpr std::array<Vision, 5> kVisions = {Vision::Typical, Vision::Protanopia, Vision::Deuteranopia,
                                                   Vision::Tritanopia, Vision::Achromatopsia};

} // namespace tinctor
