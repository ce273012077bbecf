// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "sheet/computed.h"

#include "css/characters.h"

#include <algorithm>
#include <array>
#include <initializer_list>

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
constexpr std::array<std::string_view, 10> kBorderStyles = {"none",   "hidden", "dotted", "dashed", "solid",
                                                            "double", "groove", "ridge",  "inset",  "outset"};
constexpr std::array<std::string_view, 6> kSystemFonts = {"caption",     "icon",          "menu",
                                                          "message-box", "small-caption", "status-bar"};

// What the winner of a property's cascade is.
struct Choice {
    // None: the browser's default, or reverted to it. With `unresolved`, the
    // declaration that wins if the reader's doubt about its value is lifted.
    const CascadeCandidate* candidate = nullptr;
    std::string unresolved;
};

// A property value read from the pieces of a value: valid, invalid (the
// browser drops the declaration), or unsure.
struct Validity {
    Truth valid = Truth::Yes;
    std::string why;
};

struct Background {
    ColorValue color; // transparent when the layer names none
    bool image = false;
    Validity validity;
};

class StyleComputer {
public:
    StyleComputer(const ParsedSheet& parsed, const GatheredSheet& sheet, const PageTree& page,
                  const PageCascade& cascade, ColorScheme preferred, LinkState state)
        : m_parsed(parsed), m_text(parsed.text), m_tokens(parsed.tokens.list), m_sheet(sheet), m_page(page),
          m_cascade(cascade), m_preferred(preferred), m_state(state), m_places(parsed.places),
          m_custom(parsed, sheet, page, cascade)
    {}

    std::vector<ElementStyle> run();

private:
    const SheetToken& tokenOf(const std::vector<ValuePiece>& pieces, std::size_t at) const
    {
        return m_tokens[pieces[at].token];
    }
    std::vector<ValuePiece> rawPieces(const SheetDeclaration& declaration) const
    {
        return piecesOf(declaration);
    }
    bool hasVar(const SheetDeclaration& declaration) const { return usesVar(m_tokens, declaration); }
    // The CSS-wide keyword a substituted value is, if it is one.
    std::string keywordOf(const std::vector<ValuePiece>& pieces) const
    {
        std::string keyword;
        for (std::size_t at = 0; at < pieces.size(); ++at) {
            const SheetToken& token = tokenOf(pieces, at);
            if (token.kind == Kind::Whitespace)
                continue;
            if (!keyword.empty() || token.kind != Kind::Ident)
                return {};
            keyword = asciiLowerCase(token.value);
        }
        const bool wide = keyword == "inherit" || keyword == "initial" || keyword == "unset" ||
                          keyword == "revert" || keyword == "revert-layer";
        return wide ? keyword : std::string();
    }
    std::string unsureWhy(const CascadeCandidate& candidate) const
    {
        return candidate.unsure + " at " + m_places.written(candidate.unsureAt) + " is not evaluated";
    }

    template<typename Valid>
    Choice choose(int element, std::initializer_list<std::string_view> names, bool colourProperty,
                  Valid valid);

    ColorScheme usedScheme(int element, std::string& unresolved);
    ComputedColor color(int element);
    ComputedColor background(int element);
    std::optional<bool> underline(int element);
    std::optional<bool> bottomBorder(int element);
    std::optional<double> fontWeight(int element);
    std::optional<std::string> fontStyle(int element);
    std::string animation(int element);

    // The pieces of a value after substitution, or why there are none
    // (empty for invalid at computed-value time).
    std::optional<std::vector<ValuePiece>> substituted(int element, const SheetDeclaration& declaration,
                                                       std::string& unresolved);
    ComputedColor fromValue(const SheetDeclaration& declaration, const std::vector<ValuePiece>& pieces,
                            const ColorValue& value);
    ComputedColor notEvaluated(const SheetDeclaration& declaration, const std::vector<ValuePiece>& pieces,
                               std::string why);
    std::optional<ByteRange> bytesOf(const std::vector<ValuePiece>& pieces, PieceSpan span) const;
    ComputedColor inherited(int element, const ComputedColor& from);
    Background readBackground(const std::vector<ValuePiece>& pieces, ColorScheme used) const;
    Validity colorValidity(const SheetDeclaration& declaration) const;
    ColorValue colorOf(const SheetDeclaration& declaration, const std::vector<ValuePiece>& pieces,
                       ColorScheme used) const;

