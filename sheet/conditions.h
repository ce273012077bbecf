// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// The conditions of @media and @supports, evaluated for the page: a
// 1280 x 720 screen that prefers the page's colour scheme. Media features
// the reader does not evaluate (hover, resolution, ...) and @supports tests
// it cannot answer for the browser make the answer a maybe, naming the
// feature and its place.

#include "sheet/answers.h"
#include "sheet/rules.h"
#include "sheet/selectors.h"

#include <string>
#include <string_view>
#include <vector>

namespace tinctor {

struct ConditionAnswer {
    Truth truth = Truth::Yes;
    std::string notEvaluated; // what made it a maybe
    std::size_t notEvaluatedAt = 0;
};

// The page's screen is this many CSS pixels.
constexpr double kScreenWidth = 1280;
constexpr double kScreenHeight = 720;

ConditionAnswer evaluateMediaQueries(const ParsedSheet& sheet, TokenSpan queries, ColorScheme scheme);

ConditionAnswer evaluateSupports(const ParsedSheet& sheet, TokenSpan condition);

// Whether a media query list asks for the dark colour scheme anywhere.
bool asksForDarkScheme(const std::vector<SheetToken>& tokens, TokenSpan queries);

} // namespace tinctor
