// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "sheet/color_properties.h"

#include "css/characters.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace tinctor {

namespace {

using Kind = SheetToken::Kind;

constexpr std::array<std::string_view, 23> kBackgroundWords = {
    "repeat",      "repeat-x", "repeat-y", "no-repeat", "space",   "round",  "scroll",     "fixed",
    "local",       "left",     "right",    "top",       "bottom",  "center", "border-box", "padding-box",
    "content-box", "text",     "auto",     "cover",     "contain", "none",   "x"};
constexpr std::array<std::string_view, 10> kImageFunctions = {"url",
                                                              "linear-gradient",
                                                              "radial-gradient",
                                                              "conic-gradient",
                                                              "repeating-linear-gradient",
                                                              "repeating-radial-gradient",
                                                              "repeating-conic-gradient",
                                                              "image-set",
                                                              "-webkit-image-set",
                                                              "cross-fade"};

} // namespace

Background readBackground(const ValueContext& context, const std::vector<ValuePiece>& pieces)
{
    const auto tokenAt = [&](std::size_t at) -> const SheetToken& {
        return context.tokens()[pieces[at].token];
    };
    Background background;
    background.color.kind = ColorValue::Kind::Color;
    background.color.rgba = {0, 0, 0, 0};
    bool colorSeen = false;
    bool laterLayer = false;
    const auto closeOf = [&](std::size_t open) {
        return closingIndex(open, pieces.size(), [&](std::size_t at) { return tokenAt(at).kind; });
    };
    // Layers before the last are read to the end of the value: a colour in
    // one of them makes the value invalid.
    std::size_t lastComma = pieces.size();
    for (std::size_t at = 0; at < pieces.size(); ++at) {
        if (tokenAt(at).kind == Kind::Function || tokenAt(at).kind == Kind::OpenParen)
            at = closeOf(at);
        else if (at < pieces.size() && tokenAt(at).kind == Kind::Comma)
            lastComma = at;
    }
    for (std::size_t at = 0; at < pieces.size(); ++at) {
        const SheetToken& token = tokenAt(at);
        laterLayer = lastComma != pieces.size() && at > lastComma;
        switch (token.kind) {
        case Kind::Whitespace:
        case Kind::Comma:
        case Kind::Number:
        case Kind::Percentage:
        case Kind::Dimension:
            continue;
        case Kind::Delim:
            if (token.value == "/")
                continue;
            return {{}, false, {Truth::No, {}}};
        case Kind::Url:
        case Kind::BadUrl:
            background.image = true;
            continue;
        case Kind::Ident:
        case Kind::Hash:
        case Kind::Function: {
            const std::string name = asciiLowerCase(token.value);
            if (token.kind == Kind::Ident &&
                std::ranges::find(kBackgroundWords, name) != kBackgroundWords.end())
                continue;
            if (token.kind == Kind::Function &&
                std::ranges::find(kImageFunctions, name) != kImageFunctions.end()) {
                background.image = true;
                at = closeOf(at);
                continue;
            }
            if (token.kind == Kind::Function && name == "calc") {
                at = closeOf(at);
                continue;
            }
            const std::size_t end = token.kind == Kind::Function ? closeOf(at) + 1 : at + 1;
            ColorValue value =
                evaluateColor(context.sheet, pieces, {at, std::min(end, pieces.size())}, context.used);
            if (value.kind == ColorValue::Kind::Invalid)
                return {{},
                        false,
                        {token.kind == Kind::Function ? Truth::Maybe : Truth::No,
                         "background: " + std::string(token.value) + " at " +
                             context.sheet.places.written(token.begin) + " is not evaluated"}};
            if (value.kind == ColorValue::Kind::NotEvaluated)
                return {{}, false, {Truth::Maybe, value.notEvaluated}};
            if (colorSeen || (lastComma != pieces.size() && !laterLayer))
                return {{}, false, {Truth::No, {}}};
            colorSeen = true;
            background.color = value;
            at = end - 1;
            continue;
        }
        default:
            return {{}, false, {Truth::No, {}}};
        }
    }
    return background;
}

namespace {

// Bytes [begin, end) where pieces stand in a row as written, white space
// around left out; none when they come from more than one place.
std::optional<ByteRange> bytesOf(const ValueContext& context, const std::vector<ValuePiece>& pieces,
                                 PieceSpan span)
{
    auto [begin, end] = span;
    while (begin < end && context.tokens()[pieces[begin].token].kind == Kind::Whitespace)
        ++begin;
    while (end > begin && context.tokens()[pieces[end - 1].token].kind == Kind::Whitespace)
        --end;
    if (begin >= end)
        return std::nullopt;
    for (std::size_t at = begin + 1; at < end; ++at) {
        if (pieces[at].writtenIn != pieces[begin].writtenIn || pieces[at].token != pieces[at - 1].token + 1)
            return std::nullopt;
    }
    return ByteRange{context.tokens()[pieces[begin].token].begin,
                     context.tokens()[pieces[end - 1].token].end};
}

} // namespace

ColorValue declaredColor(const ValueContext& context, const SheetDeclaration& declaration,
                         const std::vector<ValuePiece>& pieces, ColorScheme used)
{
    const auto gathered = context.gathered.colors.find(&declaration);
    if (gathered != context.gathered.colors.end())
        return gathered->second.in(used);
    return evaluatePropertyColor(context.sheet, pieces, used);
}

ComputedColor placedColor(const ValueContext& context, const SheetDeclaration& declaration,
                          const std::vector<ValuePiece>& pieces, const ColorValue& value)
{
    ComputedColor computed;
    computed.rgba = value.rgba;
    computed.dependsOnScheme = value.dependsOnScheme;
    ValueSource source;
    const std::size_t nameByte = context.tokens()[declaration.nameToken].begin;
    source.declaration = context.sheet.places.at(nameByte);
    source.declarationText =
        std::string(context.sheet.text.substr(nameByte, declaration.valueEnd - nameByte));
    const auto written = bytesOf(context, pieces, value.written);
    source.builtFromParts = value.builtFromParts || !written;
    if (written) {
        source.value = *written;
    } else {
        const std::size_t valueBegin = declaration.value.empty()
                                           ? declaration.valueEnd
                                           : context.tokens()[declaration.value.begin].begin;
        source.value = {valueBegin, declaration.valueEnd};
    }
    source.valuePlace = context.sheet.places.at(source.value.begin);
    if (value.lightArgument)
        source.lightArgument = bytesOf(context, pieces, *value.lightArgument);
    if (value.darkArgument)
        source.darkArgument = bytesOf(context, pieces, *value.darkArgument);
    computed.source = source;
    return computed;
}

// A value the reader does not evaluate (color-mix(), say) still stands in
// known bytes: a colour the author sets for its slot can replace it.
ComputedColor notEvaluatedColor(const ValueContext& context, const SheetDeclaration& declaration,
                                const std::vector<ValuePiece>& pieces, std::string why)
{
    ColorValue whole;
    whole.written = {0, pieces.size()};
    ComputedColor unresolved;
    unresolved.source = placedColor(context, declaration, pieces, whole).source;
    unresolved.unresolved = std::move(why);
    return unresolved;
}

} // namespace tinctor
