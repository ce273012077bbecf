// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "cli/command_options.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace tinctor {

std::optional<ReadableTarget> levelNamed(std::string_view value)
{
    std::string upper(value);
    std::ranges::transform(upper, upper.begin(), [](char c) {
        return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    });
    if (upper == "AA")
        return ReadableTarget::AA;
    if (upper == "AAA")
        return ReadableTarget::AAA;
    return std::nullopt;
}

} // namespace tinctor
