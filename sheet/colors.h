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
#include "sheet/color_value.h"
#include "sheet/custom_properties.h"
#include "sheet/places.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tinctor {

// The system colours the reader knows, for a light and a dark used scheme.
struct SystemColors {
    Color canvas;
    Color canvasText;
    Color linkText;
};
constexpr SystemColors kLightSystemColors = {{255, 255, 255}, {0, 0, 0}, {0, 0, 238}};
constexpr SystemColors kDarkSystemColors = {{18, 18, 18}, {255, 255, 255}, {158, 158, 255}};

const SystemColors& systemColors(ColorScheme used);

ColorValue evaluateColor(const ParsedSheet& sheet, const std::vector<ValuePiece>& pieces, PieceSpan span,
                         ColorScheme used);

} // namespace tinctor
