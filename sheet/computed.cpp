// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "sheet/computed.h"

#include "css/characters.h"
#include "sheet/color_properties.h"
#include "sheet/font_properties.h"
#include "sheet/properties.h"

#include <algorithm>
#include <array>

namespace tinctor {

namespace {

using Kind = SheetToken::Kind;

constexpr std::size_t indexOf(PropertyId id)
{
    return static_cast<std::size_t>(id);
}

// What the winner of a property's cascade is.
struct Choice {
    // None: nothing in the sheet sets the property, or a revert-layer rolled
    // back past every layer. With `unresolved`, the declaration that wins if
    // the reader's doubt about its value is lifted.
    const CascadeCandidate* candidate = nullptr;
    std::string unresolved;
};

// Where a CSS-wide keyword stands: an initial colour keeps its place, so
// that a colour can be written there.
struct KeywordPlace {
    const SheetDeclaration* declaration = nullptr;
    const std::vector<ValuePiece>* pieces = nullptr;
    PieceSpan written; // empty when var() gave the keyword: no plain bytes to replace
};

// A colour taken from the parent: unresolved where it depends on a colour
// scheme other than the element's.
ComputedColor inheritedColor(const ComputedColor& from, ColorScheme used)
{
    ComputedColor computed = from;
    if (from.rgba && from.dependsOnScheme && from.resolvedIn != used) {
        computed.rgba.reset();
        computed.unresolved = "a system colour or light-dark() inherited into another color-scheme";
    }
    return computed;
}

// What an animation naming any of the sheet's keyframes may change.
ColorKeyframes anyKeyframes(const GatheredSheet& sheet)
{
    ColorKeyframes any;
    for (const auto& [name, keyframes] : sheet.colorKeyframes) {
        any.colors = any.colors || keyframes.colors;
        any.customProperties = any.customProperties || keyframes.customProperties;
    }
    return any;
}

class StyleComputer {
public:
    StyleComputer(const ParsedSheet& parsed, const GatheredSheet& sheet, const PageTree& page,
                  const PageCascade& cascade, ColorScheme preferred, LinkState state)
        : m_parsed(parsed), m_tokens(parsed.tokens.list), m_sheet(sheet), m_page(page), m_cascade(cascade),
          m_preferred(preferred), m_state(state), m_custom(parsed, sheet, page, cascade),
          m_anyAnimation(anyKeyframes(sheet)), m_root(page.html >= 0 ? page.html : 0)
    {}

    std::vector<ElementStyle> run();

private:
    // The CSS-wide keyword a substituted value is, if it is one.
    std::string keywordOf(const std::vector<ValuePiece>& pieces) const
    {
        std::string keyword;
        for (const ValuePiece& piece : pieces) {
            const SheetToken& token = m_tokens[piece.token];
            if (token.kind == Kind::Whitespace)
                continue;
            if (!keyword.empty() || token.kind != Kind::Ident)
                return {};
            keyword = asciiLowerCase(token.value);
        }
        return isWideKeyword(keyword) ? keyword : std::string();
    }
    std::string unsureWhy(const CascadeCandidate& candidate) const
    {
        return candidate.unsure + " at " + m_parsed.places.written(candidate.unsureAt) + " is not evaluated";
    }

    ValueContext contextOf(int element, PropertyId id) const;
    Choice choose(int element, const PropertyRow& row, const ValueContext& context) const;
    ComputedValue compute(int element, PropertyId id);
    ComputedValue chosenValue(int element, const PropertyRow& row, const ValueContext& context,
                              const Choice& choice);
    ComputedValue defaulted(const PropertyRow& row, const ValueContext& context, std::string_view keyword,
                            const KeywordPlace& place = {}) const;
    ComputedValue& computeInto(int element, PropertyId id)
    {
        ComputedValue& value = valuesOf(element)[indexOf(id)];
        value = compute(element, id);
        return value;
    }
    void animate(int element, ElementStyle& style);
    void readText(int element, ElementStyle& style);
    void readShowing(int element, ElementStyle& style);

