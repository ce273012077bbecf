// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// The colour of an old presentational attribute (bgcolor, text, link,
// <font color>), read by the HTML standard's "rules for parsing a legacy
// colour value", as every browser reads it: a CSS colour keyword, "#rgb",
// and otherwise any text at all made into hex digits, so that
// bgcolor="chucknorris" is #C00000. Nothing for an empty value or
// "transparent", which leave the attribute without effect.

#include "color/color.h"

#include <optional>
#include <string_view>

namespace tinctor {

// The value as UTF-8, character references already decoded.
std::optional<Color> parseLegacyColor(std::string_view value);

} // namespace tinctor
