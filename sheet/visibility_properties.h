// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// The properties that decide whether and where an element's text shows:
// display, visibility, position, transform (only whether there is one) and
// opacity. Each is read as keywords or a number; none is a value the
// browser drops. A display word the reader does not know makes the value
// unresolved rather than invalid, so that a value the browser may take is
// never passed over for an earlier one.

#include "sheet/properties.h"

#include <optional>
#include <vector>

namespace tinctor {

// The display keywords in lower case, one space between two: "none",
// "contents", "block", "inline flex".
std::optional<ComputedValue> parseDisplay(const ValueContext& context, const SheetDeclaration& declaration,
                                          const std::vector<ValuePiece>& pieces);

std::optional<ComputedValue> parseVisibility(const ValueContext& context, const SheetDeclaration& declaration,
                                             const std::vector<ValuePiece>& pieces);

std::optional<ComputedValue> parsePosition(const ValueContext& context, const SheetDeclaration& declaration,
                                           const std::vector<ValuePiece>& pieces);

// "none", or "transformed" for any transform function.
std::optional<ComputedValue> parseTransform(const ValueContext& context, const SheetDeclaration& declaration,
                                            const std::vector<ValuePiece>& pieces);

// A number from 0 to 1; percentages of 1.
std::optional<ComputedValue> parseOpacity(const ValueContext& context, const SheetDeclaration& declaration,
                                          const std::vector<ValuePiece>& pieces);

} // namespace tinctor
