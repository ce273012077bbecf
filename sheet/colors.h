// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// Reads the colour in a value after var() substitution: the colours the
// colour parser reads (any alpha), transparent, currentcolor, light-dark()
// for the element's colour scheme, the system colours Canvas, CanvasText
// and LinkText, and calc() inside the colour functions. A value that is no
// colour is invalid, as the browser would drop it; one the reader cannot
// evaluate (color-mix(), lab(), relative colours, other system colours) is
// "not evaluated", naming what and where.

#include "sheet/answers.h"
#include "sheet/custom_properties.h"
#include "sheet/places.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tinctor {

// 0..255 channels as the browser keeps them, alpha 0..1.
struct Rgba {
    double r = 0;
    double g = 0;
    double b = 0;
    double a = 1;
};

// The system colours the reader knows, for a light and a dark used scheme.
struct SystemColors {
    Color canvas;
    Color canvasText;
    Color linkText;
};
constexpr SystemColors kLightSystemColors = {{255, 255, 255}, {0, 0, 0}, {0, 0, 238}};
constexpr SystemColors kDarkSystemColors = {{18, 18, 18}, {255, 255, 255}, {158, 158, 255}};

const SystemColors& systemColors(ColorScheme used);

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

ColorValue evaluateColor(const ParsedSheet& sheet, const std::vector<ValuePiece>& pieces, PieceSpan span,
                         ColorScheme used);

} // namespace tinctor