    const ParsedSheet& m_parsed;
    std::string_view m_text;
    const std::vector<SheetToken>& m_tokens;
    const GatheredSheet& m_sheet;
    const PageTree& m_page;
    const PageCascade& m_cascade;
    ColorScheme m_preferred;
    LinkState m_state;
    const SheetPlaces& m_places;
    CustomProperties m_custom;
    std::vector<ElementStyle> m_styles;
};

template<typename Valid>
Choice StyleComputer::choose(int element, std::initializer_list<std::string_view> names, bool colourProperty,
                             Valid valid)
{
    const ElementCascade& cascade = m_cascade.elements[static_cast<std::size_t>(element)];
    std::vector<const CascadeCandidate*> candidates;
    for (const std::string_view name : names) {
        const auto found = cascade.find(name);
        if (found == cascade.end())
            continue;
        for (const CascadeCandidate& candidate : found->second)
            candidates.push_back(&candidate);
    }
    if (names.size() > 1) {
        std::stable_sort(
            candidates.begin(), candidates.end(),
            [](const CascadeCandidate* x, const CascadeCandidate* y) { return outranks(*x, *y); });
    }
    const CascadeCandidate* reverting = nullptr;
    for (const CascadeCandidate* candidate : candidates) {
        // A rule that matches only a visited link sets only colours.
        if (candidate->visitedOnly && !colourProperty)
            continue;
        if (reverting && candidate->declaration->important == reverting->declaration->important &&
            candidate->layerRank == reverting->layerRank)
            continue;
        const SheetDeclaration& declaration = *candidate->declaration;
        const std::string keyword = wideKeyword(m_tokens, declaration);
        Validity validity;
        if (keyword.empty() && !hasVar(declaration))
            validity = declaration.name == "all" ? Validity{Truth::No, {}} : valid(declaration);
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
        if (keyword == "revert")
            return {};
        return {candidate, {}};
    }
    return {};
}

std::optional<std::vector<ValuePiece>>
StyleComputer::substituted(int element, const SheetDeclaration& declaration, std::string& unresolved)
{
    if (!hasVar(declaration))
        return rawPieces(declaration);
    SubstitutedValue value = m_custom.substitute(element, declaration);
    if (value.state == SubstitutedValue::State::Unresolved) {
        unresolved = value.unresolved;
        return std::nullopt;
    }
    if (value.state == SubstitutedValue::State::Invalid)
        return std::vector<ValuePiece>{};
    return std::move(value.pieces);
}

Validity StyleComputer::colorValidity(const SheetDeclaration& declaration) const
{
    const ColorValue value = colorOf(declaration, rawPieces(declaration), ColorScheme::Light);
    if (value.kind == ColorValue::Kind::Invalid)
        return {Truth::No, {}};
    if (value.kind == ColorValue::Kind::NotEvaluated)
        return {Truth::Maybe, value.notEvaluated};
    return {};
}

// The value gathered for a colour property, or read from the pieces var() gave.
ColorValue StyleComputer::colorOf(const SheetDeclaration& declaration, const std::vector<ValuePiece>& pieces,
                                  ColorScheme used) const
{
    const auto declared = m_sheet.colors.find(&declaration);
    if (declared != m_sheet.colors.end())
        return declared->second.in(used);
    return evaluateColor(m_parsed, pieces, {0, pieces.size()}, used);
}

std::optional<ByteRange> StyleComputer::bytesOf(const std::vector<ValuePiece>& pieces, PieceSpan span) const
{
    auto [begin, end] = span;
    while (begin < end && tokenOf(pieces, begin).kind == Kind::Whitespace)
        ++begin;
    while (end > begin && tokenOf(pieces, end - 1).kind == Kind::Whitespace)
        --end;
    if (begin >= end)
        return std::nullopt;
    for (std::size_t at = begin + 1; at < end; ++at) {
        if (pieces[at].writtenIn != pieces[begin].writtenIn || pieces[at].token != pieces[at - 1].token + 1)
            return std::nullopt;
    }
    return ByteRange{tokenOf(pieces, begin).begin, tokenOf(pieces, end - 1).end};
}

