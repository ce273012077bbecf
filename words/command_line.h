// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// What the window program and tinctor-contrast share of their command
// lines: how an option with a value is spelt ("--scope .doc" or
// "--scope=.doc"), and the page's options, --scope and --dark-when, read
// into the reader's SheetOptions with the same words for a missing value.
// Only the spelling: the reader judges the selectors when it reads a sheet.

#include "sheet/answers.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace words {

// The argument is the option, alone or with "=VALUE".
bool isOption(std::string_view argument, std::string_view option);

// The option's value, taken from the argument itself or from the next one
// (then `index` moves on to it); none when it has no value.
std::optional<std::string> optionValue(const std::vector<std::string>& arguments, std::size_t& index,
                                       std::string_view option);

// The argument is --scope or --dark-when.
bool isPageOption(std::string_view argument);

// Reads the page option at arguments[index] into `options`, moving `index`
// past its value; the one line that says what is wrong when it has none.
std::optional<std::string> readPageOption(const std::vector<std::string>& arguments, std::size_t& index,
                                          tinctor::SheetOptions& options);

} // namespace words
