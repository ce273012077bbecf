// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// How both forms of tinctor-contrast's command line spell an option with a
// value: "--level AA" or "--level=AA". Only the spelling: what a value means
// is each form's own business.

#include "color/readable.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tinctor {

// The argument is the option, alone or with "=VALUE".
bool isOption(std::string_view argument, std::string_view option);

// The option's value, taken from the argument itself or from the next one
// (then `index` moves on to it); none when it has no value.
std::optional<std::string> optionValue(const std::vector<std::string>& arguments, std::size_t& index,
                                       std::string_view option);

// "AA" or "AAA" in any case.
std::optional<ReadableTarget> levelNamed(std::string_view value);

} // namespace tinctor