ComputedColor StyleComputer::fromValue(const SheetDeclaration& declaration,
                                       const std::vector<ValuePiece>& pieces, const ColorValue& value)
{
    ComputedColor computed;
    computed.rgba = value.rgba;
    computed.dependsOnScheme = value.dependsOnScheme;
    ValueSource source;
    const std::size_t nameByte = m_tokens[declaration.nameToken].begin;
    source.declaration = m_places.at(nameByte);
    source.declarationText = std::string(m_text.substr(nameByte, declaration.valueEnd - nameByte));
    const auto written = bytesOf(pieces, value.written);
    source.builtFromParts = value.builtFromParts || !written;
    if (written) {
        source.value = *written;
    } else {
        const std::size_t valueBegin =
            declaration.value.empty() ? declaration.valueEnd : m_tokens[declaration.value.begin].begin;
        source.value = {valueBegin, declaration.valueEnd};
    }
    source.valuePlace = m_places.at(source.value.begin);
    if (value.lightArgument)
        source.lightArgument = bytesOf(pieces, *value.lightArgument);
    if (value.darkArgument)
        source.darkArgument = bytesOf(pieces, *value.darkArgument);
    computed.source = source;
    return computed;
}

// A value the reader does not evaluate (color-mix(), say) still stands in
// known bytes: a colour the author sets for its slot can replace it.
ComputedColor StyleComputer::notEvaluated(const SheetDeclaration& declaration,
                                          const std::vector<ValuePiece>& pieces, std::string why)
{
    ColorValue whole;
    whole.written = {0, pieces.size()};
    ComputedColor unresolved;
    unresolved.source = fromValue(declaration, pieces, whole).source;
    unresolved.unresolved = std::move(why);
    return unresolved;
}

// A colour taken from the parent: unresolved where it depends on a colour
// scheme other than the element's.
ComputedColor StyleComputer::inherited(int element, const ComputedColor& from)
{
    ComputedColor computed = from;
    if (from.rgba && from.dependsOnScheme &&
        from.resolvedIn != m_styles[static_cast<std::size_t>(element)].usedScheme) {
        computed.rgba.reset();
        computed.unresolved = "a system colour or light-dark() inherited into another color-scheme";
    }
    return computed;
}

ColorScheme StyleComputer::usedScheme(int element, std::string& unresolved)
{
    const int parent = m_page.elements[static_cast<std::size_t>(element)].parent;
    const ColorScheme inheritedScheme =
        parent >= 0 ? m_styles[static_cast<std::size_t>(parent)].usedScheme : ColorScheme::Light;
    if (parent >= 0)
        unresolved = m_styles[static_cast<std::size_t>(parent)].schemeUnresolved;
    const auto valid = [&](const SheetDeclaration& declaration) {
        for (std::size_t at = declaration.value.begin; at < declaration.value.end; ++at) {
            const Kind k = m_tokens[at].kind;
            if (k != Kind::Ident && k != Kind::Whitespace)
                return Validity{Truth::No, {}};
        }
        return Validity{};
    };
    const Choice choice = choose(element, {"color-scheme", "all"}, false, valid);
    if (!choice.unresolved.empty()) {
        unresolved = "color-scheme: " + choice.unresolved;
        return inheritedScheme;
    }
    if (!choice.candidate)
        return inheritedScheme;
    const SheetDeclaration& declaration = *choice.candidate->declaration;
    const std::string keyword = wideKeyword(m_tokens, declaration);
    if (keyword == "initial")
        return ColorScheme::Light;
    if (!keyword.empty())
        return inheritedScheme;
    std::string why;
    const auto pieces = substituted(element, declaration, why);
    if (!pieces) {
        unresolved = "color-scheme: " + why;
        return inheritedScheme;
    }
    bool light = false;
    bool dark = false;
    for (std::size_t at = 0; at < pieces->size(); ++at) {
        const SheetToken& token = tokenOf(*pieces, at);
        if (token.kind == Kind::Whitespace)
            continue;
        if (token.kind != Kind::Ident) {
            return inheritedScheme; // invalid at computed-value time: inherited
        }
        light = light || identIs(token, "light");
        dark = dark || identIs(token, "dark");
    }
    if (pieces->empty())
        return inheritedScheme;
    unresolved.clear();
    if (dark && (!light || m_preferred == ColorScheme::Dark))
        return ColorScheme::Dark;
    return ColorScheme::Light;
}

