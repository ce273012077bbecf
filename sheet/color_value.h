// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// A colour value as the engine reads it from a declaration's tokens (or the
// pieces var() puts together): the colour, where it is written in those
// tokens, and whether it depends on the element's colour scheme. The
// reading itself is colors.h's; the cascade keeps the values of the colour
// properties, read once when it gathers their declarations.

#include "sheet/answers.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace tinctor {

// 0..255 channels as the browser keeps them, alpha 0..1.
struct Rgba {
    double r = 0;
    double g = 0;
    double b = 0;
    double a = 1;
};

inline Rgba rgbaOf(Color color, double alpha = 1)
{
    return {static_cast<double>(color.r), static_cast<double>(color.g), static_cast<double>(color.b), alpha};
}

// A colour laid over another as the browser paints it: the result is as
// opaque as `below`, which is opaque where it is used.
inline Rgba over(const Rgba& top, const Rgba& below)
{
    const double a = top.a;
    return {top.r * a + below.r * (1 - a), top.g * a + below.g * (1 - a), top.b * a + below.b * (1 - a), 1};
}

// The 8-bit colour an opaque one shows as.
inline Color opaque(const Rgba& rgba)
{
    const auto channel = [](double value) {
        return static_cast<std::uint8_t>(std::clamp(std::floor(value + 0.5), 0.0, 255.0));
    };
    return {channel(rgba.r), channel(rgba.g), channel(rgba.b)};
}

// Pieces [begin, end) of a substituted value.
using PieceSpan = std::pair<std::size_t, std::size_t>;

struct ColorValue {
    enum class Kind { Color, CurrentColor, Invalid, NotEvaluated };
    Kind kind = Kind::Invalid;
    Rgba rgba;
    std::string notEvaluated;     // what and where
    bool dependsOnScheme = false; // a system colour or light-dark()
    PieceSpan written;            // where the colour is written (light-dark(): the argument taken)
    std::optional<PieceSpan> lightArgument;
    std::optional<PieceSpan> darkArgument;
    bool builtFromParts = false; // calc() inside
};

// A colour property's value without var(), read once for each colour
// scheme it depends on; its spans count the declaration's value tokens.
struct DeclaredColor {
    ColorValue light;
    std::optional<ColorValue> dark; // where the dark scheme gives another value

    const ColorValue& in(ColorScheme used) const { return used == ColorScheme::Dark && dark ? *dark : light; }
};

} // namespace tinctor