    const ParsedSheet& m_parsed;
    const std::vector<SheetToken>& m_tokens;
    const GatheredSheet& m_sheet;
    const PageTree& m_page;
    const PageCascade& m_cascade;
    ColorScheme m_preferred;
    LinkState m_state;
    CustomProperties m_custom;
    // Each element's values are read again only by its descendants, which
    // follow it in document order before any element that is not one: so
    // one set of values per depth is enough, reused by the next element at
    // that depth, and a page costs its depth rather than its size. A tree
    // in another order keeps a set per element.
    std::vector<std::array<ComputedValue, kPropertyCount>> m_values; // by slot, then property
    std::vector<std::size_t> m_slot;                                 // by element
    void assignSlots();
    std::array<ComputedValue, kPropertyCount>& valuesOf(int element)
    {
        return m_values[m_slot[static_cast<std::size_t>(element)]];
    }
    const std::array<ComputedValue, kPropertyCount>& valuesOf(int element) const
    {
        return m_values[m_slot[static_cast<std::size_t>(element)]];
    }
    std::vector<ElementStyle> m_styles;
    // By element: why the colours that take var() there may change, as an
    // animation of a custom property on it or around it runs.
    std::vector<std::string> m_animatedBelow;
    const ColorKeyframes m_anyAnimation;
    const int m_root;
};

ValueContext StyleComputer::contextOf(int element, PropertyId id) const
{
    const auto at = static_cast<std::size_t>(element);
    const int parent = m_page.elements[at].parent;
    return {.sheet = m_parsed,
            .gathered = m_sheet,
            .used = m_styles[at].usedScheme,
            .preferred = m_preferred,
            .link = m_page.elements[at].link,
            .element = &m_page.elements[at],
            .page = &m_page,
            .state = m_state,
            .parent = parent >= 0 ? &valuesOf(parent)[indexOf(id)] : nullptr,
            .root = element != m_root ? &valuesOf(m_root)[indexOf(id)] : nullptr,
            .color = &valuesOf(element)[indexOf(PropertyId::Color)].color};
}

// The cascade's winner among the declarations of the property and of the
// shorthands that set it. Invalid declarations are skipped, as the browser
// drops them; a revert-layer skips the rest of its own layer and origin.
Choice StyleComputer::choose(int element, const PropertyRow& row, const ValueContext& context) const
{
    const ElementCascade& cascade = m_cascade.elements[static_cast<std::size_t>(element)];
    std::vector<const CascadeCandidate*> candidates;
    const auto gather = [&](std::string_view name) {
        const auto found = cascade.find(name);
        if (found == cascade.end())
            return;
        for (const CascadeCandidate& candidate : found->second)
            candidates.push_back(&candidate);
    };
    gather(row.name);
    for (const std::string_view shorthand : row.shorthands)
        gather(shorthand);
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const CascadeCandidate* x, const CascadeCandidate* y) { return outranks(*x, *y); });
    const CascadeCandidate* reverting = nullptr;
    for (const CascadeCandidate* candidate : candidates) {
        // A rule that matches only a visited link sets only colours.
        if (candidate->visitedOnly && !row.colour)
            continue;
        // ::first-line and ::first-letter set text properties alone.
        if (candidate->paintsText && !row.onFirstLine)
            continue;
        if (reverting && candidate->declaration->important == reverting->declaration->important &&
            candidate->layerRank == reverting->layerRank)
            continue;
        const SheetDeclaration& declaration = *candidate->declaration;
        const std::string keyword = wideKeyword(m_tokens, declaration);
        Validity validity;
        if (keyword.empty() && !usesVar(m_tokens, declaration)) {
            if (declaration.name == "all")
                validity = {Truth::No, {}};
            else if (row.valid)
                validity = row.valid(context, declaration);
        }
        if (validity.valid == Truth::No)
            continue;
        if (candidate->applies == Truth::Maybe)
            return {nullptr, unsureWhy(*candidate)};
        if (validity.valid == Truth::Maybe)
            return {candidate, validity.why};
        if (keyword == "revert-layer") {
            reverting = candidate;
            continue;
        }
        return {candidate, {}};
    }
    return {};
}

