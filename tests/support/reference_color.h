// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// Colour arithmetic for tests, written afresh from the published formulas
// rather than taken from the program: the sRGB transfer function of
// IEC 61966-2-1, OKLab as Björn Ottosson published it
// (https://bottosson.github.io/posts/oklab/, the matrices for linear sRGB),
// and the relative luminance and contrast ratio of WCAG 2. Plain and slow:
// an oracle to hold the program's answers against, never a shortcut.

#include "color/color.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace tinctor::reference {

using Rgb = std::array<double, 3>; // linear light, red, green, blue

struct Lab {
    double L = 0;
    double a = 0;
    double b = 0;
};

inline double linearOf(std::uint8_t byte)
{
    // Worked out once per byte: an oracle that walks a hundred thousand
    // points asks for the same 256 values over and over.
    static const std::array<double, 256> table = [] {
        std::array<double, 256> linear{};
        for (std::size_t value = 0; value < linear.size(); ++value) {
            const double c = static_cast<double>(value) / 255.0;
            linear[value] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        }
        return linear;
    }();
    return table[byte];
}

inline Rgb linearOf(Color color)
{
    return {linearOf(color.r), linearOf(color.g), linearOf(color.b)};
}

// Clamped to 0..1, encoded and rounded half up to 8 bits.
inline std::uint8_t byteOf(double linear)
{
    const double c = std::clamp(linear, 0.0, 1.0);
    const double encoded = c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
    return static_cast<std::uint8_t>(std::floor(encoded * 255 + 0.5));
}

inline Lab labOf(const Rgb& rgb)
{
    const auto [r, g, b] = rgb;
    const double l = std::cbrt(0.4122214708 * r + 0.5363325363 * g + 0.0514459929 * b);
    const double m = std::cbrt(0.2119034982 * r + 0.6806995451 * g + 0.1073969566 * b);
    const double s = std::cbrt(0.0883024619 * r + 0.2817188376 * g + 0.6299787005 * b);
    return {0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s,
            1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s,
            0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s};
}

inline Lab labOf(Color color)
{
    return labOf(linearOf(color));
}

inline Rgb linearOf(const Lab& lab)
{
    const auto cube = [](double x) { return x * x * x; };
    const double l = cube(lab.L + 0.3963377774 * lab.a + 0.2158037573 * lab.b);
    const double m = cube(lab.L - 0.1055613458 * lab.a - 0.0638541728 * lab.b);
    const double s = cube(lab.L - 0.0894841775 * lab.a - 1.2914855480 * lab.b);
    return {4.0767416621 * l - 3.3077115913 * m + 0.2309699292 * s,
            -1.2684380046 * l + 2.6097574011 * m - 0.3413193965 * s,
            -0.0041960863 * l - 0.7034186147 * m + 1.7076147010 * s};
}

// Inside sRGB: every linear component in 0..1, give or take the rounding of
// the published matrices (white comes back a hair over 1).
inline bool inGamut(const Rgb& rgb)
{
    return std::ranges::all_of(rgb, [](double c) { return c >= -1e-9 && c <= 1 + 1e-9; });
}

inline double luminanceOf(Color color)
{
    const Rgb rgb = linearOf(color);
    return 0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2];
}

inline double contrastOf(Color x, Color y)
{
    const double a = luminanceOf(x);
    const double b = luminanceOf(y);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// The colour of lightness L with the hue and chroma of `start`: the chroma
// cut, by halving, to the most that stays in sRGB at that lightness where
// all of it does not; a start of less than 1e-4 chroma is a grey and gives
// one.
inline Color sameHueColor(const Lab& start, double L)
{
    const double chroma = std::hypot(start.a, start.b);
    if (chroma < 1e-4) {
        const std::uint8_t grey = byteOf(linearOf(Lab{L, 0, 0})[1]);
        return {grey, grey, grey};
    }
    const auto at = [&](double C) { return Lab{L, start.a / chroma * C, start.b / chroma * C}; };
    double C = chroma;
    if (!inGamut(linearOf(at(C)))) {
        double inside = 0;
        // To within 1e-12 of chroma, far below what rounding to 8 bits shows.
        for (int i = 0; i < 40; ++i) {
            const double middle = (inside + C) / 2;
            (inGamut(linearOf(at(middle))) ? inside : C) = middle;
        }
        C = inside;
    }
    const Rgb rgb = linearOf(at(C));
    return {byteOf(rgb[0]), byteOf(rgb[1]), byteOf(rgb[2])};
}

} // namespace tinctor::reference
