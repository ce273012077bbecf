// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "sheet/conditions.h"

#include "color/css_color.h"
#include "css/characters.h"

#include <algorithm>
#include <array>
#include <optional>

namespace tinctor {

namespace {

using Kind = SheetToken::Kind;

// (a) and (b) or (c) inside (((...))) deeper than this is not followed.
constexpr int kDeepestCondition = 32;

// A length in a media query, in CSS pixels; the em is the initial font's.
std::optional<double> pixels(const SheetToken& token)
{
    if (token.kind == Kind::Number && token.number == 0)
        return 0.0;
    if (token.kind != Kind::Dimension)
        return std::nullopt;
    const std::string unit = asciiLowerCase(token.value);
    const double v = token.number;
    if (unit == "px")
        return v;
    if (unit == "em" || unit == "rem")
        return v * 16;
    if (unit == "in")
        return v * 96;
    if (unit == "cm")
        return v * 96 / 2.54;
    if (unit == "mm")
        return v * 96 / 25.4;
    if (unit == "q")
        return v * 96 / 101.6;
    if (unit == "pt")
        return v * 96 / 72;
    if (unit == "pc")
        return v * 16;
    return std::nullopt;
}

// Reads conditions of the form "not (x)", "(x) and (y)", "(x) or (y)" over
// a span of tokens; what each "(x)" means is up to the caller.
class ConditionReader {
public:
    ConditionReader(const ParsedSheet& sheet, ConditionAnswer& answer)
        : m_sheet(sheet), m_text(sheet.text), m_tokens(sheet.tokens.list), m_answer(answer)
    {}
    virtual ~ConditionReader() = default;

    // A whole condition over [begin, end); nothing when it is not one.
    std::optional<Truth> condition(std::size_t begin, std::size_t end, int depth);

protected:
    // The contents of one "( ... )" or function, between `begin` and `end`.
    virtual std::optional<Truth> inParens(std::size_t open, std::size_t begin, std::size_t end,
                                          int depth) = 0;

    Truth notEvaluated(std::size_t at, std::string what)
    {
        if (m_answer.notEvaluated.empty()) {
            m_answer.notEvaluated = std::move(what);
            m_answer.notEvaluatedAt = m_tokens[at].begin;
        }
        return Truth::Maybe;
    }
    std::size_t skipSpace(std::size_t at, std::size_t end) const
    {
        while (at < end && m_tokens[at].kind == Kind::Whitespace)
            ++at;
        return at;
    }
    std::size_t closeOf(std::size_t open, std::size_t end) const { return closingToken(m_tokens, open, end); }

    const ParsedSheet& m_sheet;
    std::string_view m_text;
    const std::vector<SheetToken>& m_tokens;
    ConditionAnswer& m_answer;

private:
    std::optional<Truth> term(std::size_t& at, std::size_t end, int depth);
};

std::optional<Truth> ConditionReader::term(std::size_t& at, std::size_t end, int depth)
{
    at = skipSpace(at, end);
    if (at >= end)
        return std::nullopt;
    const Kind k = m_tokens[at].kind;
    if (k != Kind::OpenParen && k != Kind::Function)
        return std::nullopt;
    const std::size_t close = closeOf(at, end);
    if (close >= end)
        return std::nullopt;
    const std::size_t open = at;
    at = close + 1;
    if (depth >= kDeepestCondition)
        return notEvaluated(open, "conditions nested this deep");
    return inParens(open, open + 1, close, depth + 1);
}

std::optional<Truth> ConditionReader::condition(std::size_t begin, std::size_t end, int depth)
{
    std::size_t at = skipSpace(begin, end);
    if (at < end && identIs(m_tokens[at], "not")) {
        ++at;
        if (at >= end || m_tokens[at].kind != Kind::Whitespace)
            return std::nullopt;
        const auto inner = term(at, end, depth);
        if (!inner || skipSpace(at, end) != end)
            return std::nullopt;
        return negation(*inner);
    }
    auto result = term(at, end, depth);
    if (!result)
        return std::nullopt;
    std::string joiner;
    for (;;) {
        const std::size_t next = skipSpace(at, end);
        if (next >= end)
            return result;
        if (next == at || m_tokens[next].kind != Kind::Ident)
            return std::nullopt;
        const std::string word = asciiLowerCase(m_tokens[next].value);
        if ((word != "and" && word != "or") || (!joiner.empty() && word != joiner))
            return std::nullopt;
        joiner = word;
        at = next + 1;
        if (at >= end || m_tokens[at].kind != Kind::Whitespace)
            return std::nullopt;
        const auto other = term(at, end, depth);
        if (!other)
            return std::nullopt;
        result = word == "and" ? both(*result, *other) : either(*result, *other);
    }
}

class MediaReader : public ConditionReader {
public:
    MediaReader(const ParsedSheet& sheet, ConditionAnswer& answer, ColorScheme scheme)
        : ConditionReader(sheet, answer), m_scheme(scheme)
    {}