// The CSS-wide keywords, for every property alike: initial is the initial
// value; inherit the parent's computed value (the initial value at the
// root); unset inherits where the property is inherited and is initial
// elsewhere; revert is the browser's own value, as unset where the browser
// sets none. (revert-layer belongs to the cascade: see choose().)
ComputedValue StyleComputer::defaulted(const PropertyRow& row, const ValueContext& context,
                                       std::string_view keyword, const KeywordPlace& place) const
{
    if (keyword == "revert" && row.browsers) {
        if (std::optional<ComputedValue> browsers = row.browsers(context))
            return *browsers;
    }
    if (keyword == "inherit" || ((keyword == "unset" || keyword == "revert") && row.inherited)) {
        if (!context.parent)
            return row.initial(context);
        return row.colour ? colorValue(inheritedColor(context.parent->color, context.used)) : *context.parent;
    }
    ComputedValue initial = row.initial(context);
    if (row.colour && keyword == "initial" && place.declaration) {
        ColorValue written;
        written.written = place.written;
        initial.color.source = placedColor(context, *place.declaration, *place.pieces, written).source;
    }
    return initial;
}

ComputedValue StyleComputer::compute(int element, PropertyId id)
{
    const PropertyRow& row = propertyRow(id);
    const ValueContext context = contextOf(element, id);
    if (row.browsersImportant) {
        if (std::optional<ComputedValue> important = row.browsersImportant(context))
            return *important;
    }
    const Choice choice = choose(element, row, context);
    ComputedValue value = chosenValue(element, row, context, choice);
    value.tookVar = choice.candidate && usesVar(m_tokens, *choice.candidate->declaration);
    return value;
}

ComputedValue StyleComputer::chosenValue(int element, const PropertyRow& row, const ValueContext& context,
                                         const Choice& choice)
{
    if (!choice.unresolved.empty()) {
        // A colour the reader does not evaluate in the property's own
        // declaration keeps its place.
        const SheetDeclaration* declaration = choice.candidate ? choice.candidate->declaration : nullptr;
        if (row.colour && declaration && declaration->name == row.name)
            return colorValue(
                notEvaluatedColor(context, *declaration, piecesOf(*declaration), choice.unresolved));
        return unsure(choice.unresolved);
    }
    if (!choice.candidate)
        return defaulted(row, context, "revert"); // the sheet sets nothing: the browser's value
    const SheetDeclaration& declaration = *choice.candidate->declaration;
    std::vector<ValuePiece> pieces = piecesOf(declaration);
    const std::string keyword = wideKeyword(m_tokens, declaration);
    if (!keyword.empty())
        return defaulted(row, context, keyword, {&declaration, &pieces, {0, pieces.size()}});
    if (row.substitutesVar) {
        if (usesVar(m_tokens, declaration)) {
            SubstitutedValue value = m_custom.substitute(element, declaration);
            if (value.state == SubstitutedValue::State::Unresolved)
                return unsure(value.unresolved);
            pieces.clear();
            if (value.state == SubstitutedValue::State::Valid)
                pieces = std::move(value.pieces);
        }
        if (pieces.empty())
            return defaulted(row, context, "unset"); // invalid at computed-value time
        // A keyword that var() gives counts as if written. A revert-layer
        // given so is not rolled back: the parser reads it (the colour
        // parser calls it not evaluated).
        const std::string given = keywordOf(pieces);
        if (!given.empty() && given != "revert-layer")
            return defaulted(row, context, given, {&declaration, &pieces, {0, 0}});
    }
    if (std::optional<ComputedValue> parsed = row.parse(context, declaration, pieces))
        return *std::move(parsed);
    return defaulted(row, context, "unset"); // invalid at computed-value time
}

