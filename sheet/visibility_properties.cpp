// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "sheet/visibility_properties.h"

#include "css/characters.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace tinctor {

namespace {

using Kind = SheetToken::Kind;

// The display keywords the browser knows: those that combine (an outer
// display, an inner one, list-item) and those that stand alone.
constexpr std::array<std::string_view, 2> kOuterDisplays = {"block", "inline"};
constexpr std::array<std::string_view, 7> kInnerDisplays = {"flow", "flow-root", "table", "flex",
                                                            "grid", "ruby",      "math"};
constexpr std::array<std::string_view, 20> kLoneDisplays = {
    "none",        "contents",           "inline-block",       "inline-table",        "inline-flex",
    "inline-grid", "table-row-group",    "table-header-group", "table-footer-group",  "table-row",
    "table-cell",  "table-column-group", "table-column",       "table-caption",       "ruby-text",
    "-webkit-box", "-webkit-inline-box", "-webkit-flex",       "-webkit-inline-flex", "list-item"};
constexpr std::array<std::string_view, 3> kVisibilities = {"visible", "hidden", "collapse"};
constexpr std::array<std::string_view, 5> kPositions = {"static", "relative", "absolute", "fixed", "sticky"};
constexpr std::array<std::string_view, 21> kTransformFunctions = {
    "matrix",  "matrix3d", "translate", "translate3d", "translatex", "translatey", "translatez",
    "scale",   "scale3d",  "scalex",    "scaley",      "scalez",     "rotate",     "rotate3d",
    "rotatex", "rotatey",  "rotatez",   "skew",        "skewx",      "skewy",      "perspective"};

// A value of one keyword from a list.
template<std::size_t N>
std::optional<ComputedValue> oneKeyword(const ValueContext& context, const std::vector<ValuePiece>& pieces,
                                        const std::array<std::string_view, N>& keywords)
{
    const auto words = wordsOf(context, pieces);
    if (!words || words->size() != 1 || !among(keywords, words->front()))
        return std::nullopt;
    return keywordValue(words->front());
}

} // namespace

std::optional<ComputedValue> parseDisplay(const ValueContext& context, const SheetDeclaration&,
                                          const std::vector<ValuePiece>& pieces)
{
    const auto words = wordsOf(context, pieces);
    if (!words || words->empty() || words->size() > 3)
        return std::nullopt;
    int outer = 0;
    int inner = 0;
    int listItem = 0;
    std::string display;
    for (const std::string& word : *words) {
        const bool known =
            among(kOuterDisplays, word) || among(kInnerDisplays, word) || among(kLoneDisplays, word);
        if (!known) {
            const std::size_t first = tokenOf(context, pieces, 0).begin;
            return unsure("display: " + word + " at " + context.sheet.places.written(first) +
                          " is not known");
        }
        outer += among(kOuterDisplays, word) ? 1 : 0;
        inner += among(kInnerDisplays, word) ? 1 : 0;
        listItem += word == "list-item" ? 1 : 0;
        display += (display.empty() ? "" : " ") + word;
    }
    // Words combine one of each kind at most; a list item's inside is a flow.
    const std::size_t combined = static_cast<std::size_t>(outer + inner + listItem);
    if (words->size() > 1 && (combined != words->size() || outer > 1 || inner > 1 || listItem > 1 ||
                              (listItem && inner && display.find("flow") == std::string::npos)))
        return std::nullopt;
    return keywordValue(display);
}

std::optional<ComputedValue> parseVisibility(const ValueContext& context, const SheetDeclaration&,
                                             const std::vector<ValuePiece>& pieces)
{
    return oneKeyword(context, pieces, kVisibilities);
}

std::optional<ComputedValue> parsePosition(const ValueContext& context, const SheetDeclaration&,
                                           const std::vector<ValuePiece>& pieces)
{
    const auto words = wordsOf(context, pieces);
    if (words && words->size() == 1 && words->front() == "-webkit-sticky")
        return keywordValue("sticky");
    return oneKeyword(context, pieces, kPositions);
}

std::optional<ComputedValue> parseTransform(const ValueContext& context, const SheetDeclaration&,
                                            const std::vector<ValuePiece>& pieces)
{
    const auto words = wordsOf(context, pieces);
    if (words)
        return words->size() == 1 && words->front() == "none" ? std::optional(keywordValue("none"))
                                                              : std::nullopt;
    bool functions = false;
    for (std::size_t at = 0; at < pieces.size(); ++at) {
        const SheetToken& token = tokenOf(context, pieces, at);
        if (token.kind == Kind::Whitespace)
            continue;
        const std::size_t close = closingPiece(context, pieces, at);
        if (token.kind != Kind::Function || !among(kTransformFunctions, asciiLowerCase(token.value)) ||
            close >= pieces.size())
            return std::nullopt;
        functions = true;
        at = close;
    }
    return functions ? std::optional(keywordValue("transformed")) : std::nullopt;
}

std::optional<ComputedValue> parseOpacity(const ValueContext& context, const SheetDeclaration&,
                                          const std::vector<ValuePiece>& pieces)
{
    std::optional<std::size_t> only;
    for (std::size_t at = 0; at < pieces.size(); ++at) {
        const SheetToken& token = tokenOf(context, pieces, at);
        if (token.kind == Kind::Whitespace)
            continue;
        if (only)
            return std::nullopt;
        only = at;
        if (token.kind == Kind::Function)
            at = closingPiece(context, pieces, at);
    }
    if (!only)
        return std::nullopt;
    const SheetToken& token = tokenOf(context, pieces, *only);
    switch (token.kind) {
    case Kind::Number:
        return numberValue(std::clamp(token.number, 0.0, 1.0));
    case Kind::Percentage:
        return numberValue(std::clamp(token.number / 100, 0.0, 1.0));
    case Kind::Function:
        if (isMathFunction(asciiLowerCase(token.value)))
            return unsure("opacity: " + asciiLowerCase(token.value) + "() at " +
                          context.sheet.places.written(token.begin) + " is not evaluated");
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

} // namespace tinctor