ComputedColor StyleComputer::color(int element)
{
    ElementStyle& style = m_styles[static_cast<std::size_t>(element)];
    const int parent = m_page.elements[static_cast<std::size_t>(element)].parent;
    const auto initialColor = [&](ComputedColor initial) {
        const Color text = systemColors(style.usedScheme).canvasText;
        initial.rgba =
            Rgba{static_cast<double>(text.r), static_cast<double>(text.g), static_cast<double>(text.b), 1};
        initial.dependsOnScheme = true;
        initial.resolvedIn = style.usedScheme;
        return initial;
    };
    const auto inherit = [&] {
        return parent >= 0 ? inherited(element, m_styles[static_cast<std::size_t>(parent)].color)
                           : initialColor({});
    };
    const Choice choice =
        choose(element, {"color", "all"}, true, [&](const SheetDeclaration& d) { return colorValidity(d); });
    if (!choice.unresolved.empty()) {
        if (choice.candidate)
            return notEvaluated(*choice.candidate->declaration, rawPieces(*choice.candidate->declaration),
                                choice.unresolved);
        ComputedColor unresolved;
        unresolved.unresolved = choice.unresolved;
        return unresolved;
    }
    const auto browsers = [&] {
        if (element != m_page.a)
            return inherit();
        // The browser's own link colours.
        ComputedColor link;
        link.dependsOnScheme = true;
        link.resolvedIn = style.usedScheme;
        if (m_state == LinkState::Visited || m_state == LinkState::Active) {
            link.unresolved = "the browser's own colour for a visited or active link is not evaluated";
            return link;
        }
        const Color blue = systemColors(style.usedScheme).linkText;
        link.rgba =
            Rgba{static_cast<double>(blue.r), static_cast<double>(blue.g), static_cast<double>(blue.b), 1};
        return link;
    };
    if (!choice.candidate)
        return browsers();
    const SheetDeclaration& declaration = *choice.candidate->declaration;
    const std::string keyword = wideKeyword(m_tokens, declaration);
    if (keyword == "inherit" || keyword == "unset")
        return inherit();
    if (keyword == "initial") {
        const std::vector<ValuePiece> raw = rawPieces(declaration);
        ColorValue asWritten;
        asWritten.written = {0, raw.size()};
        return initialColor(fromValue(declaration, raw, asWritten));
    }
    std::string why;
    const auto pieces = substituted(element, declaration, why);
    if (!pieces) {
        ComputedColor unresolved;
        unresolved.unresolved = why;
        return unresolved;
    }
    if (pieces->empty())
        return inherit(); // invalid at computed-value time: as unset
    // A keyword that var() gives counts as if written.
    const std::string given = keywordOf(*pieces);
    if (given == "inherit" || given == "unset")
        return inherit();
    if (given == "initial")
        return initialColor(fromValue(declaration, *pieces, ColorValue{}));
    if (given == "revert")
        return browsers();
    const ColorValue value = colorOf(declaration, *pieces, style.usedScheme);
    switch (value.kind) {
    case ColorValue::Kind::Invalid:
        return inherit();
    case ColorValue::Kind::NotEvaluated:
        return notEvaluated(declaration, *pieces, value.notEvaluated);
    case ColorValue::Kind::CurrentColor:
        return inherit();
    case ColorValue::Kind::Color:
        break;
    }
    ComputedColor computed = fromValue(declaration, *pieces, value);
    computed.resolvedIn = style.usedScheme;
    return computed;
}