    Truth query(std::size_t begin, std::size_t end);

protected:
    std::optional<Truth> inParens(std::size_t open, std::size_t begin, std::size_t end, int depth) override;

private:
    std::optional<Truth> feature(std::size_t open, std::size_t begin, std::size_t end);
    std::optional<Truth> range(std::size_t open, std::size_t begin, std::size_t end);
    // What a numeric feature is on the page, or nothing for one not read.
    std::optional<double> numericFeature(const std::string& name) const
    {
        if (name == "width" || name == "device-width")
            return kScreenWidth;
        if (name == "height" || name == "device-height")
            return kScreenHeight;
        if (name == "-webkit-device-pixel-ratio")
            return 1;
        return std::nullopt;
    }
    // A feature with keyword values, asked for one value or alone (empty),
    // as the browser shows the page: a plain screen with no forced colours,
    // no contrast or motion preference. Nothing for a feature not read, or a
    // value it does not take.
    std::optional<Truth> discreteFeature(const std::string& name, const std::string& value) const
    {
        struct Values {
            std::string_view feature;
            std::string_view taken; // "|"-separated
            std::string_view holds; // the page's value; empty: alone it is false
        };
        static constexpr std::array<Values, 8> kFeatures = {{
            {"orientation", "|landscape|portrait|", "landscape"},
            {"forced-colors", "|none|active|", ""},
            {"prefers-contrast", "|no-preference|more|less|custom|", ""},
            {"prefers-reduced-motion", "|no-preference|reduce|", ""},
            {"prefers-reduced-transparency", "|no-preference|reduce|", ""},
            {"prefers-reduced-data", "|no-preference|reduce|", ""},
            {"inverted-colors", "|none|inverted|", ""},
            {"prefers-color-scheme", "|light|dark|", "light"},
        }};
        for (const Values& feature : kFeatures) {
            if (feature.feature != name)
                continue;
            std::string_view holds = feature.holds;
            if (name == "prefers-color-scheme" && m_scheme == ColorScheme::Dark)
                holds = "dark";
            if (value.empty())
                return truthOf(!holds.empty());
            if (feature.taken.find("|" + value + "|") == std::string_view::npos)
                return std::nullopt;
            const std::string_view page =
                holds.empty() ? feature.taken.substr(1, feature.taken.find('|', 1) - 1) : holds;
            return truthOf(value == page);
        }
        return std::nullopt;
    }