// What the element's animation may change while it runs: with keyframes
// that set a colour, its own colours; with ones that set a custom property,
// the colours that take var() on it and below it. A colour-scheme that
// takes var() changes both colours.
void StyleComputer::animate(int element, ElementStyle& style)
{
    const auto at = static_cast<std::size_t>(element);
    const ComputedValue& animation = computeInto(element, PropertyId::AnimationName);
    ColorKeyframes sets = animation.animates;
    if (!animation.unresolved.empty() && !sets.colors && !sets.customProperties)
        sets = m_anyAnimation; // the reader does not know which keyframes it names
    const int parent = m_page.elements[at].parent;
    std::string& below = m_animatedBelow[at];
    below = sets.customProperties ? animation.unresolved
            : parent >= 0         ? m_animatedBelow[static_cast<std::size_t>(parent)]
                                  : std::string();
    const auto& values = valuesOf(element);
    const bool schemeTookVar = values[indexOf(PropertyId::ColorScheme)].tookVar;
    const auto change = [&](ComputedColor& computed, bool tookVar) {
        const std::string& why = sets.colors ? animation.unresolved : tookVar ? below : std::string();
        if (!why.empty()) {
            computed.rgba.reset();
            computed.unresolved = why;
        }
    };
    change(style.color, schemeTookVar || values[indexOf(PropertyId::Color)].tookVar);
    change(style.background, schemeTookVar || values[indexOf(PropertyId::BackgroundImage)].tookVar ||
                                 values[indexOf(PropertyId::BackgroundColor)].tookVar);
}

void StyleComputer::assignSlots()
{
    const std::size_t count = m_page.elements.size();
    m_slot.resize(count);
    std::vector<int> open; // the element holding each depth's slot: the last one's ancestors
    for (std::size_t at = 0; at < count; ++at) {
        const int parent = m_page.elements[at].parent;
        while (!open.empty() && open.back() != parent)
            open.pop_back();
        if (m_root != 0 || (at > 0 && open.empty())) {
            // Not one tree in document order from the root.
            for (std::size_t each = 0; each < count; ++each)
                m_slot[each] = each;
            m_values.resize(count);
            return;
        }
        m_slot[at] = open.size();
        open.push_back(static_cast<int>(at));
        m_values.resize(std::max(m_values.size(), open.size()));
    }
}

std::vector<ElementStyle> StyleComputer::run()
{
    m_styles.resize(m_page.elements.size());
    assignSlots();
    m_animatedBelow.resize(m_page.elements.size());
    for (int element = 0; element < static_cast<int>(m_page.elements.size()); ++element) {
        ElementStyle& style = m_styles[static_cast<std::size_t>(element)];
        valuesOf(element) = {}; // what an element before it at its depth left
        const int parent = m_page.elements[static_cast<std::size_t>(element)].parent;

        // A colour scheme the reader is unsure of is used as the inherited
        // one, with the doubt kept for the colours that depend on it.
        ComputedValue& scheme = computeInto(element, PropertyId::ColorScheme);
        if (!scheme.keyword) {
            scheme.keyword =
                parent >= 0 ? valuesOf(parent)[indexOf(PropertyId::ColorScheme)].keyword : "light";
            scheme.unresolved = "color-scheme: " + scheme.unresolved;
        }
        style.usedScheme = *scheme.keyword == "dark" ? ColorScheme::Dark : ColorScheme::Light;
        style.schemeFollowsPreference = scheme.followsPreference;
        style.schemeUnresolved = scheme.unresolved;

        style.color = computeInto(element, PropertyId::Color).color;
        // Any image, in a layer of its own or the shorthand, lies behind the text.
        const ComputedValue& image = computeInto(element, PropertyId::BackgroundImage);
        const ComputedValue& background = computeInto(element, PropertyId::BackgroundColor);
        style.background = image.unresolved.empty() ? background.color : unsure(image.unresolved).color;
        animate(element, style);
        if (!style.schemeUnresolved.empty()) {
            for (ComputedColor* each : {&style.color, &style.background}) {
                if (each->rgba && each->dependsOnScheme) {
                    each->rgba.reset();
                    each->unresolved = style.schemeUnresolved;
                }
            }
        }
        // Children inherit the colours as the element shows them.
        valuesOf(element)[indexOf(PropertyId::Color)].color = style.color;
        valuesOf(element)[indexOf(PropertyId::BackgroundColor)].color = style.background;

        const ComputedValue& line = computeInto(element, PropertyId::TextDecorationLine);
        if (line.keyword)
            style.underline = *line.keyword == "underline";
        const ComputedValue& borderStyle = computeInto(element, PropertyId::BorderBottomStyle);
        const ComputedValue& borderWidth = computeInto(element, PropertyId::BorderBottomWidth);
        if (borderStyle.keyword && (*borderStyle.keyword == "none" || *borderStyle.keyword == "hidden"))
            style.bottomBorder = false;
        else if (borderStyle.keyword && borderWidth.number)
            style.bottomBorder = *borderWidth.number != 0;
        readText(element, style);
        readShowing(element, style);
    }
    // Moved, not copied: a page's styles are as many as its elements.
    return std::move(m_styles);
}

