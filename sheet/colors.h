// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// Reads the colour in a value after var() substitution: the colours the
// colour parser reads (any alpha), transparent, currentcolor, light-dark()
// for the element's colour scheme, the system colours Canvas, CanvasText,
// LinkText, ButtonFace, ButtonText, Field, FieldText, Mark and MarkText,
// and calc() inside the colour functions. A value that is no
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

// The system colours the reader knows, for a light and a dark used scheme:
// the browser's defaults, which the platform does not change.
struct SystemColors {
    Color canvas;
    Color canvasText;
    Color linkText;
    Color buttonFace;
    Color buttonText;
    Color field;
    Color fieldText;
    Color mark; // Mark and MarkText are the same in both schemes
    Color markText;
};
constexpr SystemColors kLightSystemColors = {{255, 255, 255}, {0, 0, 0},     {0, 0, 238},
                                             {239, 239, 239}, {0, 0, 0},     {255, 255, 255},
                                             {0, 0, 0},       {255, 255, 0}, {0, 0, 0}};
constexpr SystemColors kDarkSystemColors = {{18, 18, 18},    {255, 255, 255}, {158, 158, 255},
                                            {107, 107, 107}, {255, 255, 255}, {59, 59, 59},
                                            {255, 255, 255}, {255, 255, 0},   {0, 0, 0}};

const SystemColors& systemColors(ColorScheme used);

// In quirks mode, the colour a lone token that is a hex code without "#"
// stands for: an ident ("ffffe0"), an integer ("333" is #000333) or an
// integer with a unit ("00aa00"), as browsers read them for colour
// properties.
std::optional<Rgba> hashlessHexColor(const ParsedSheet& sheet, const SheetToken& token);

ColorValue evaluateColor(const ParsedSheet& sheet, const std::vector<ValuePiece>& pieces, PieceSpan span,
                         ColorScheme used);

// The whole value of color or background-color, with the quirk above.
ColorValue evaluatePropertyColor(const ParsedSheet& sheet, const std::vector<ValuePiece>& pieces,
                                 ColorScheme used);

} // namespace tinctor
