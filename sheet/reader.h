// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// Reads a style sheet as a browser would for the small page of
// answers.h, light and dark. Standard C++ only; it reads no file and
// follows no @import: the caller hands it the sheet's text.

#include "sheet/answers.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace tinctor {

// Why the options cannot be used (a scope that is no single compound
// selector, say), or nothing when they can.
std::optional<std::string> sheetOptionsProblem(const SheetOptions& options);

// The sheet's pages, or why the text is no style sheet. `text` is the whole
// file, a byte-order mark included; byte ranges count from its first byte.
std::variant<SheetReading, SheetReadError> readStyleSheet(std::string_view text, const SheetOptions& options);

} // namespace tinctor