// The text's weight, style and size. The size is computed after the
// family, which it depends on.
void StyleComputer::readText(int element, ElementStyle& style)
{
    const ComputedValue& weight = computeInto(element, PropertyId::FontWeight);
    style.fontWeight = weight.number;
    style.unresolved.fontWeight = weight.unresolved;
    const ComputedValue& fontStyle = computeInto(element, PropertyId::FontStyle);
    style.fontStyle = fontStyle.keyword;
    style.unresolved.fontStyle = fontStyle.unresolved;

    const ComputedValue& family = computeInto(element, PropertyId::FontFamily);
    ComputedValue& size = computeInto(element, PropertyId::FontSize);
    const int parent = m_page.elements[static_cast<std::size_t>(element)].parent;
    fitSizeToFamily(size, family, parent >= 0 ? &valuesOf(parent)[indexOf(PropertyId::FontFamily)] : nullptr,
                    m_page.quirks);
    style.fontSize = size.number;
    style.unresolved.fontSize = size.unresolved;
}

// Whether and how the element shows, and what lies on its background.
void StyleComputer::readShowing(int element, ElementStyle& style)
{
    const ComputedValue& image = valuesOf(element)[indexOf(PropertyId::BackgroundImage)];
    if (image.keyword)
        style.backgroundImage = *image.keyword != "none";
    else
        style.unresolved.backgroundImage = image.unresolved;

    const ComputedValue& display = computeInto(element, PropertyId::Display);
    style.display = display.keyword;
    style.unresolved.display = display.unresolved;
    const ComputedValue& visibility = computeInto(element, PropertyId::Visibility);
    style.visibility = visibility.keyword;
    style.unresolved.visibility = visibility.unresolved;
    const ComputedValue& position = computeInto(element, PropertyId::Position);
    style.position = position.keyword;
    style.unresolved.position = position.unresolved;
    const ComputedValue& transform = computeInto(element, PropertyId::Transform);
    if (transform.keyword)
        style.transformed = *transform.keyword != "none";
    style.unresolved.transform = transform.unresolved;
    const ComputedValue& opacity = computeInto(element, PropertyId::Opacity);
    style.opacity = opacity.number;
    style.unresolved.opacity = opacity.unresolved;
}

} // namespace

std::vector<ElementStyle> computePageStyle(const ParsedSheet& parsed, const GatheredSheet& sheet,
                                           const PageTree& page, const PageCascade& cascade,
                                           ColorScheme preferred, LinkState state)
{
    return StyleComputer(parsed, sheet, page, cascade, preferred, state).run();
}

} // namespace tinctor
