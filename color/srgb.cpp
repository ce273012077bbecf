// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "color/srgb.h"

#include <algorithm>
#include <cmath>

namespace tinctor {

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

std::uint8_t byteFromEncoded(double encoded)
{
    // NaN fails both comparisons of the clamp's own kind; it counts as 0.
    const double unit = encoded > 0 ? std::min(encoded, 1.0) : 0.0;
    return static_cast<std::uint8_t>(std::floor(unit * 255 + 0.5));
}

std::uint8_t byteFromLinear(double linear)
{
    return byteFromEncoded(encodedFromLinear(std::clamp(linear, 0.0, 1.0)));
}

Color colorFromLinear(LinearRgb linear)
{
    return {byteFromLinear(linear.r), byteFromLinear(linear.g), byteFromLinear(linear.b)};
}

Color colorFromEncoded(EncodedRgb encoded)
{
    return {byteFromEncoded(encoded.r), byteFromEncoded(encoded.g), byteFromEncoded(encoded.b)};
}

} // namespace tinctor
