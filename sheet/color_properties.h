// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// What the colour properties share: the colour of a declaration, read once
// at gathering where it has no var(); a colour placed where it is written,
// so that a writer can replace exactly its bytes; and the background
// shorthand read for what the page's colours depend on.

#include "sheet/properties.h"

#include <string>
#include <vector>

namespace tinctor {

// The colour of a color or background-color value: the one the cascade
// read when it gathered a declaration without var(), or read from the
// pieces var() gave.
ColorValue declaredColor(const ValueContext& context, const SheetDeclaration& declaration,
                         const std::vector<ValuePiece>& pieces, ColorScheme used);
// A colour value placed where it is written.
ComputedColor placedColor(const ValueContext& context, const SheetDeclaration& declaration,
                          const std::vector<ValuePiece>& pieces, const ColorValue& value);
// A colour the reader does not evaluate, still placed: the whole value.
ComputedColor notEvaluatedColor(const ValueContext& context, const SheetDeclaration& declaration,
                                const std::vector<ValuePiece>& pieces, std::string why);

// The colour of the background shorthand's last layer, and whether any
// layer has an image. Words of position, size, repeat, attachment and box
// are passed over; a colour in a layer before the last, two colours, or a
// token no background takes make the value invalid; a function that may be
// a colour the reader does not know makes it unsure.
struct Background {
    ColorValue color; // transparent when the layer names none
    bool image = false;
    Validity validity;
};

Background readBackground(const ValueContext& context, const std::vector<ValuePiece>& pieces);

} // namespace tinctor
