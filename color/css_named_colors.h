// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// The 148 colour keywords of CSS ("red", "rebeccapurple", both spellings of
// "gray"), in any case. Not here: "transparent" and "currentcolor", which
// name no opaque colour of their own.

#include "color/color.h"

#include <optional>
#include <string_view>

namespace tinctor {

std::optional<Color> cssNamedColor(std::string_view name);

} // namespace tinctor
