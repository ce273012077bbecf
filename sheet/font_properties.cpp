// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "sheet/font_properties.h"

#include "css/characters.h"

#include <algorithm>
#include <array>

namespace tinctor {

namespace {

using Kind = SheetToken::Kind;

constexpr std::array<std::string_view, 6> kSystemFonts = {"caption",     "icon",          "menu",
                                                          "message-box", "small-caption", "status-bar"};
constexpr std::array<std::string_view, 3> kControlFonts = {"-webkit-small-control", "-webkit-mini-control",
                                                           "-webkit-control"};

constexpr std::array<std::string_view, 8> kSizeKeywords = {"xx-small", "x-small", "small",    "medium",
                                                           "large",    "x-large", "xx-large", "xxx-large"};
// The browser's table of keyword sizes, for its default sizes of 16px and,
// for the monospace font, 13px. The 16px row is the same in quirks mode.
constexpr std::array<double, 8> kKeywordSizes = {9, 10, 13, 16, 18, 24, 32, 48};
constexpr std::array<double, 8> kMonospaceKeywordSizes = {9, 10, 12, 13, 16, 20, 26, 39};
constexpr std::array<double, 8> kQuirksMonospaceKeywordSizes = {9, 9, 10, 13, 16, 20, 26, 40};

// CSS px per unit of the lengths that owe nothing to the font; the
// viewport's are those of a 1280 x 720 window, written horizontally.
struct LengthUnit {
    std::string_view name;
    double pixels;
};
constexpr std::array<LengthUnit, 25> kAbsoluteUnits = {
    {{"px", 1},         {"pt", 96.0 / 72}, {"pc", 16},      {"in", 96},     {"cm", 96 / 2.54},
     {"mm", 96 / 25.4}, {"q", 96 / 101.6}, {"vw", 12.8},    {"vh", 7.2},    {"vi", 12.8},
     {"vb", 7.2},       {"vmin", 7.2},     {"vmax", 12.8},  {"svw", 12.8},  {"svh", 7.2},
     {"lvw", 12.8},     {"lvh", 7.2},      {"dvw", 12.8},   {"dvh", 7.2},   {"svmin", 7.2},
     {"svmax", 12.8},   {"lvmin", 7.2},    {"lvmax", 12.8}, {"dvmin", 7.2}, {"dvmax", 12.8}}};
// Units the reader does not evaluate: they depend on the font's own
// metrics, or on a container.
constexpr std::array<std::string_view, 16> kUnevaluatedUnits = {"ex",  "ch",  "ic",    "cap",  "lh",  "rex",
                                                                "rch", "ric", "rlh",   "rcap", "cqw", "cqh",
                                                                "cqi", "cqb", "cqmin", "cqmax"};

std::size_t skipSpace(const ValueContext& context, const std::vector<ValuePiece>& pieces, std::size_t at)
{
    while (at < pieces.size() && tokenOf(context, pieces, at).kind == Kind::Whitespace)
        ++at;
    return at;
}

// The column of a keyword in the table; medium's for another word.
std::size_t keywordColumn(std::string_view lowerKeyword)
{
    const auto found = std::ranges::find(kSizeKeywords, lowerKeyword);
    return found == kSizeKeywords.end() ? 3 : static_cast<std::size_t>(found - kSizeKeywords.begin());
}

bool isSizeKeyword(const SheetToken& token)
{
    const std::string word = asciiLowerCase(token.value);
    return token.kind == Kind::Ident && (among(kSizeKeywords, word) || word == "-webkit-xxx-large" ||
                                         word == "larger" || word == "smaller");
}

// The font shorthand taken apart: [style || variant || weight || width]?
// size [/ line-height]? family, or a system font.
struct FontShorthand {
    std::optional<std::size_t> size; // the size's piece
    std::size_t familyBegin = 0;     // the family runs from here to the end
    std::string systemFont;
};

FontShorthand readFontShorthand(const ValueContext& context, const std::vector<ValuePiece>& pieces)
{
    FontShorthand font;
    for (std::size_t at = skipSpace(context, pieces, 0); at < pieces.size();
         at = skipSpace(context, pieces, at + 1)) {
        const SheetToken& token = tokenOf(context, pieces, at);
        const std::string word = asciiLowerCase(token.value);
        if (token.kind == Kind::Ident && isSystemFont(word)) {
            font.systemFont = word;
            return font;
        }
        // A weight is a number from 1 to 1000; any other number is a size.
        const bool weight = token.kind == Kind::Number && token.number >= 1 && token.number <= 1000;
        const bool mathFunction = token.kind == Kind::Function && isMathFunction(word);
        if (!(token.kind == Kind::Dimension || token.kind == Kind::Percentage || isSizeKeyword(token) ||
              mathFunction || (token.kind == Kind::Number && !weight)))
            continue;
        font.size = at;
        std::size_t next =
            skipSpace(context, pieces, (mathFunction ? closingPiece(context, pieces, at) : at) + 1);
        if (next < pieces.size() && tokenOf(context, pieces, next).kind == Kind::Delim &&
            tokenOf(context, pieces, next).value == "/") {
            const std::size_t lineHeight = skipSpace(context, pieces, next + 1);
            next = lineHeight < pieces.size() && tokenOf(context, pieces, lineHeight).kind == Kind::Function
                       ? closingPiece(context, pieces, lineHeight) + 1
                       : lineHeight + 1;
        }
        font.familyBegin = std::min(next, pieces.size());
        return font;
    }
    return font;
}

ComputedValue unevaluated(const ValueContext& context, const SheetToken& token, const std::string& what)
{
    return unsure("font-size: " + what + " at " + context.sheet.places.written(token.begin) +
                  " is not evaluated");
}

// The parent's size, or the default size at the root.
const ComputedValue* parentSize(const ValueContext& context)
{
    static const ComputedValue medium = keywordFontSize("medium");
    return context.parent ? context.parent : &medium;
}

std::optional<ComputedValue> sizeOf(const ValueContext& context, const SheetToken& token, bool longhand)
{
    const std::string name = asciiLowerCase(token.value);
    switch (token.kind) {
    case Kind::Ident:
        if (name == "larger")
            return relativeFontSize(context, 1.2);
        if (name == "smaller")
            return relativeFontSize(context, 1 / 1.2);
        if (name == "-webkit-xxx-large")
            return keywordFontSize("xxx-large");
        if (among(kSizeKeywords, name))
            return keywordFontSize(name);
        return std::nullopt;
    case Kind::Function:
        if (isMathFunction(name))
            return unevaluated(context, token, name + "()");
        return std::nullopt;
    case Kind::Percentage:
        if (token.number < 0)
            return std::nullopt;
        return relativeFontSize(context, token.number / 100);
    case Kind::Number:
        if (token.number == 0)
            return absoluteFontSize(0);
        // A number without a unit is a length in px in quirks mode (the
        // unitless length quirk), in font-size itself only.
        if (longhand && context.quirks() && token.number > 0)
            return absoluteFontSize(token.number);
        return std::nullopt;
    case Kind::Dimension: {
        if (token.number < 0)
            return std::nullopt;
        const auto unit = std::ranges::find(kAbsoluteUnits, name, &LengthUnit::name);
        if (unit != kAbsoluteUnits.end())
            return absoluteFontSize(token.number * unit->pixels);
        if (name == "em")
            return relativeFontSize(context, token.number);
        if (name == "rem") {
            // Of the root's size; on the root itself, of the default size. A
            // size relative to the font keeps the parent's absoluteness.
            const ComputedValue* root = context.root ? context.root : parentSize(context);
            if (!root->number)
                return unsure("the root's font size is unresolved");
            ComputedValue size = absoluteFontSize(*root->number * token.number);
            const ComputedValue* parent = parentSize(context);
            size.absoluteSize = parent->absoluteSize;
            return size;
        }
        if (among(kUnevaluatedUnits, name))
            return unevaluated(context, token, "the unit " + name);
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

} // namespace

bool isSystemFont(std::string_view lowerWord)
{
    return among(kSystemFonts, lowerWord) || among(kControlFonts, lowerWord);
}

double bolderWeight(double inherited)
{
    return inherited < 350 ? 400 : inherited < 550 ? 700 : std::max(inherited, 900.0);
}

double lighterWeight(double inherited)
{
    return inherited < 100 ? inherited : inherited < 550 ? 100 : inherited < 750 ? 400 : 700;
}

ComputedValue keywordFontSize(std::string_view lowerKeyword)
{
    ComputedValue size = keywordValue(std::string(lowerKeyword));
    size.number = kKeywordSizes[keywordColumn(lowerKeyword)];
    return size;
}

ComputedValue relativeFontSize(const ValueContext& context, double factor)
{
    const ComputedValue* parent = parentSize(context);
    if (!parent->number)
        return unsure(parent->unresolved.empty() ? "the parent's font size is unresolved"
                                                 : parent->unresolved);
    ComputedValue size = numberValue(*parent->number * factor);
    size.absoluteSize = parent->absoluteSize;
    return size;
}

ComputedValue absoluteFontSize(double pixels)
{
    ComputedValue size = numberValue(pixels);
    size.absoluteSize = true;
    return size;
}

std::optional<ComputedValue> parseFontSize(const ValueContext& context, const SheetDeclaration& declaration,
                                           const std::vector<ValuePiece>& pieces)
{
    if (declaration.name == "font-size") {
        const std::size_t at = skipSpace(context, pieces, 0);
        if (at >= pieces.size())
            return std::nullopt;
        const SheetToken& token = tokenOf(context, pieces, at);
        const std::size_t after = token.kind == Kind::Function ? closingPiece(context, pieces, at) : at;
        if (skipSpace(context, pieces, after + 1) < pieces.size())
            return std::nullopt;
        return sizeOf(context, token, true);
    }
    const FontShorthand font = readFontShorthand(context, pieces);
    if (!font.systemFont.empty())
        return unsure("the system font " + font.systemFont + " is not evaluated");
    if (!font.size)
        return std::nullopt;
    return sizeOf(context, tokenOf(context, pieces, *font.size), false);
}

std::optional<ComputedValue> parseFontFamily(const ValueContext& context, const SheetDeclaration& declaration,
                                             const std::vector<ValuePiece>& pieces)
{
    std::size_t begin = 0;
    if (declaration.name != "font-family") {
        const FontShorthand font = readFontShorthand(context, pieces);
        // A system font is a font of the desktop's, never the monospace font alone.
        if (!font.systemFont.empty())
            return keywordValue("other");
        if (!font.size)
            return std::nullopt;
        begin = font.familyBegin;
    }
    std::size_t words = 0;
    bool monospace = false;
    for (std::size_t at = begin; at < pieces.size(); ++at) {
        const SheetToken& token = tokenOf(context, pieces, at);
        if (token.kind == Kind::Whitespace)
            continue;
        ++words;
        monospace = identIs(token, "monospace");
    }
    if (words == 0)
        return std::nullopt;
    return keywordValue(words == 1 && monospace ? "monospace" : "other");
}

void fitSizeToFamily(ComputedValue& size, const ComputedValue& family, const ComputedValue* parentFamily,
                     bool quirks)
{
    if (!size.number || size.absoluteSize)
        return;
    // A family the reader is unsure of matters unless the element takes
    // the parent's, whatever it is.
    const bool inheritsFamily = parentFamily && !parentFamily->keyword && !family.keyword &&
                                parentFamily->unresolved == family.unresolved;
    if (!family.keyword || (parentFamily && !parentFamily->keyword && !inheritsFamily)) {
        const std::string& why = family.keyword ? parentFamily->unresolved : family.unresolved;
        size = unsure("the font size depends on whether the font is monospace: " + why);
        return;
    }
    const bool monospace = *family.keyword == "monospace";
    if (size.keyword) {
        const auto& row = !monospace ? kKeywordSizes
                          : quirks   ? kQuirksMonospaceKeywordSizes
                                     : kMonospaceKeywordSizes;
        size.number = row[keywordColumn(*size.keyword)];
        return;
    }
    const bool parentMonospace =
        parentFamily && parentFamily->keyword && *parentFamily->keyword == "monospace";
    if (inheritsFamily || monospace == parentMonospace)
        return;
    const double scale = kDefaultMonospaceSize / kDefaultFontSize;
    size.number = monospace ? *size.number * scale : *size.number / scale;
}

} // namespace tinctor