    ColorScheme m_scheme;
};

std::optional<Truth> MediaReader::inParens(std::size_t open, std::size_t begin, std::size_t end, int depth)
{
    if (m_tokens[open].kind == Kind::Function)
        return Truth::No; // general enclosed: unknown, false
    const std::size_t first = skipSpace(begin, end);
    if (first < end && (m_tokens[first].kind == Kind::OpenParen || identIs(m_tokens[first], "not"))) {
        const auto inner = condition(begin, end, depth);
        return inner ? inner : std::optional<Truth>(Truth::No);
    }
    const auto answer = feature(open, begin, end);
    return answer ? answer : std::optional<Truth>(Truth::No);
}

std::optional<Truth> MediaReader::feature(std::size_t open, std::size_t begin, std::size_t end)
{
    std::size_t at = skipSpace(begin, end);
    if (at >= end)
        return std::nullopt;
    if (m_tokens[at].kind != Kind::Ident)
        return range(open, begin, end);
    const std::string name = asciiLowerCase(m_tokens[at].value);
    at = skipSpace(at + 1, end);
    if (at >= end) {
        // A feature alone: true where its value is not zero or none.
        if (const auto known = discreteFeature(name, {}))
            return known;
        if (numericFeature(name))
            return Truth::Yes;
        return notEvaluated(open, "the media feature " + name);
    }
    if (m_tokens[at].kind != Kind::Colon)
        return range(open, begin, end);
    at = skipSpace(at + 1, end);
    std::size_t last = end;
    while (last > at && m_tokens[last - 1].kind == Kind::Whitespace)
        --last;
    if (at >= last)
        return std::nullopt;
    const SheetToken& value = m_tokens[at];
    const bool single = at + 1 == last;
    if (single && value.kind == Kind::Ident) {
        if (const auto known = discreteFeature(name, asciiLowerCase(value.value)))
            return known;
    }
    for (const std::string_view prefix : {"min-", "max-", ""}) {
        if (!name.starts_with(prefix))
            continue;
        const auto actual = numericFeature(name.substr(prefix.size()));
        if (!actual)
            continue;
        const auto wanted = single ? pixels(value) : std::nullopt;
        if (!wanted)
            return notEvaluated(open, "the media query (" + name + ": ...)");
        if (prefix == "min-")
            return truthOf(*actual >= *wanted);
        if (prefix == "max-")
            return truthOf(*actual <= *wanted);
        return truthOf(*actual == *wanted);
    }
    return notEvaluated(open, "the media feature " + name);
}

// "(width >= 600px)", "(400px < width <= 900px)".
std::optional<Truth> MediaReader::range(std::size_t open, std::size_t begin, std::size_t end)
{
    std::vector<std::size_t> parts;
    for (std::size_t at = begin; at < end; ++at) {
        if (m_tokens[at].kind != Kind::Whitespace)
            parts.push_back(at);
    }
    // Values, names and comparisons, the comparisons made of one or two delims.
    struct Piece {
        std::optional<double> value;
        std::string name;
        std::string comparison;
    };
    std::vector<Piece> pieces;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const SheetToken& token = m_tokens[parts[i]];
        if (token.kind == Kind::Delim && (token.value == "<" || token.value == ">" || token.value == "=")) {
            std::string comparison(token.value);
            if (token.value != "=" && i + 1 < parts.size() && parts[i + 1] == parts[i] + 1 &&
                m_tokens[parts[i + 1]].kind == Kind::Delim && m_tokens[parts[i + 1]].value == "=") {
                comparison += "=";
                ++i;
            }
            pieces.push_back({std::nullopt, {}, comparison});
        } else if (token.kind == Kind::Ident) {
            pieces.push_back({std::nullopt, asciiLowerCase(token.value), {}});
        } else if (const auto length = pixels(token)) {
            pieces.push_back({length, {}, {}});
        } else {
            return notEvaluated(open, "the media query range");
        }
    }
    if (pieces.size() != 3 && pieces.size() != 5)
        return std::nullopt;
    for (std::size_t i = 1; i < pieces.size(); i += 2) {
        if (pieces[i].comparison.empty())
            return std::nullopt;
    }
    const auto compare = [](double x, const std::string& comparison, double y) {
        if (comparison == "<")
            return x < y;
        if (comparison == "<=")
            return x <= y;
        if (comparison == ">")
            return x > y;
        if (comparison == ">=")
            return x >= y;
        return x == y;
    };
    const std::size_t nameAt = pieces.size() == 3 && pieces[2].name.empty() ? 0 : 2;
    if (pieces[nameAt].name.empty())
        return std::nullopt;
    const auto actual = numericFeature(pieces[nameAt].name);
    if (!actual)
        return notEvaluated(open, "the media feature " + pieces[nameAt].name);
    Truth result = Truth::Yes;
    for (std::size_t i = 1; i < pieces.size(); i += 2) {
        const Piece& left = pieces[i - 1];
        const Piece& right = pieces[i + 1];
        const auto x = left.name.empty() ? left.value : actual;
        const auto y = right.name.empty() ? right.value : actual;
        if (!x || !y)
            return std::nullopt;
        result = both(result, truthOf(compare(*x, pieces[i].comparison, *y)));
    }
    return result;
}

Truth MediaReader::query(std::size_t begin, std::size_t end)
{
    std::size_t at = skipSpace(begin, end);
    while (end > at && m_tokens[end - 1].kind == Kind::Whitespace)
        --end;
    if (at >= end)
        return Truth::No; // an empty query among others matches nothing
    if (m_tokens[at].kind == Kind::OpenParen || identIs(m_tokens[at], "not")) {
        // "not (condition)" or "not screen": try the condition first.
        const std::size_t keep = at;
        if (const auto condition = this->condition(at, end, 0))
            return *condition;
        at = keep;
    }
    bool negated = false;
    if (m_tokens[at].kind == Kind::Ident) {
        const std::string word = asciiLowerCase(m_tokens[at].value);
        if (word == "not" || word == "only") {
            negated = word == "not";
            at = skipSpace(at + 1, end);
        }
    }
    if (at >= end || m_tokens[at].kind != Kind::Ident)
        return Truth::No;
    const std::string type = asciiLowerCase(m_tokens[at].value);
    if (type == "and" || type == "or" || type == "not" || type == "only" || type == "layer")
        return Truth::No;
    Truth result = truthOf(type == "all" || type == "screen");
    at = skipSpace(at + 1, end);
    if (at < end) {
        if (!identIs(m_tokens[at], "and"))
            return Truth::No;
        const auto rest = condition(at + 1, end, 0);
        if (!rest)
            return Truth::No;
        result = both(result, *rest);
    }
    return negated ? negation(result) : result;
}

class SupportsReader : public ConditionReader {
public:
    using ConditionReader::ConditionReader;

protected:
    std::optional<Truth> inParens(std::size_t open, std::size_t begin, std::size_t end, int depth) override;
};

std::optional<Truth> SupportsReader::inParens(std::size_t open, std::size_t begin, std::size_t end, int depth)
{
    const SheetToken& opener = m_tokens[open];
    if (opener.kind == Kind::Function) {
        if (asciiLowerCase(opener.value) == "selector") {
            const SelectorList list = parseSelectorList(m_sheet, {begin, end}, false);
            if (!list.valid)
                return Truth::No;
            if (!list.notEvaluated.empty())
                return notEvaluated(open, list.notEvaluated);
            return Truth::Yes;
        }
        return notEvaluated(open, "@supports " + asciiLowerCase(opener.value) + "()");
    }
    const std::size_t first = skipSpace(begin, end);
    if (first < end && (m_tokens[first].kind == Kind::OpenParen || m_tokens[first].kind == Kind::Function ||
                        identIs(m_tokens[first], "not"))) {
        const auto inner = condition(begin, end, depth);
        return inner ? inner : std::optional<Truth>(Truth::No);
    }
    // A declaration: custom properties take anything; the colour
    // properties take what the colour parser reads. Other tests depend on
    // what the browser knows.
    if (first >= end || m_tokens[first].kind != Kind::Ident)
        return Truth::No;
    const std::string_view name = m_tokens[first].value;
    std::size_t colon = skipSpace(first + 1, end);
    if (colon >= end || m_tokens[colon].kind != Kind::Colon)
        return Truth::No;
    if (name.starts_with("--"))
        return Truth::Yes;
    const std::size_t valueBegin = skipSpace(colon + 1, end);
    const std::string property = asciiLowerCase(name);
    if ((property == "color" || property == "background-color") && valueBegin < end) {
        std::size_t valueEnd = end;
        while (valueEnd > valueBegin && m_tokens[valueEnd - 1].kind == Kind::Whitespace)
            --valueEnd;
        const std::string_view value = m_text.substr(m_tokens[valueBegin].begin,
                                                     m_tokens[valueEnd - 1].end - m_tokens[valueBegin].begin);
        const SheetToken& head = m_tokens[valueBegin];
        if ((head.kind == Kind::Hash || head.kind == Kind::Function ||
             (head.kind == Kind::Ident && !std::all_of(head.value.begin(), head.value.end(),
                                                       [](char c) {
                                                           return (c >= '0' && c <= '9') ||
                                                                  (c >= 'a' && c <= 'f') ||
                                                                  (c >= 'A' && c <= 'F');
                                                       }))) &&
            parseCssColor(value).color)
            return Truth::Yes;
    }
    return notEvaluated(open, "@supports (" + property + ": ...)");
}

} // namespace