Background StyleComputer::readBackground(const std::vector<ValuePiece>& pieces, ColorScheme used) const
{
    Background background;
    background.color.kind = ColorValue::Kind::Color;
    background.color.rgba = {0, 0, 0, 0};
    bool colorSeen = false;
    bool laterLayer = false;
    const auto closeOf = [&](std::size_t open) {
        return closingIndex(open, pieces.size(), [&](std::size_t at) { return tokenOf(pieces, at).kind; });
    };
    // Layers before the last are read to the end of the value: a colour in
    // one of them makes the value invalid.
    std::size_t lastComma = pieces.size();
    for (std::size_t at = 0; at < pieces.size(); ++at) {
        if (tokenOf(pieces, at).kind == Kind::Function || tokenOf(pieces, at).kind == Kind::OpenParen)
            at = closeOf(at);
        else if (at < pieces.size() && tokenOf(pieces, at).kind == Kind::Comma)
            lastComma = at;
    }
    for (std::size_t at = 0; at < pieces.size(); ++at) {
        const SheetToken& token = tokenOf(pieces, at);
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
            if (token.kind == Kind::Ident && among(kBackgroundWords, name))
                continue;
            if (token.kind == Kind::Function && among(kImageFunctions, name)) {
                background.image = true;
                at = closeOf(at);
                continue;
            }
            if (token.kind == Kind::Function && name == "calc") {
                at = closeOf(at);
                continue;
            }
            const std::size_t end = token.kind == Kind::Function ? closeOf(at) + 1 : at + 1;
            ColorValue value = evaluateColor(m_parsed, pieces, {at, std::min(end, pieces.size())}, used);
            if (value.kind == ColorValue::Kind::Invalid)
                return {{},
                        false,
                        {token.kind == Kind::Function ? Truth::Maybe : Truth::No,
                         "background: " + std::string(token.value) + " at " + m_places.written(token.begin) +
                             " is not evaluated"}};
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

ComputedColor StyleComputer::background(int element)
{
    ElementStyle& style = m_styles[static_cast<std::size_t>(element)];
    ComputedColor transparent;
    transparent.rgba = Rgba{0, 0, 0, 0};
    const auto unresolvedBecause = [](std::string why) {
        ComputedColor unresolved;
        unresolved.unresolved = std::move(why);
        return unresolved;
    };
    // Any image, in a layer of its own or the shorthand, lies behind the text.
    const Choice image =
        choose(element, {"background-image", "background", "all"}, false, [&](const SheetDeclaration& d) {
            if (d.name == "background")
                return readBackground(rawPieces(d), style.usedScheme).validity;
            return Validity{};
        });
    if (!image.unresolved.empty())
        return unresolvedBecause(image.unresolved);
    if (image.candidate) {
        const SheetDeclaration& declaration = *image.candidate->declaration;
        const std::string keyword = wideKeyword(m_tokens, declaration);
        if (keyword == "inherit")
            return unresolvedBecause("background-image: inherit at " +
                                     m_places.written(m_tokens[declaration.nameToken].begin) +
                                     " is not evaluated");
        if (keyword.empty()) {
            std::string why;
            const auto pieces = substituted(element, declaration, why);
            if (!pieces)
                return unresolvedBecause(why);
            bool image = false;
            if (declaration.name == "background") {
                image = readBackground(*pieces, style.usedScheme).image;
            } else {
                for (std::size_t at = 0; at < pieces->size(); ++at) {
                    const SheetToken& token = tokenOf(*pieces, at);
                    image = image || !(token.kind == Kind::Whitespace || token.kind == Kind::Comma ||
                                       identIs(token, "none"));
                }
            }
            if (image)
                return unresolvedBecause(
                    "an image behind the text (" +
                    std::string(m_text
                                    .substr(m_tokens[declaration.nameToken].begin,
                                            declaration.valueEnd - m_tokens[declaration.nameToken].begin)
                                    .substr(0, 60)) +
                    " at " + m_places.written(m_tokens[declaration.nameToken].begin) + ") is not evaluated");
        }
    }

    const Choice choice =
        choose(element, {"background-color", "background", "all"}, true, [&](const SheetDeclaration& d) {
            if (d.name == "background")
                return readBackground(rawPieces(d), style.usedScheme).validity;
            return colorValidity(d);
        });
    if (!choice.unresolved.empty()) {
        if (choice.candidate && choice.candidate->declaration->name == "background-color")
            return notEvaluated(*choice.candidate->declaration, rawPieces(*choice.candidate->declaration),
                                choice.unresolved);
        return unresolvedBecause(choice.unresolved);
    }
    if (!choice.candidate)
        return transparent;
    const SheetDeclaration& declaration = *choice.candidate->declaration;
    const std::string keyword = wideKeyword(m_tokens, declaration);
    const int parent = m_page.elements[static_cast<std::size_t>(element)].parent;
    if (keyword == "inherit")
        return parent >= 0 ? inherited(element, m_styles[static_cast<std::size_t>(parent)].background)
                           : transparent;
    if (!keyword.empty())
        return transparent;
    std::string why;
    const auto pieces = substituted(element, declaration, why);
    if (!pieces)
        return unresolvedBecause(why);
    if (pieces->empty())
        return transparent; // invalid at computed-value time: as unset
    const std::string given = keywordOf(*pieces);
    if (given == "inherit")
        return parent >= 0 ? inherited(element, m_styles[static_cast<std::size_t>(parent)].background)
                           : transparent;
    if (!given.empty() && given != "revert-layer")
        return transparent;
    ColorValue value;
    if (declaration.name == "background") {
        const Background read = readBackground(*pieces, style.usedScheme);
        if (read.validity.valid == Truth::Maybe)
            return unresolvedBecause(read.validity.why);
        if (read.validity.valid == Truth::No)
            return transparent;
        value = read.color;
        if (value.written.second == 0)
            return transparent;
    } else {
        value = colorOf(declaration, *pieces, style.usedScheme);
    }
    switch (value.kind) {
    case ColorValue::Kind::Invalid:
        return transparent;
    case ColorValue::Kind::NotEvaluated:
        if (declaration.name == "background")
            return unresolvedBecause(value.notEvaluated);
        return notEvaluated(declaration, *pieces, value.notEvaluated);
    case ColorValue::Kind::CurrentColor: {
        ComputedColor current = style.color;
        if (current.rgba) {
            ComputedColor placed = fromValue(declaration, *pieces, value);
            current.source = placed.source;
        }
        return current;
    }
    case ColorValue::Kind::Color:
        break;
    }
    ComputedColor computed = fromValue(declaration, *pieces, value);
    computed.resolvedIn = style.usedScheme;
    return computed;
}

std::optional<bool> StyleComputer::underline(int element)
{
    const auto valid = [&](const SheetDeclaration&) { return Validity{}; };
    const Choice choice = choose(element, {"text-decoration-line", "text-decoration", "all"}, false, valid);
    if (!choice.unresolved.empty())
        return std::nullopt;
    const bool link = element == m_page.a;
    if (!choice.candidate)
        return link;
    const SheetDeclaration& declaration = *choice.candidate->declaration;
    const std::string keyword = wideKeyword(m_tokens, declaration);
    const int parent = m_page.elements[static_cast<std::size_t>(element)].parent;
    if (keyword == "inherit")
        return parent >= 0 ? m_styles[static_cast<std::size_t>(parent)].underline : false;
    if (!keyword.empty())
        return false;
    std::string why;
    const auto pieces = substituted(element, declaration, why);
    if (!pieces)
        return std::nullopt;
    bool found = false;
    for (std::size_t at = 0; at < pieces->size(); ++at)
        found = found || identIs(tokenOf(*pieces, at), "underline");
    return found;
}

std::optional<bool> StyleComputer::bottomBorder(int element)
{
    const auto valid = [&](const SheetDeclaration&) { return Validity{}; };
    const Choice style =
        choose(element,
               {"border-bottom-style", "border-bottom", "border-style", "border", "border-block-end-style",
                "border-block-end", "border-block-style", "border-block", "all"},
               false, valid);
    if (!style.unresolved.empty())
        return std::nullopt;
    if (!style.candidate)
        return false;
    const SheetDeclaration& declaration = *style.candidate->declaration;
    if (!wideKeyword(m_tokens, declaration).empty() || hasVar(declaration))
        return wideKeyword(m_tokens, declaration).empty() ? std::nullopt : std::optional<bool>(false);
    std::vector<std::string> styles;
    for (std::size_t at = declaration.value.begin; at < declaration.value.end; ++at) {
        const std::string word = asciiLowerCase(m_tokens[at].value);
        if (m_tokens[at].kind == Kind::Ident && among(kBorderStyles, word))
            styles.push_back(word);
    }
    std::string bottom = styles.empty() ? "none" : styles[0];
    if ((declaration.name == "border-style") && styles.size() >= 3)
        bottom = styles[2];
    if (declaration.name == "border-block-style" && styles.size() >= 2)
        bottom = styles[1];
    if (bottom == "none" || bottom == "hidden")
        return false;
    const Choice width =
        choose(element,
               {"border-bottom-width", "border-bottom", "border-width", "border", "border-block-end-width",
                "border-block-end", "border-block-width", "border-block", "all"},
               false, valid);
    if (!width.unresolved.empty())
        return std::nullopt;
    if (!width.candidate)
        return true; // medium
    const SheetDeclaration& widthDeclaration = *width.candidate->declaration;
    if (hasVar(widthDeclaration))
        return std::nullopt;
    for (std::size_t at = widthDeclaration.value.begin; at < widthDeclaration.value.end; ++at) {
        const SheetToken& token = m_tokens[at];
        if ((token.kind == Kind::Dimension || token.kind == Kind::Number) && token.number == 0)
            return false;
        if (token.kind == Kind::Dimension || identIs(token, "thin") || identIs(token, "medium") ||
            identIs(token, "thick"))
            return true;
    }
    return true;
}

std::optional<double> StyleComputer::fontWeight(int element)
{
    const int parent = m_page.elements[static_cast<std::size_t>(element)].parent;
    const std::optional<double> inheritedWeight =
        parent >= 0 ? m_styles[static_cast<std::size_t>(parent)].fontWeight : std::optional<double>(400);
    // A weight is a number from 1 to 1000: the browser drops any other.
    const auto valid = [&](const SheetDeclaration& declaration) {
        if (declaration.name != "font-weight" || declaration.value.end - declaration.value.begin != 1)
            return Validity{};
        const SheetToken& weight = m_tokens[declaration.value.begin];
        if (weight.kind == Kind::Number && (weight.number < 1 || weight.number > 1000))
            return Validity{Truth::No, {}};
        return Validity{};
    };
    const Choice choice = choose(element, {"font-weight", "font", "all"}, false, valid);
    if (!choice.unresolved.empty())
        return std::nullopt;
    if (!choice.candidate)
        return inheritedWeight;
    const SheetDeclaration& declaration = *choice.candidate->declaration;
    const std::string keyword = wideKeyword(m_tokens, declaration);
    if (keyword == "initial")
        return 400;
    if (!keyword.empty())
        return inheritedWeight;
    if (hasVar(declaration))
        return std::nullopt;
    for (std::size_t at = declaration.value.begin; at < declaration.value.end; ++at) {
        const SheetToken& token = m_tokens[at];
        const std::string word = asciiLowerCase(token.value);
        if (token.kind == Kind::Ident && among(kSystemFonts, word))
            return std::nullopt;
        if (token.kind == Kind::Number && declaration.name == "font-weight")
            return token.number;
        if (token.kind == Kind::Number && token.number >= 1 && token.number <= 1000 &&
            at + 1 < declaration.value.end && m_tokens[at + 1].kind == Kind::Whitespace)
            return token.number;
        if (token.kind == Kind::Ident && word == "bold")
            return 700;
        if (token.kind == Kind::Ident && (word == "bolder" || word == "lighter")) {
            if (!inheritedWeight)
                return std::nullopt;
            const double w = *inheritedWeight;
            if (word == "bolder")
                return w < 350 ? 400 : w < 550 ? 700 : std::max(w, 900.0);
            return w < 100 ? w : w < 550 ? 100 : w < 750 ? 400 : 700;
        }
        if (token.kind == Kind::Dimension || token.kind == Kind::Percentage)
            break; // the font size: the weight comes before it
    }
    return 400;
}

std::optional<std::string> StyleComputer::fontStyle(int element)
{
    const int parent = m_page.elements[static_cast<std::size_t>(element)].parent;
    const std::optional<std::string> inheritedStyle =
        parent >= 0 ? m_styles[static_cast<std::size_t>(parent)].fontStyle
                    : std::optional<std::string>("normal");
    const auto valid = [&](const SheetDeclaration&) { return Validity{}; };
    const Choice choice = choose(element, {"font-style", "font", "all"}, false, valid);
    if (!choice.unresolved.empty())
        return std::nullopt;
    if (!choice.candidate)
        return inheritedStyle;
    const SheetDeclaration& declaration = *choice.candidate->declaration;
    const std::string keyword = wideKeyword(m_tokens, declaration);
    if (keyword == "initial")
        return "normal";
    if (!keyword.empty())
        return inheritedStyle;
    if (hasVar(declaration))
        return std::nullopt;
    for (std::size_t at = declaration.value.begin; at < declaration.value.end; ++at) {
        const std::string word = asciiLowerCase(m_tokens[at].value);
        if (m_tokens[at].kind == Kind::Ident && among(kSystemFonts, word))
            return std::nullopt;
        if (m_tokens[at].kind == Kind::Ident && (word == "italic" || word == "oblique"))
            return word;
    }
    return "normal";
}

std::string StyleComputer::animation(int element)
{
    if (!m_sheet.hasKeyframes)
        return {};
    const auto valid = [&](const SheetDeclaration&) { return Validity{}; };
    const Choice choice = choose(element, {"animation-name", "animation", "all"}, false, valid);
    if (!choice.unresolved.empty())
        return choice.unresolved;
    if (!choice.candidate || !wideKeyword(m_tokens, *choice.candidate->declaration).empty())
        return {};
    const SheetDeclaration& declaration = *choice.candidate->declaration;
    if (declaration.value.end - declaration.value.begin == 1 &&
        identIs(m_tokens[declaration.value.begin], "none"))
        return {};
    return "an animation at " + m_places.written(m_tokens[declaration.nameToken].begin) + " is not evaluated";
}

std::vector<ElementStyle> StyleComputer::run()
{
    m_styles.resize(m_page.elements.size());
    for (int element = 0; element < static_cast<int>(m_page.elements.size()); ++element) {
        ElementStyle& style = m_styles[static_cast<std::size_t>(element)];
        style.usedScheme = usedScheme(element, style.schemeUnresolved);
        style.color = color(element);
        style.background = background(element);
        const std::string animated = animation(element);
        if (!animated.empty()) {
            for (ComputedColor* each : {&style.color, &style.background}) {
                each->rgba.reset();
                each->unresolved = animated;
            }
        }
        if (!style.schemeUnresolved.empty()) {
            for (ComputedColor* each : {&style.color, &style.background}) {
                if (each->rgba && each->dependsOnScheme) {
                    each->rgba.reset();
                    each->unresolved = style.schemeUnresolved;
                }
            }
        }
        style.underline = underline(element);
        style.bottomBorder = bottomBorder(element);
        style.fontWeight = fontWeight(element);
        style.fontStyle = fontStyle(element);
    }
    return m_styles;
}

} // namespace

std::vector<ElementStyle> computePageStyle(const ParsedSheet& parsed, const GatheredSheet& sheet,
                                           const PageTree& page, const PageCascade& cascade,
                                           ColorScheme preferred, LinkState state)
{
    return StyleComputer(parsed, sheet, page, cascade, preferred, state).run();
}

} // namespace tinctor
