// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// font-size and font-family as the browser computes them. Sizes come out in
// CSS px: lengths, percentages and em of the parent's size, rem of the
// root's, the viewport units of a 1280 x 720 window, the keywords of the
// browser's table and larger/smaller (x 1.2, / 1.2). The family is read only
// as far as the size depends on it: the browser sizes text in the
// monospace font alone from 13px rather than 16px, so a size that owes
// itself to the default size changes where the element's font becomes or
// stops being that font. Both are read from the font shorthand too. Units of
// the font's own metrics (ex, ch, lh, ...), container units and calc() are
// not evaluated: the size is then unresolved, saying which and where.

#include "sheet/properties.h"

#include <optional>
#include <string_view>

namespace tinctor {

// The browser's default font size, and that of the monospace font.
constexpr double kDefaultFontSize = 16;
constexpr double kDefaultMonospaceSize = 13;
// The size of -webkit-small-control, the form controls' font: two points
// below the default size at 96 dots an inch.
constexpr double kSmallControlFontSize = kDefaultFontSize - 2.0 * 96 / 72;

// A system font of the font shorthand ("caption", "-webkit-small-control"),
// as a lower-case word.
bool isSystemFont(std::string_view lowerWord);

// font-weight's bolder and lighter of an inherited weight (CSS Fonts 4,
// 2.2.1 Relative Weights).
double bolderWeight(double inherited);
double lighterWeight(double inherited);

// font-size's size for a keyword ("medium"); none for another word.
ComputedValue keywordFontSize(std::string_view lowerKeyword);
// A size relative to the parent's (em, %, larger, smaller).
ComputedValue relativeFontSize(const ValueContext& context, double factor);
ComputedValue absoluteFontSize(double pixels);

// Invalid: a negative size, a number other than 0 (but in quirks mode), an
// unknown word or unit, more than one value.
std::optional<ComputedValue> parseFontSize(const ValueContext& context, const SheetDeclaration& declaration,
                                           const std::vector<ValuePiece>& pieces);
// The family as "monospace" (the monospace font alone) or "other".
std::optional<ComputedValue> parseFontFamily(const ValueContext& context, const SheetDeclaration& declaration,
                                             const std::vector<ValuePiece>& pieces);

// The size as the element shows it in its family: a keyword's size from
// the monospace font's row of the table or the other's, and a size that is
// not absolute scaled by 13/16 where the font becomes the monospace font
// alone (16/13 where it stops being it). `parentFamily` is none at the root.
void fitSizeToFamily(ComputedValue& size, const ComputedValue& family, const ComputedValue* parentFamily,
                     bool quirks);

} // namespace tinctor