ConditionAnswer evaluateMediaQueries(const ParsedSheet& sheet, TokenSpan queries, ColorScheme scheme)
{
    const std::vector<SheetToken>& tokens = sheet.tokens.list;
    ConditionAnswer answer;
    if (queries.empty())
        return answer;
    MediaReader reader(sheet, answer, scheme);
    Truth result = Truth::No;
    std::size_t begin = queries.begin;
    int depth = 0;
    for (std::size_t at = queries.begin; at <= queries.end; ++at) {
        if (at < queries.end) {
            const Kind k = tokens[at].kind;
            if (k == Kind::Function || k == Kind::OpenParen || k == Kind::OpenSquare || k == Kind::OpenCurly)
                ++depth;
            else if (k == Kind::CloseParen || k == Kind::CloseSquare || k == Kind::CloseCurly)
                --depth;
            if (k != Kind::Comma || depth > 0)
                continue;
        }
        result = either(result, reader.query(begin, at));
        begin = at + 1;
    }
    answer.truth = result;
    if (result != Truth::Maybe)
        answer.notEvaluated.clear();
    return answer;
}

ConditionAnswer evaluateSupports(const ParsedSheet& sheet, TokenSpan condition)
{
    ConditionAnswer answer;
    SupportsReader reader(sheet, answer);
    const auto result = reader.condition(condition.begin, condition.end, 0);
    answer.truth = result.value_or(Truth::No);
    if (answer.truth != Truth::Maybe)
        answer.notEvaluated.clear();
    return answer;
}

bool asksForDarkScheme(const std::vector<SheetToken>& tokens, TokenSpan queries)
{
    for (std::size_t at = queries.begin; at < queries.end; ++at) {
        if (identIs(tokens[at], "prefers-color-scheme")) {
            for (std::size_t next = at + 1; next < queries.end && next < at + 6; ++next) {
                if (identIs(tokens[next], "dark"))
                    return true;
            }
        }
    }
    return false;
}

} // namespace tinctor
