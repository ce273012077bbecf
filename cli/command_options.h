// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// What both forms of tinctor-contrast's command line read alike: the
// level. How an option is spelt, and the page's options, the command shares
// with the window program (words/command_line.h).

#include "color/readable.h"

#include <optional>
#include <string_view>

namespace tinctor {

// "AA" or "AAA" in any case.
std::optional<ReadableTarget> levelNamed(std::string_view value);

} // namespace tinctor
