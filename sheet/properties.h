// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// The properties the page's colours, the link's cue and the text's size,
// weight and visibility depend on, each described once as a row: its name, the shorthands that set it,
// whether it inherits, its initial value, the browser's own value where the browser sets one, which values
// the browser drops, and the parser of its value. The computed-value walk (computed.cpp) runs the cascade and
// the CSS-wide keywords for every row alike; a parser sees only a value that is none of those keywords.
// Adding a property is a row, a parser, and a reader of its computed value.

#include "sheet/computed.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tinctor {

enum class PropertyId {
    ColorScheme,
    Color,
    BackgroundImage,
    BackgroundColor,
    TextDecorationLine,
    BorderBottomStyle,
    BorderBottomWidth,
    FontWeight,
    FontStyle,
    AnimationName,
    FontFamily,
    FontSize,
    Display,
    Visibility,
    Position,
    Transform,
    Opacity
};
constexpr std::size_t kPropertyCount = 17;

// One property's computed value on one element: a colour, a keyword or a
// number, as the property has. Unresolved says why the reader does not know
// it; a colour property says so in `color`, as ComputedColor does.
struct ComputedValue {
    ComputedColor color;
    // Lower case: "dark", "underline", "solid", "italic", "none", "inline flex";
    // "image" for a background image, "monospace" or "other" for a font
    // family, the keyword of a font size ("small") that came from one.
    std::optional<std::string> keyword;
    std::optional<double> number; // font-weight, a border's width, font-size in px, opacity
    std::string unresolved;
    // font-size: the size owes nothing to the default font size (px, pt, a
    // system font), so a change to or from the monospace font keeps it.
    bool absoluteSize = false;
    // animation-name: what the keyframes it names set of what the colours
    // depend on. Unresolved with neither set, it may name any keyframes.
    ColorKeyframes animates;
    bool tookVar = false; // its declaration has var(), which an animated custom property may change
    // color-scheme: it names light and dark, so that the used one follows
    // the reader's preference.
    bool followsPreference = false;
};

// An unknown value of any property, saying why.
ComputedValue unsure(std::string why);
ComputedValue keywordValue(std::string keyword);
ComputedValue numberValue(double number);
ComputedValue colorValue(ComputedColor color);

// What a parser reads besides the value itself.
struct ValueContext {
    const ParsedSheet& sheet;
    const GatheredSheet& gathered;         // the colours read once from declarations without var()
    ColorScheme used = ColorScheme::Light; // the element's used colour scheme
    ColorScheme preferred = ColorScheme::Light;
    bool link = false;                    // the element is a link
    const PageElement* element = nullptr; // its tag and attributes, for the browser's own values
    // The page: its mode, and the element's ancestors for the browser's own values.
    const PageTree* page = nullptr;
    LinkState state = LinkState::None;
    const ComputedValue* parent = nullptr; // the parent's value of the property; none at the root
    const ComputedValue* root = nullptr;   // the root's value of the property; none at the root
    const ComputedColor* color = nullptr;  // the element's colour, for currentcolor

    const std::vector<SheetToken>& tokens() const { return sheet.tokens.list; }
    bool quirks() const { return page && page->quirks; }
};

// Whether a declaration's value is valid as written: invalid (the browser
// drops the declaration), or unsure, saying why.
struct Validity {
    Truth valid = Truth::Yes;
    std::string why;
};

struct PropertyRow {
    PropertyId id = PropertyId::Color;
    std::string_view name;
    std::vector<std::string_view> shorthands; // "all" among them
    bool inherited = false;
    // A colour: a rule that matches only because the link is visited sets it.
    bool colour = false;
    // The parser gets the value with var() substituted; otherwise as written,
    // var() and all, and is unsure of var().
    bool substitutesVar = true;
    // ::first-line and ::first-letter may set it: they set text properties only.
    bool onFirstLine = true;
    ComputedValue (*initial)(const ValueContext&) = nullptr;
    // The browser's own value (the user-agent origin), where it sets one.
    std::optional<ComputedValue> (*browsers)(const ValueContext&) = nullptr;
    // The browser's own !important value, above every declaration of the page.
    std::optional<ComputedValue> (*browsersImportant)(const ValueContext&) = nullptr;
    // Validity as written, for the cascade to skip invalid declarations;
    // none: any value is valid.
    Validity (*valid)(const ValueContext&, const SheetDeclaration&) = nullptr;
    // The computed value of a value that is no CSS-wide keyword; none when
    // it is invalid at computed-value time (then as unset).
    std::optional<ComputedValue> (*parse)(const ValueContext&, const SheetDeclaration&,
                                          const std::vector<ValuePiece>&) = nullptr;
};

const PropertyRow& propertyRow(PropertyId id);

// The token of a value's piece.
inline const SheetToken& tokenOf(const ValueContext& context, const std::vector<ValuePiece>& pieces,
                                 std::size_t at)
{
    return context.tokens()[pieces[at].token];
}
// The words of a value of idents alone, in lower case; none when it has
// any other token.
std::optional<std::vector<std::string>> wordsOf(const ValueContext& context,
                                                const std::vector<ValuePiece>& pieces);

// The piece that closes the function or block opened at `open`; the
// number of pieces if none does.
std::size_t closingPiece(const ValueContext& context, const std::vector<ValuePiece>& pieces,
                         std::size_t open);
// calc(), min(), max() and clamp(), which the reader evaluates only inside colours.
bool isMathFunction(std::string_view lowerName);

} // namespace tinctor
