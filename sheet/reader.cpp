// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "sheet/reader.h"

#include "css/characters.h"
#include "sheet/computed.h"
#include "sheet/places.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

namespace tinctor {

namespace {

using Kind = SheetToken::Kind;

// The first byte that is not part of a well-formed UTF-8 character, if any.
std::optional<std::size_t> firstNonUtf8(std::string_view text)
{
    // Walks the text one character at a time and returns the offset of the lead byte of the first
    // bad sequence, so an error always points at where that character starts.
    std::size_t at = 0;
    while (at < text.size()) {
        const auto byte = static_cast<unsigned char>(text[at]);
        // The lead byte fixes the length. 0xC3 >> 5 is 6, so it gives 2, and 0xE2 >> 4 is 0xE, so
        // it gives 3. A stray continuation byte (10xxxxxx) or a lead of 0xF8 and above gives 0.
        std::size_t length = byte < 0x80           ? 1
                             : (byte >> 5) == 0x6  ? 2
                             : (byte >> 4) == 0xE  ? 3
                             : (byte >> 3) == 0x1E ? 4
                                                   : 0;
        // A sequence cut off by the end of the text is reported at its lead byte.
        if (length == 0 || at + length > text.size())
            return at;
        // 0x7F >> length keeps the lead byte's payload bits: 0x1F for two bytes, 0x0F for three,
        // 0x07 for four.
        std::uint32_t code = length == 1 ? byte : byte & (0x7F >> length);
        for (std::size_t next = 1; next < length; ++next) {
            const auto continuation = static_cast<unsigned char>(text[at + next]);
            // Every following byte must have the form 10xxxxxx, and the error names the lead byte,
            // not the bad follower.
            if ((continuation & 0xC0) != 0x80)
                return at;
            code = (code << 6) | (continuation & 0x3F);
        }
        // A code point written in more bytes than it needs is refused. For example, C0 80 decodes
        // to 0 in two bytes, and 0 is below 0x80.
        const bool overlong =
            (length == 2 && code < 0x80) || (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
        // Code points past U+10FFFF and the surrogate range U+D800–U+DFFF are refused too.
        if (overlong || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return at;
        at += length;
    }
    return std::nullopt;
}

// A compound selector of the options as the attributes an element
// carrying it has; or why it cannot be carried.
std::variant<CarriedAttributes, std::string> carried(std::string_view selector, bool idAllowed,
                                                     std::string_view what)
{
    // The option text is tokenised as a sheet of its own, so the selector's pieces index into
    // `written`, not into the page's sheet.
    const ParsedSheet written(selector);
    const SelectorList list = parseSelectorList(written, {0, written.tokens.list.size()}, false);
    // One message serves every refusal. Callers that have already checked the option pass an empty
    // `what`, and this message is then never shown.
    const std::string refusal = std::string(what) + " '" + std::string(selector) +
                                "' must be one compound selector of classes" + (idAllowed ? ", an id" : "") +
                                " and attributes";
    // Exactly one selector with one compound is accepted, and nothing in it may be left
    // unevaluated, so "a, b" and "a b" are both refused.
    if (!list.valid || list.selectors.size() != 1 || list.selectors[0].compounds.size() != 1 ||
        !list.notEvaluated.empty())
        return refusal;
    CarriedAttributes attributes;
    std::string classes;
    // Refuses a second value for a name that is already set. Repeating the same pair is accepted
    // and stored once: [x=1][x=1] passes, [x=1][x=2] is refused.
    const auto add = [&](const std::string& name, const std::string& value) {
        for (const auto& [existing, existingValue] : attributes) {
            if (existing == name)
                return existingValue == value;
        }
        attributes.emplace_back(name, value);
        return true;
    };
    for (const SimpleSelector& simple : list.selectors[0].compounds[0]) {
        switch (simple.kind) {
        case SimpleSelector::Kind::Class:
            // Classes gather into one space-separated value in the order written, so ".a.b"
            // carries class "a b".
            classes += (classes.empty() ? "" : " ") + simple.name;
            break;
        case SimpleSelector::Kind::Id:
            // An id is accepted only where the caller allows one, and a second, different id is
            // refused through add().
            if (!idAllowed || !add("id", simple.name))
                return refusal;
            break;
        case SimpleSelector::Kind::Attribute:
            // Only bare [name] (match 0) and [name=value] are accepted. class and id written as
            // attributes are refused, so they can come only from class and id selectors and never
            // clash with them.
            if ((simple.match != 0 && simple.match != '=') || simple.name == "class" || simple.name == "id" ||
                !add(simple.name, simple.value))
                return refusal;
            break;
        default:
            // Type selectors, pseudo-classes and every other kind are refused.
            return refusal;
        }
    }
    // The joined classes are added last, after the id and the other attributes.
    if (!classes.empty())
        attributes.emplace_back("class", classes);
    return attributes;
}

// Whether some color-scheme declaration names dark.
bool colorSchemeAllowsDark(const std::vector<SheetToken>& tokens)
{
    // Scans the raw tokens rather than the cascade, so any "color-scheme:" anywhere in the sheet
    // counts, whatever rule it sits in and whether or not that rule matches.
    for (std::size_t at = 0; at + 1 < tokens.size(); ++at) {
        if (!identIs(tokens[at], "color-scheme"))
            continue;
        std::size_t next = at + 1;
        // Whitespace may stand between the name and the colon.
        while (next < tokens.size() && tokens[next].kind == Kind::Whitespace)
            ++next;
        if (next >= tokens.size() || tokens[next].kind != Kind::Colon)
            continue;
        // The value runs to the next ';' or '}'. Any ident "dark" in it counts, so "only dark" and
        // "light dark" both do.
        for (++next; next < tokens.size() && tokens[next].kind != Kind::Semicolon &&
                     tokens[next].kind != Kind::CloseCurly;
             ++next) {
            if (identIs(tokens[next], "dark"))
                return true;
        }
    }
    return false;
}

SlotReading unresolvedSlot(std::string why)
{
    // The slot carries only the reason, with no colour and no source.
    SlotReading slot;
    slot.unresolved = std::move(why);
    return slot;
}

// Everything one page needs, for one link state.
class PageReader {
public:
    // Holds references only, so the sheet, the gathered rules and the page must outlive the
    // reader.
    PageReader(const ParsedSheet& parsed, const GatheredSheet& sheet, const PageTree& page,
               ColorScheme scheme)
        : m_parsed(parsed), m_sheet(sheet), m_page(page), m_scheme(scheme)
    {}

    struct Read {
        PageCascade cascade;
        std::vector<ElementStyle> styles;
        Rgba back;
        SlotReading backSlot;
    };

    // Runs the cascade, then the computed styles from it, then the background. backOf() fills
    // result.back through its reference argument.
    Read read(LinkState state) const
    {
        Read result;
        result.cascade = cascadePage(m_parsed, m_sheet, m_page, m_scheme, state);
        result.styles = computePageStyle(m_parsed, m_sheet, m_page, result.cascade, m_scheme, state);
        result.backSlot = backOf(result.styles, result.back);
        return result;
    }

    // A foreground colour over the background.
    SlotReading foreground(const ComputedColor& color, const Read& read) const
    {
        // An unresolved colour passes its reason and its source on to the slot.
        if (!color.rgba) {
            SlotReading unresolved = unresolvedSlot(color.unresolved);
            unresolved.source = color.source;
            return unresolved;
        }
        SlotReading slot;
        slot.source = color.source;
        // Only a translucent colour needs a known background to composite over. An opaque one is
        // composited even when the background slot is unresolved.
        if (color.rgba->a < 1 && !read.backSlot.color)
            return unresolvedSlot("a translucent colour over a background that is unresolved");
        slot.color = opaque(over(*color.rgba, read.back));
        return slot;
    }

    // The checks run in a fixed order of precedence: underline, bottom border, weight, then style.
    // An unknown piece adds its reason and the walk goes on to the next check, so an unknown
    // underline with a known solid border still yields Border.
    LinkCue cue(const std::vector<ElementStyle>& styles, std::vector<std::string>& unsure) const
    {
        const ElementStyle& link = styles[static_cast<std::size_t>(m_page.a)];
        const ElementStyle& text = styles[static_cast<std::size_t>(m_page.p)];
        if (!link.underline)
            unsure.emplace_back("the link's text-decoration");
        else if (*link.underline)
            return LinkCue::Underline;
        if (!link.bottomBorder)
            unsure.emplace_back("the link's bottom border");
        else if (*link.bottomBorder)
            return LinkCue::Border;
        // Weight and style count as a cue only when the link's value differs from the paragraph's,
        // and both values must be known for the comparison.
        if (!link.fontWeight || !text.fontWeight)
            unsure.emplace_back("the font weights");
        else if (*link.fontWeight != *text.fontWeight)
            return LinkCue::Weight;
        if (!link.fontStyle || !text.fontStyle)
            unsure.emplace_back("the font styles");
        else if (*link.fontStyle != *text.fontStyle)
            return LinkCue::Style;
        // Reached when no known piece gives a cue, including when every piece is unknown.
        return LinkCue::None;
    }

private:
    // p's, the div's, body's and html's backgrounds over the canvas, from
    // the top down to the first opaque one.
    SlotReading backOf(const std::vector<ElementStyle>& styles, Rgba& back) const
    {
        // The layers in stacking order from the top: p, then the div when the page has one (a
        // negative index means it has none), then body, then html.
        std::vector<int> layers = {m_page.p};
        if (m_page.div >= 0)
            layers.push_back(m_page.div);
        layers.push_back(m_page.body);
        layers.push_back(m_page.html);
        std::vector<const ComputedColor*> above;
        std::optional<ValueSource> source;
        bool sourced = false;
        // The canvas colour of the root's used scheme is the opaque base whenever no layer is
        // opaque.
        const ElementStyle& root = styles[static_cast<std::size_t>(m_page.html)];
        const Color canvas = systemColors(root.usedScheme).canvas;
        back = {static_cast<double>(canvas.r), static_cast<double>(canvas.g), static_cast<double>(canvas.b),
                1};
        // With the root's scheme unresolved, the canvas itself is unknown, so nothing below this
        // point can be read.
        if (!root.schemeUnresolved.empty())
            return unresolvedSlot(root.schemeUnresolved);
        for (const int element : layers) {
            const ComputedColor& layer = styles[static_cast<std::size_t>(element)].background;
            // An unknown layer ends the walk. Its source is reported only when no visible layer
            // lies above it.
            if (!layer.rgba) {
                // Its value can be replaced only where nothing visible lies above it.
                SlotReading unresolved = unresolvedSlot(layer.unresolved);
                if (!sourced)
                    unresolved.source = layer.source;
                return unresolved;
            }
            // The source is the topmost layer with any alpha at all. A fully transparent p gives
            // the source to the next layer down.
            if (layer.rgba->a > 0 && !sourced) {
                source = layer.source;
                sourced = true;
            }
            above.push_back(&layer);
            // An opaque layer becomes the base and leaves `above`, and the layers beneath it are
            // hidden, so the walk stops.
            if (layer.rgba->a >= 1) {
                back = *layer.rgba;
                above.pop_back();
                break;
            }
        }
        // Composites bottom up. For a half-transparent p over an opaque body, `above` holds only
        // p, back starts as body, and the result is p over body.
        for (auto layer = above.rbegin(); layer != above.rend(); ++layer)
            back = over(*(*layer)->rgba, back);
        SlotReading slot;
        slot.color = opaque(back);
        slot.source = source;
        return slot;
    }

    const ParsedSheet& m_parsed;
    const GatheredSheet& m_sheet;
    const PageTree& m_page;
    ColorScheme m_scheme;
};

// Whether the link in a state meets declarations it does not meet otherwise.
bool stateSetsSomething(const PageCascade& state, const PageCascade& base, int link)
{
    // Compares declarations by address, so a declaration that the link matches in both cascades
    // does not count. Only the link element's candidates are compared.
    std::set<const SheetDeclaration*> usual;
    for (const auto& [name, candidates] : base.elements[static_cast<std::size_t>(link)]) {
        for (const CascadeCandidate& candidate : candidates)
            usual.insert(candidate.declaration);
    }
    for (const auto& [name, candidates] : state.elements[static_cast<std::size_t>(link)]) {
        for (const CascadeCandidate& candidate : candidates) {
            if (!usual.contains(candidate.declaration))
                return true;
        }
    }
    return false;
}

// The link states, in the order they are read and reported.
constexpr std::array<std::pair<LinkState, std::string_view>, 4> kStates = {{{LinkState::Visited, "visited"},
                                                                            {LinkState::Hover, "hover"},
                                                                            {LinkState::Focus, "focus"},
                                                                            {LinkState::Active, "active"}}};

} // namespace

CarriedAttributes darkPageCarries(const SheetOptions& options)
{
    // With no --dark-when, the dark page carries no extra attributes.
    if (options.darkWhen.empty())
        return {};
    // A selector that cannot be carried yields no attributes here. readStyleSheet has already
    // refused it through sheetOptionsProblem.
    auto darkWhen = carried(options.darkWhen, false, "");
    return std::holds_alternative<CarriedAttributes>(darkWhen)
               ? std::get<CarriedAttributes>(std::move(darkWhen))
               : CarriedAttributes{};
}

std::string sheetWideDoubt(const ParsedSheet& parsed, const GatheredSheet& sheet)
{
    // Only one doubt is returned: blocks nested too deep come before rules that are not evaluated,
    // and only the first of those rules is named. An empty string means there is no doubt.
    if (parsed.rules.tooDeep)
        return "blocks nested deeper than " + std::to_string(kDeepestBlock) + " levels at " +
               parsed.places.written(*parsed.rules.tooDeep) + " are not read";
    if (!sheet.notEvaluatedRules.empty())
        return sheet.notEvaluatedRules[0].first + " at " +
               parsed.places.written(sheet.notEvaluatedRules[0].second) + " is not evaluated";
    return {};
}

bool sheetHasDarkPage(const ParsedSheet& parsed, const GatheredSheet& sheet)
{
    // Either the gathered rules ask for dark or some color-scheme declaration names dark.
    return sheet.asksForDark || colorSchemeAllowsDark(parsed.tokens.list);
}

std::optional<std::string> sheetOptionsProblem(const SheetOptions& options)
{
    if (!options.scope.empty()) {
        // --scope may name an id and --dark-when may not. The first problem found is returned,
        // checking --scope first.
        const auto scope = carried(options.scope, true, "--scope");
        if (const auto* problem = std::get_if<std::string>(&scope))
            return *problem;
    }
    if (!options.darkWhen.empty()) {
        const auto darkWhen = carried(options.darkWhen, false, "--dark-when");
        if (const auto* problem = std::get_if<std::string>(&darkWhen))
            return *problem;
    }
    return std::nullopt;
}

std::variant<SheetReading, SheetReadError> readStyleSheet(std::string_view text, const SheetOptions& options)
{
    // Places are built from the raw text, so the checks that come before parsing can still give
    // positions.
    const SheetPlaces textPlaces(text);
    // The checks run in order: UTF-8, then NUL, then markup, then the options. The first to fail
    // is the only error returned.
    if (const auto bad = firstNonUtf8(text))
        return SheetReadError{textPlaces.at(*bad),
                              "not UTF-8: the byte at " + textPlaces.written(*bad) + " starts no character"};
    if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos)
        return SheetReadError{textPlaces.at(nul),
                              "not a style sheet: a NUL byte at " + textPlaces.written(nul)};
    // A page or other markup given for a sheet: its first character says so.
    const std::size_t first = text.find_first_not_of(" \t\r\n\f", text.starts_with("\xEF\xBB\xBF") ? 3 : 0);
    if (first != std::string_view::npos && text[first] == '<' && text.substr(first, 4) != "<!--")
        return SheetReadError{textPlaces.at(first), "not CSS: it begins with '<' at " +
                                                        textPlaces.written(first) + ", as HTML and XML do"};
    if (const auto problem = sheetOptionsProblem(options))
        return SheetReadError{{}, *problem};
    // std::get relies on sheetOptionsProblem having just refused any scope that cannot be carried.
    const auto scope = options.scope.empty() ? CarriedAttributes{}
                                             : std::get<CarriedAttributes>(carried(options.scope, true, ""));
    const CarriedAttributes darkWhen = darkPageCarries(options);

    const ParsedSheet parsed(text);
    const std::vector<SheetToken>& tokens = parsed.tokens.list;
    const GatheredSheet sheet = gatherRules(parsed);
    const SheetPlaces& places = parsed.places;
    SheetReading reading;
    // Each @import is listed as not followed, and the imported sheet is not read.
    for (const std::size_t import : sheet.imports)
        reading.notFollowed.push_back(
            {places.at(import), "@import at " + places.written(import) + " is not followed"});

    const std::string everything = sheetWideDoubt(parsed, sheet);
    // The dark page is read when the sheet names dark anywhere or when --dark-when is given.
    const bool dark = sheetHasDarkPage(parsed, sheet) || !options.darkWhen.empty();
    // The light page is always read, and the dark one only when `dark` holds.
    for (const ColorScheme scheme : {ColorScheme::Light, ColorScheme::Dark}) {
        if (scheme == ColorScheme::Dark && !dark)
            break;
        // Only the dark page carries the --dark-when attributes. The scope applies to both pages.
        const PageTree page = pageTree(scope, !options.scope.empty(),
                                       scheme == ColorScheme::Dark ? darkWhen : CarriedAttributes{});
        const PageReader reader(parsed, sheet, page, scheme);
        PageReading result;
        result.scheme = scheme;
        // The base read uses no link state, and the text, link and background slots all come from
        // it.
        const PageReader::Read base = reader.read(LinkState::None);
        result.back = base.backSlot;
        result.text = reader.foreground(base.styles[static_cast<std::size_t>(page.p)].color, base);
        result.link = reader.foreground(base.styles[static_cast<std::size_t>(page.a)].color, base);
        const auto& linkStyle = base.styles[static_cast<std::size_t>(page.a)];
        result.linksUnderlined = linkStyle.underline.value_or(false);
        std::vector<std::string> unsure;
        result.linkCue = reader.cue(base.styles, unsure);
        const std::string pageName = scheme == ColorScheme::Dark ? "dark" : "light";
        // Only the first reason is reported, and the cue is then taken as none.
        if (!unsure.empty())
            reading.warnings.push_back({{},
                                        "on the " + pageName + " page, " + unsure[0] +
                                            " could not be read: the link's cue is taken as none"});
        const bool statesUsed = std::any_of(sheet.selectors.begin(), sheet.selectors.end(),
                                            [](const SelectorList& list) { return list.usesLinkStates; });
        // When no selector uses link states, the loop runs over a default array whose names are
        // empty, so every state is skipped.
        for (const auto& [state, name] :
             statesUsed ? kStates : std::array<std::pair<LinkState, std::string_view>, 4>{}) {
            if (name.empty())
                continue;
            const PageReader::Read read = reader.read(state);
            // A state that brings the link no declaration beyond the base is not reported.
            if (!stateSetsSomething(read.cascade, base.cascade, page.a))
                continue;
            LinkStateReading stateReading;
            stateReading.state = std::string(name);
            const ComputedColor& color = read.styles[static_cast<std::size_t>(page.a)].color;
            stateReading.link = reader.foreground(color, read);
            // A visited link keeps the unvisited colour's alpha.
            if (state == LinkState::Visited && color.rgba && linkStyle.color.rgba &&
                (color.rgba->a < 1 || linkStyle.color.rgba->a < 1))
                stateReading.link = unresolvedSlot("a translucent visited link colour is not evaluated");
            // A state's own doubts about its cue are gathered but not reported.
            std::vector<std::string> stateUnsure;
            stateReading.cue = reader.cue(read.styles, stateUnsure);
            result.states.push_back(std::move(stateReading));
        }
        // A sheet-wide doubt replaces every colour slot after the page has been read. The link cue
        // and linksUnderlined stay as they were read.
        if (!everything.empty()) {
            for (SlotReading* slot : {&result.back, &result.text, &result.link}) {
                *slot = unresolvedSlot(everything);
            }
            for (LinkStateReading& state : result.states)
                state.link = unresolvedSlot(everything);
        }
        reading.pages.push_back(std::move(result));
    }
    // The warning is given only when no dark page was read, and it points at the first
    // light-dark() found.
    if (!dark) {
        for (std::size_t at = 0; at < tokens.size(); ++at) {
            if (functionIs(tokens[at], "light-dark")) {
                reading.warnings.push_back(
                    {places.at(tokens[at].begin),
                     "light-dark() at " + places.written(tokens[at].begin) +
                         " follows the page's color-scheme, and nothing in the sheet allows a dark one: "
                         "add color-scheme: light dark for its dark colours to show"});
                break;
            }
        }
    }
    return reading;
}

} // namespace tinctor
