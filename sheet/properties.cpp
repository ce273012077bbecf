// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "sheet/properties.h"

#include "css/characters.h"
#include "sheet/browser_styles.h"
#include "sheet/color_properties.h"
#include "sheet/font_properties.h"
#include "sheet/visibility_properties.h"

#include <algorithm>
#include <array>

namespace tinctor {

namespace {

using Kind = SheetToken::Kind;

constexpr std::array<std::string_view, 10> kBorderStyles = {"none",   "hidden", "dotted", "dashed", "solid",
                                                            "double", "groove", "ridge",  "inset",  "outset"};

ComputedValue transparent(const ValueContext&)
{
    ComputedColor none;
    none.rgba = Rgba{0, 0, 0, 0};
    return colorValue(none);
}

Validity colorValidity(const ValueContext& context, const SheetDeclaration& declaration)
{
    const ColorValue value = declaredColor(context, declaration, piecesOf(declaration), ColorScheme::Light);
    if (value.kind == ColorValue::Kind::Invalid)
        return {Truth::No, {}};
    if (value.kind == ColorValue::Kind::NotEvaluated)
        return {Truth::Maybe, value.notEvaluated};
    return {};
}

Validity backgroundValidity(const ValueContext& context, const SheetDeclaration& declaration)
{
    if (declaration.name == "background")
        return readBackground(context, piecesOf(declaration)).validity;
    return declaration.name == "background-image" ? Validity{} : colorValidity(context, declaration);
}

// color-scheme

Validity colorSchemeValidity(const ValueContext& context, const SheetDeclaration& declaration)
{
    for (std::size_t at = declaration.value.begin; at < declaration.value.end; ++at) {
        const Kind kind = context.tokens()[at].kind;
        if (kind != Kind::Ident && kind != Kind::Whitespace)
            return {Truth::No, {}};
    }
    return {};
}

std::optional<ComputedValue> parseColorScheme(const ValueContext& context, const SheetDeclaration&,
                                              const std::vector<ValuePiece>& pieces)
{
    const std::optional<std::vector<std::string>> words = wordsOf(context, pieces);
    if (!words)
        return std::nullopt;
    const bool light = std::ranges::find(*words, "light") != words->end();
    const bool dark = std::ranges::find(*words, "dark") != words->end();
    ComputedValue value =
        keywordValue(dark && (!light || context.preferred == ColorScheme::Dark) ? "dark" : "light");
    value.followsPreference = light && dark;
    return value;
}

// color

ComputedValue canvasText(const ValueContext& context)
{
    return systemColorValue(context, &SystemColors::canvasText);
}

// A colour as the element computes it; none when invalid.
std::optional<ComputedValue> computedColor(const ValueContext& context, const SheetDeclaration& declaration,
                                           const std::vector<ValuePiece>& pieces, const ColorValue& value)
{
    switch (value.kind) {
    case ColorValue::Kind::Invalid:
        return std::nullopt;
    case ColorValue::Kind::NotEvaluated:
        if (declaration.name == "background")
            return unsure(value.notEvaluated);
        return colorValue(notEvaluatedColor(context, declaration, pieces, value.notEvaluated));
    case ColorValue::Kind::CurrentColor: {
        ComputedColor current = *context.color;
        if (current.rgba)
            current.source = placedColor(context, declaration, pieces, value).source;
        return colorValue(current);
    }
    case ColorValue::Kind::Color:
        break;
    }
    ComputedColor computed = placedColor(context, declaration, pieces, value);
    computed.resolvedIn = context.used;
    return colorValue(computed);
}

std::optional<ComputedValue> parseColor(const ValueContext& context, const SheetDeclaration& declaration,
                                        const std::vector<ValuePiece>& pieces)
{
    const ColorValue value = declaredColor(context, declaration, pieces, context.used);
    // currentcolor in color is the parent's colour: as inherit, which is
    // what an invalid value of an inherited property gives too.
    if (value.kind == ColorValue::Kind::CurrentColor)
        return std::nullopt;
    return computedColor(context, declaration, pieces, value);
}

// background-image and background-color

std::optional<ComputedValue> parseBackgroundImage(const ValueContext& context,
                                                  const SheetDeclaration& declaration,
                                                  const std::vector<ValuePiece>& pieces)
{
    bool image = false;
    if (declaration.name == "background") {
        image = readBackground(context, pieces).image;
    } else {
        for (std::size_t at = 0; at < pieces.size(); ++at) {
            const SheetToken& token = tokenOf(context, pieces, at);
            image = image ||
                    !(token.kind == Kind::Whitespace || token.kind == Kind::Comma || identIs(token, "none"));
        }
    }
    if (!image)
        return keywordValue("none");
    const std::size_t nameByte = context.tokens()[declaration.nameToken].begin;
    // The image is known to be there; what it shows behind the text is not.
    ComputedValue value = unsure(
        "an image behind the text (" +
        std::string(context.sheet.text.substr(nameByte, declaration.valueEnd - nameByte).substr(0, 60)) +
        " at " + context.sheet.places.written(nameByte) + ") is not evaluated");
    value.keyword = "image";
    return value;
}

std::optional<ComputedValue> parseBackgroundColor(const ValueContext& context,
                                                  const SheetDeclaration& declaration,
                                                  const std::vector<ValuePiece>& pieces)
{
    if (declaration.name != "background") {
        return computedColor(context, declaration, pieces,
                             declaredColor(context, declaration, pieces, context.used));
    }
    const Background read = readBackground(context, pieces);
    if (read.validity.valid == Truth::Maybe)
        return unsure(read.validity.why);
    if (read.validity.valid == Truth::No)
        return std::nullopt;
    if (read.color.written.second == 0)
        return transparent(context); // the shorthand names no colour
    return computedColor(context, declaration, pieces, read.color);
}

// text-decoration-line

std::optional<ComputedValue> parseDecorationLine(const ValueContext& context, const SheetDeclaration&,
                                                 const std::vector<ValuePiece>& pieces)
{
    for (std::size_t at = 0; at < pieces.size(); ++at) {
        if (identIs(tokenOf(context, pieces, at), "underline"))
            return keywordValue("underline");
    }
    return keywordValue("none");
}

// border-bottom-style and border-bottom-width, set by the border shorthands
// of the bottom side and of the block end (writing mode horizontal).

std::optional<ComputedValue> parseBorderBottomStyle(const ValueContext& context,
                                                    const SheetDeclaration& declaration,
                                                    const std::vector<ValuePiece>& pieces)
{
    std::vector<std::string> styles;
    for (std::size_t at = 0; at < pieces.size(); ++at) {
        const SheetToken& token = tokenOf(context, pieces, at);
        const std::string word = asciiLowerCase(token.value);
        if (token.kind == Kind::Ident && std::ranges::find(kBorderStyles, word) != kBorderStyles.end())
            styles.push_back(word);
    }
    std::string bottom = styles.empty() ? "none" : styles[0];
    if (declaration.name == "border-style" && styles.size() >= 3)
        bottom = styles[2];
    if (declaration.name == "border-block-style" && styles.size() >= 2)
        bottom = styles[1];
    return keywordValue(bottom);
}

std::optional<ComputedValue> parseBorderBottomWidth(const ValueContext& context, const SheetDeclaration&,
                                                    const std::vector<ValuePiece>& pieces)
{
    for (std::size_t at = 0; at < pieces.size(); ++at) {
        const SheetToken& token = tokenOf(context, pieces, at);
        if ((token.kind == Kind::Dimension || token.kind == Kind::Number) && token.number == 0)
            return numberValue(0);
        if (token.kind == Kind::Dimension)
            return numberValue(token.number);
        if (identIs(token, "thin"))
            return numberValue(1);
        if (identIs(token, "medium"))
            return numberValue(3);
        if (identIs(token, "thick"))
            return numberValue(5);
    }
    return numberValue(3); // medium
}

// font-weight and font-style, set by the font shorthand

// A weight is a number from 1 to 1000: the browser drops any other.
Validity fontWeightValidity(const ValueContext& context, const SheetDeclaration& declaration)
{
    if (declaration.name != "font-weight" || declaration.value.end - declaration.value.begin != 1)
        return {};
    const SheetToken& weight = context.tokens()[declaration.value.begin];
    if (weight.kind == Kind::Number && (weight.number < 1 || weight.number > 1000))
        return {Truth::No, {}};
    return {};
}

std::optional<ComputedValue> parseFontWeight(const ValueContext& context, const SheetDeclaration& declaration,
                                             const std::vector<ValuePiece>& pieces)
{
    const std::optional<double> inherited = context.parent ? context.parent->number : 400;
    for (std::size_t at = 0; at < pieces.size(); ++at) {
        const SheetToken& token = tokenOf(context, pieces, at);
        const std::string word = asciiLowerCase(token.value);
        if (token.kind == Kind::Ident && isSystemFont(word))
            return unsure("the system font " + word + " is not evaluated");
        if (token.kind == Kind::Number && declaration.name == "font-weight")
            return numberValue(token.number);
        if (token.kind == Kind::Number && token.number >= 1 && token.number <= 1000 &&
            at + 1 < pieces.size() && tokenOf(context, pieces, at + 1).kind == Kind::Whitespace)
            return numberValue(token.number);
        if (token.kind == Kind::Ident && word == "bold")
            return numberValue(700);
        if (token.kind == Kind::Ident && (word == "bolder" || word == "lighter")) {
            if (!inherited)
                return unsure("the parent's font weight is unresolved");
            return numberValue(word == "bolder" ? bolderWeight(*inherited) : lighterWeight(*inherited));
        }
        if (token.kind == Kind::Dimension || token.kind == Kind::Percentage)
            break; // the font size: the weight comes before it
    }
    return numberValue(400);
}

std::optional<ComputedValue> parseFontStyle(const ValueContext& context, const SheetDeclaration&,
                                            const std::vector<ValuePiece>& pieces)
{
    for (std::size_t at = 0; at < pieces.size(); ++at) {
        const SheetToken& token = tokenOf(context, pieces, at);
        const std::string word = asciiLowerCase(token.value);
        if (token.kind == Kind::Ident && isSystemFont(word))
            return unsure("the system font " + word + " is not evaluated");
        if (token.kind == Kind::Ident && (word == "italic" || word == "oblique"))
            return keywordValue(word);
    }
    return keywordValue("normal");
}

// animation-name: while an animation runs, the keyframes it names may
// change the colours where they set a colour property, or a custom property
// that one takes (as the gathering found them). A name with no such
// keyframes changes none of them.

std::optional<ComputedValue> parseAnimationName(const ValueContext& context,
                                                const SheetDeclaration& declaration,
                                                const std::vector<ValuePiece>& pieces)
{
    const std::string at = context.sheet.places.written(context.tokens()[declaration.nameToken].begin);
    if (usesVar(context.tokens(), declaration))
        return unsure("an animation through var() at " + at + " is not evaluated");
    ColorKeyframes named;
    std::string why;
    for (std::size_t piece = 0; piece < pieces.size(); ++piece) {
        const SheetToken& token = tokenOf(context, pieces, piece);
        if (token.kind != Kind::Ident && token.kind != Kind::String)
            continue;
        const auto keyframes = context.gathered.colorKeyframes.find(std::string(token.value));
        if (keyframes == context.gathered.colorKeyframes.end())
            continue;
        named.colors = named.colors || keyframes->second.colors;
        named.customProperties = named.customProperties || keyframes->second.customProperties;
        if (!why.empty())
            continue;
        named.at = keyframes->second.at;
        why = "the animation " + keyframes->first + " at " + at + " (its @keyframes at " +
              context.sheet.places.written(keyframes->second.at) + ") is not evaluated";
    }
    if (why.empty())
        return keywordValue("none");
    ComputedValue value = unsure(std::move(why));
    value.animates = named;
    return value;
}

// Validity as the parser reads the value: invalid where it gives none,
// unsure where it is unsure.
template<std::optional<ComputedValue> (*parse)(const ValueContext&, const SheetDeclaration&,
                                               const std::vector<ValuePiece>&)>
Validity parsedValidity(const ValueContext& context, const SheetDeclaration& declaration)
{
    const std::optional<ComputedValue> value = parse(context, declaration, piecesOf(declaration));
    if (!value)
        return {Truth::No, {}};
    if (!value->unresolved.empty())
        return {Truth::Maybe, value->unresolved};
    return {};
}

// In the order of PropertyId.
const std::array<PropertyRow, kPropertyCount> kProperties = {{
    {.name = "color-scheme",
     .shorthands = {"all"},
     .inherited = true,
     .initial = [](const ValueContext&) { return keywordValue("light"); },
     .valid = colorSchemeValidity,
     .parse = parseColorScheme},
    {.name = "color",
     .shorthands = {"all"},
     .inherited = true,
     .colour = true,
     .initial = canvasText,
     .browsers = browsersColor,
     .valid = colorValidity,
     .parse = parseColor},
    {.name = "background-image",
     .shorthands = {"background", "all"},
     .initial = [](const ValueContext&) { return keywordValue("none"); },
     .valid = backgroundValidity,
     .parse = parseBackgroundImage},
    {.name = "background-color",
     .shorthands = {"background", "all"},
     .colour = true,
     .initial = transparent,
     .browsers = browsersBackgroundColor,
     .valid = backgroundValidity,
     .parse = parseBackgroundColor},
    {.name = "text-decoration-line",
     .shorthands = {"text-decoration", "all"},
     .initial = [](const ValueContext&) { return keywordValue("none"); },
     .browsers = browsersDecorationLine,
     .parse = parseDecorationLine},
    {.name = "border-bottom-style",
     .shorthands = {"border-bottom", "border-style", "border", "border-block-end-style", "border-block-end",
                    "border-block-style", "border-block", "all"},

     .initial = [](const ValueContext&) { return keywordValue("none"); },
     .parse = parseBorderBottomStyle},
    {.name = "border-bottom-width",
     .shorthands = {"border-bottom", "border-width", "border", "border-block-end-width", "border-block-end",
                    "border-block-width", "border-block", "all"},

     .initial = [](const ValueContext&) { return numberValue(3); }, // medium
     .parse = parseBorderBottomWidth},
    {.name = "font-weight",
     .shorthands = {"font", "all"},
     .inherited = true,

     .initial = [](const ValueContext&) { return numberValue(400); },
     .browsers = browsersFontWeight,
     .valid = fontWeightValidity,
     .parse = parseFontWeight},
    {.name = "font-style",
     .shorthands = {"font", "all"},
     .inherited = true,

     .initial = [](const ValueContext&) { return keywordValue("normal"); },
     .browsers = browsersFontStyle,
     .parse = parseFontStyle},
    {.name = "animation-name",
     .shorthands = {"animation", "all"},
     .substitutesVar = false,
     .initial = [](const ValueContext&) { return keywordValue("none"); },
     .parse = parseAnimationName},
    {.name = "font-family",
     .shorthands = {"font", "all"},
     .inherited = true,
     .initial = [](const ValueContext&) { return keywordValue("other"); },
     .browsers = browsersFontFamily,
     .parse = parseFontFamily},
    {.name = "font-size",
     .shorthands = {"font", "all"},
     .inherited = true,
     .initial = [](const ValueContext&) { return keywordFontSize("medium"); },
     .browsers = browsersFontSize,
     .valid = parsedValidity<parseFontSize>,
     .parse = parseFontSize},
    {.name = "display",
     .shorthands = {"all"},
     .onFirstLine = false,
     .initial = [](const ValueContext&) { return keywordValue("inline"); },
     .browsers = browsersDisplay,
     .browsersImportant = browsersImportantDisplay,
     .valid = parsedValidity<parseDisplay>,
     .parse = parseDisplay},
    {.name = "visibility",
     .shorthands = {"all"},
     .inherited = true,
     .onFirstLine = false,
     .initial = [](const ValueContext&) { return keywordValue("visible"); },
     .valid = parsedValidity<parseVisibility>,
     .parse = parseVisibility},
    {.name = "position",
     .shorthands = {"all"},
     .onFirstLine = false,
     .initial = [](const ValueContext&) { return keywordValue("static"); },
     .browsers = browsersPosition,
     .valid = parsedValidity<parsePosition>,
     .parse = parsePosition},
    {.name = "transform",
     .shorthands = {"all"},
     .onFirstLine = false,
     .initial = [](const ValueContext&) { return keywordValue("none"); },
     .valid = parsedValidity<parseTransform>,
     .parse = parseTransform},
    {.name = "opacity",
     .shorthands = {"all"},
     .onFirstLine = false,
     .initial = [](const ValueContext&) { return numberValue(1); },
     .valid = parsedValidity<parseOpacity>,
     .parse = parseOpacity},
}};

} // namespace

ComputedValue unsure(std::string why)
{
    ComputedValue value;
    value.color.unresolved = why;
    value.unresolved = std::move(why);
    return value;
}

ComputedValue keywordValue(std::string keyword)
{
    ComputedValue value;
    value.keyword = std::move(keyword);
    return value;
}

ComputedValue numberValue(double number)
{
    ComputedValue value;
    value.number = number;
    return value;
}

ComputedValue colorValue(ComputedColor color)
{
    ComputedValue value;
    value.color = std::move(color);
    return value;
}

const PropertyRow& propertyRow(PropertyId id)
{
    return kProperties[static_cast<std::size_t>(id)];
}

std::optional<std::vector<std::string>> wordsOf(const ValueContext& context,
                                                const std::vector<ValuePiece>& pieces)
{
    std::vector<std::string> words;
    for (std::size_t at = 0; at < pieces.size(); ++at) {
        const SheetToken& token = tokenOf(context, pieces, at);
        if (token.kind == Kind::Whitespace)
            continue;
        if (token.kind != Kind::Ident)
            return std::nullopt;
        words.push_back(asciiLowerCase(token.value));
    }
    return words;
}

std::size_t closingPiece(const ValueContext& context, const std::vector<ValuePiece>& pieces, std::size_t open)
{
    return closingIndex(open, pieces.size(),
                        [&](std::size_t at) { return tokenOf(context, pieces, at).kind; });
}

bool isMathFunction(std::string_view lowerName)
{
    return lowerName == "calc" || lowerName == "min" || lowerName == "max" || lowerName == "clamp";
}

} // namespace tinctor
