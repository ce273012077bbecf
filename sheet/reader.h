// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// Reads a style sheet as a browser would for the small page of
// answers.h, light and dark. Standard C++ only; it reads no file and
// follows no @import: the caller hands it the sheet's text.

#include "sheet/answers.h"
#include "sheet/cascade.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace tinctor {

// What makes every colour of the sheet unsure (blocks nested too deep, an
// at-rule such as @namespace that the reader does not evaluate), or "".
std::string sheetWideDoubt(const ParsedSheet& parsed, const GatheredSheet& sheet);

// Whether the sheet has a dark page: it asks for prefers-color-scheme: dark,
// or a color-scheme names dark.
bool sheetHasDarkPage(const ParsedSheet& parsed, const GatheredSheet& sheet);

// What the dark page's html carries for the options' --dark-when: its
// classes and attributes (none where the options have a problem).
CarriedAttributes darkPageCarries(const SheetOptions& options);

// Why the options cannot be used (a scope that is no single compound
// selector, say), or nothing when they can.
std::optional<std::string> sheetOptionsProblem(const SheetOptions& options);

// The sheet's pages, or why the text is no style sheet. `text` is the whole
// file, a byte-order mark included; byte ranges count from its first byte.
std::variant<SheetReading, SheetReadError> readStyleSheet(std::string_view text, const SheetOptions& options);

} // namespace tinctor
