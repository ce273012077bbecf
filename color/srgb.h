// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// The sRGB transfer function of IEC 61966-2-1, in both directions: an 8-bit
// or 0..1 component to linear light and back. Every piece of colour
// arithmetic in the program goes through these, so that the curve exists
// once.

#include "color/color.h"

#include <cstdint>

namespace tinctor {

// Light in 0..1, linear in energy, of each component of a colour.
struct LinearRgb {
    double r = 0;
    double g = 0;
    double b = 0;
};

// An encoded component in 0..1 to linear light, and back.
double linearFromEncoded(double encoded);
double encodedFromLinear(double linear);

double linearFromByte(std::uint8_t value);
LinearRgb linearRgb(Color color);

// Clamped to 0..1 and rounded to the nearest 8-bit value, half up: where a
// colour leaves the arithmetic. An encoded component (as CSS and the
// desktop's colour picker give one) and linear light alike.
std::uint8_t byteFromEncoded(double encoded);
std::uint8_t byteFromLinear(double linear);
Color colorFromLinear(LinearRgb linear);

// Encoded red, green and blue in 0..1.
struct EncodedRgb {
    double r = 0;
    double g = 0;
    double b = 0;
};
Color colorFromEncoded(EncodedRgb encoded);

} // namespace tinctor
