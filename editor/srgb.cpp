// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "editor/srgb.h"

#include <algorithm>
#include <cmath>

namespace tinctor {

// The sRGB transfer function: a linear segment up to 0.04045, the 2.4 power above it. For example,
// 0.5 gives about 0.214.
double linearFromEncoded(double encoded)
{
    return encoded <= 0.04045 ? encoded / 12.92 : std::pow((encoded + 0.055) / 1.055, 2.4);
}

double encodedFromLinear(double linear)
{
    return linear <= 0.0031308 ? linear * 12.92 : 1.055 * std::pow(linear, 1 / 2.4) - 0.055;
}

double linearFromByte(std::uint8_t value)
{
    return linearFromEncoded(value / 255.0);
}

LinearRgb linearRgb(Color color)
{
    return {linearFromByte(color.r), linearFromByte(color.g), linearFromByte(color.b)};
}

std::uint8_t byteFromLinear(double linear)
{
    const double encoded = encodedFromLinear(std::clamp(linear, 0.0, 1.0));
    return static_cast<std::uint8_t>(std::floor(encoded * 255 + 0.5));
}

Color colorFromLinear(LinearRgb linear)
{
    return {byteFromLinear(linear.r), byteFromLinear(linear.g), byteFromLinear(linear.b)};
}

} // namespace tinctor
