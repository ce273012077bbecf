// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "sheet/selectors.h"

#include "css/characters.h"
#include "sheet/form_states.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace tinctor {

namespace {

using Kind = SheetToken::Kind;
using Simple = SimpleSelector::Kind;

// :is(:is(:is(...))) deeper than this is not followed.
constexpr int kDeepestArgument = 32;

constexpr std::array<std::string_view, 22> kNeverOnThePage = {
    "target",   "checked",           "disabled",          "enabled",      "indeterminate",
    "default",  "required",          "optional",          "valid",        "invalid",
    "in-range", "out-of-range",      "placeholder-shown", "fullscreen",   "modal",
    "autofill", "-webkit-autofill",  "popover-open",      "user-invalid", "user-valid",
    "host",     "picture-in-picture"};
// Those of them that a real page's form controls can be in at rest.
constexpr std::array<std::string_view, 12> kFormStates = {
    "checked",  "disabled", "enabled", "indeterminate", "default",      "required",
    "optional", "valid",    "invalid", "in-range",      "out-of-range", "placeholder-shown"};
constexpr std::array<std::string_view, 5> kLinkStates = {"visited", "hover", "focus", "focus-visible",
                                                         "active"};
// The pseudo-elements every browser engine knows. A selector list with
// another one is dropped whole by some browsers and kept by others; no
// pseudo-element matches an element, so that matters only where the list
// also matches one.
constexpr std::array<std::string_view, 11> kPseudoElements = {
    "before",      "after",    "first-line",           "first-letter", "marker",     "selection",
    "placeholder", "backdrop", "file-selector-button", "cue",          "target-text"};
constexpr std::array<std::string_view, 4> kLegacyPseudoElements = {"before", "after", "first-line",
                                                                   "first-letter"};

class SelectorParser {
public:
    SelectorParser(std::string_view text, const std::vector<SheetToken>& tokens, SelectorList& out)
        : m_text(text), m_tokens(tokens), m_out(out)
    {}

    // The comma-separated selectors of [begin, end); nothing when one of
    // them is invalid, unless the list is forgiving, which drops that one.
    std::optional<std::vector<ComplexSelector>> list(std::size_t begin, std::size_t end, char relative,
                                                     bool forgiving, int depth);

private:
    std::optional<ComplexSelector> complex(std::size_t begin, std::size_t end, char relative, int depth);
    // One compound from m_at; false when invalid.
    bool compound(std::size_t end, std::vector<SimpleSelector>& into, int depth);
    bool attribute(std::size_t end, SimpleSelector& selector);
    bool pseudo(std::size_t end, std::vector<SimpleSelector>& into, int depth);
    bool functionalPseudo(std::size_t close, SimpleSelector& selector, int depth);
    std::size_t closeOf(std::size_t open) const { return closingToken(m_tokens, open, m_tokens.size()); }
    void notEvaluated(std::size_t at, std::string what)
    {
        if (m_out.notEvaluated.empty()) {
            m_out.notEvaluated = std::move(what);
            m_out.notEvaluatedAt = m_tokens[at].begin;
        }
    }
    // A construct that matches no element but that some browsers do not
    // know: they drop the whole list, which matters where it matches.
    void unknownToSome(std::size_t at, const std::string& what)
    {
        notEvaluated(at, what + ", unknown to some browsers,");
    }
    bool pseudoElementArguments(std::size_t colon, std::size_t close, const std::string& name, int depth);

    std::string_view m_text;
    const std::vector<SheetToken>& m_tokens;
    SelectorList& m_out;
    std::size_t m_at = 0;
};

std::optional<std::vector<ComplexSelector>> SelectorParser::list(std::size_t begin, std::size_t end,
                                                                 char relative, bool forgiving, int depth)
{
    std::vector<ComplexSelector> selectors;
    std::size_t pieceBegin = begin;
    for (std::size_t at = begin; at <= end; ++at) {
        if (at < end && m_tokens[at].kind != Kind::Comma) {
            const Kind k = m_tokens[at].kind;
            if (k == Kind::Function || k == Kind::OpenParen || k == Kind::OpenSquare || k == Kind::OpenCurly)
                at = std::min(closeOf(at), end - 1);
            continue;
        }
        auto selector = complex(pieceBegin, at, relative, depth);
        if (selector)
            selectors.push_back(std::move(*selector));
        else if (!forgiving)
            return std::nullopt;
        pieceBegin = at + 1;
    }
    return selectors;
}

bool isCombinator(const SheetToken& token)
{
    return token.kind == Kind::Delim && (token.value == ">" || token.value == "+" || token.value == "~");
}

bool usesNesting(const std::vector<SimpleSelector>& compound);

bool usesNesting(const ComplexSelector& selector)
{
    return std::any_of(selector.compounds.begin(), selector.compounds.end(),
                       [](const auto& compound) { return usesNesting(compound); });
}

bool usesNesting(const std::vector<SimpleSelector>& compound)
{
    return std::any_of(compound.begin(), compound.end(), [](const SimpleSelector& simple) {
        return simple.kind == Simple::Nesting ||
               std::any_of(simple.arguments.begin(), simple.arguments.end(),
                           [](const ComplexSelector& argument) { return usesNesting(argument); });
    });
}

std::optional<ComplexSelector> SelectorParser::complex(std::size_t begin, std::size_t end, char relative,
                                                       int depth)
{
    while (begin < end && m_tokens[begin].kind == Kind::Whitespace)
        ++begin;
    while (end > begin && m_tokens[end - 1].kind == Kind::Whitespace)
        --end;
    if (begin >= end)
        return std::nullopt;
    ComplexSelector selector;
    m_at = begin;
    if (isCombinator(m_tokens[m_at])) {
        if (!relative)
            return std::nullopt;
        selector.leading = m_tokens[m_at].value[0];
        ++m_at;
        while (m_at < end && m_tokens[m_at].kind == Kind::Whitespace)
            ++m_at;
    }
    for (;;) {
        std::vector<SimpleSelector> simples;
        if (!compound(end, simples, depth))
            return std::nullopt;
        const bool pseudoElement =
            std::any_of(simples.begin(), simples.end(),
                        [](const SimpleSelector& simple) { return simple.kind == Simple::PseudoElement; });
        selector.compounds.push_back(std::move(simples));
        if (m_at >= end)
            break;
        if (pseudoElement)
            return std::nullopt; // a pseudo-element ends a selector
        char combinator = ' ';
        while (m_at < end && m_tokens[m_at].kind == Kind::Whitespace)
            ++m_at;
        if (m_at < end && isCombinator(m_tokens[m_at])) {
            combinator = m_tokens[m_at].value[0];
            ++m_at;
            while (m_at < end && m_tokens[m_at].kind == Kind::Whitespace)
                ++m_at;
        }
        if (m_at >= end)
            return std::nullopt;
        selector.combinators.push_back(combinator);
    }
    // A nested rule's selector without & is taken as "& selector"; :has()
    // keeps its leading combinator for the matching.
    if (relative == '&' && (selector.leading || !usesNesting(selector))) {
        SimpleSelector nesting;
        nesting.kind = Simple::Nesting;
        nesting.position = m_tokens[begin].begin;
        selector.compounds.insert(selector.compounds.begin(), std::vector<SimpleSelector>{nesting});
        selector.combinators.insert(selector.combinators.begin(), selector.leading ? selector.leading : ' ');
        selector.leading = 0;
    } else if (relative == ':' && !selector.leading) {
        selector.leading = ' ';
    }
    return selector;
}

bool SelectorParser::compound(std::size_t end, std::vector<SimpleSelector>& into, int depth)
{
    const std::size_t start = m_at;
    bool afterPseudoElement = false;
    while (m_at < end) {
        const SheetToken& token = m_tokens[m_at];
        if (token.kind == Kind::Whitespace || isCombinator(token))
            break;
        SimpleSelector simple;
        simple.position = token.begin;
        const bool namespaced =
            m_at + 1 < end && m_tokens[m_at + 1].kind == Kind::Delim && m_tokens[m_at + 1].value == "|";
        if ((token.kind == Kind::Delim && token.value == "|") || namespaced) {
            notEvaluated(m_at, "a namespace in a selector");
            simple.kind = Simple::NotEvaluated;
            m_at += namespaced ? 2 : 1;
            if (m_at < end && (m_tokens[m_at].kind == Kind::Ident || m_tokens[m_at].value == "*"))
                ++m_at;
            into.push_back(std::move(simple));
            continue;
        }
        if (afterPseudoElement) {
            // Only pseudo-classes and pseudo-elements may follow a
            // pseudo-element, and which ones depends on the browser. None of
            // it matches an element.
            if (token.kind != Kind::Colon)
                return false;
            unknownToSome(m_at, "a selector after a pseudo-element");
            if (!pseudo(end, into, depth))
                return false;
            continue;
        }
        if (token.kind == Kind::Ident && m_at == start) {
            simple.kind = Simple::Type;
            simple.name = asciiLowerCase(token.value);
            ++m_at;
        } else if (token.kind == Kind::Delim && token.value == "*" && m_at == start) {
            simple.kind = Simple::Universal;
            ++m_at;
        } else if (token.kind == Kind::Hash) {
            if (!token.hashIsId)
                return false;
            simple.kind = Simple::Id;
            simple.name = token.value;
            ++m_at;
        } else if (token.kind == Kind::Delim && token.value == "." && m_at + 1 < end &&
                   m_tokens[m_at + 1].kind == Kind::Ident) {
            simple.kind = Simple::Class;
            simple.name = m_tokens[m_at + 1].value;
            m_at += 2;
        } else if (token.kind == Kind::Delim && token.value == "&") {
            simple.kind = Simple::Nesting;
            ++m_at;
        } else if (token.kind == Kind::OpenSquare) {
            if (!attribute(end, simple))
                return false;
        } else if (token.kind == Kind::Colon) {
            if (!pseudo(end, into, depth))
                return false;
            afterPseudoElement = !into.empty() && into.back().kind == Simple::PseudoElement;
            continue;
        } else {
            return false;
        }
        into.push_back(std::move(simple));
    }
    return !into.empty();
}

bool SelectorParser::attribute(std::size_t end, SimpleSelector& selector)
{
    const std::size_t close = closeOf(m_at);
    if (close >= end)
        return false;
    std::size_t at = m_at + 1;
    const auto skipSpace = [&] {
        while (at < close && m_tokens[at].kind == Kind::Whitespace)
            ++at;
    };
    skipSpace();
    selector.kind = Simple::Attribute;
    if (at < close && m_tokens[at].kind == Kind::Delim && m_tokens[at].value == "|")
        ++at;
    if (at >= close || m_tokens[at].kind != Kind::Ident)
        return false;
    selector.name = asciiLowerCase(m_tokens[at++].value);
    if (at < close && m_tokens[at].kind == Kind::Delim && m_tokens[at].value == "|" &&
        !(at + 1 < close && m_tokens[at + 1].kind == Kind::Delim && m_tokens[at + 1].value == "=")) {
        notEvaluated(at, "a namespace in a selector");
        selector.kind = Simple::NotEvaluated;
        m_at = close + 1;
        return true;
    }
    skipSpace();
    if (at < close) {
        const SheetToken& op = m_tokens[at];
        if (op.kind != Kind::Delim)
            return false;
        if (op.value == "=") {
            selector.match = '=';
            ++at;
        } else if ((op.value == "~" || op.value == "|" || op.value == "^" || op.value == "$" ||
                    op.value == "*") &&
                   at + 1 < close && m_tokens[at + 1].kind == Kind::Delim && m_tokens[at + 1].value == "=") {
            selector.match = op.value[0];
            at += 2;
        } else {
            return false;
        }
        skipSpace();
        if (at >= close || (m_tokens[at].kind != Kind::Ident && m_tokens[at].kind != Kind::String))
            return false;
        selector.value = m_tokens[at++].value;
        skipSpace();
        if (at < close && m_tokens[at].kind == Kind::Ident) {
            const std::string flag = asciiLowerCase(m_tokens[at].value);
            if (flag != "i" && flag != "s")
                return false;
            selector.ignoreCase = flag == "i";
            ++at;
            skipSpace();
        }
        if (at != close)
            return false;
    }
    m_at = close + 1;
    return true;
}

// "An+B" as written, white space only where the syntax allows it.
std::optional<std::pair<int, int>> anPlusB(std::string_view written)
{
    const std::string text = asciiLowerCase(written);
    std::size_t at = 0;
    const auto skipSpace = [&] {
        while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '\n' ||
                                    text[at] == '\r' || text[at] == '\f'))
            ++at;
    };
    const auto digits = [&](long long& into) {
        const std::size_t start = at;
        into = 0;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
            into = std::min(into * 10 + (text[at] - '0'), 1000000000LL);
            ++at;
        }
        return at > start;
    };
    skipSpace();
    std::size_t end = text.size();
    while (end > at && (text[end - 1] == ' ' || text[end - 1] == '\t' || text[end - 1] == '\n' ||
                        text[end - 1] == '\r' || text[end - 1] == '\f'))
        --end;
    const std::string_view body = std::string_view(text).substr(at, end - at);
    if (body == "odd")
        return std::pair{2, 1};
    if (body == "even")
        return std::pair{2, 0};
    int sign = 1;
    if (at < end && (text[at] == '+' || text[at] == '-'))
        sign = text[at++] == '-' ? -1 : 1;
    long long a = 0;
    const bool aDigits = digits(a);
    if (at < end && text[at] == 'n') {
        ++at;
        const int aValue = static_cast<int>(sign * (aDigits ? a : 1));
        skipSpace();
        if (at >= end)
            return std::pair{aValue, 0};
        if (text[at] != '+' && text[at] != '-')
            return std::nullopt;
        const int bSign = text[at++] == '-' ? -1 : 1;
        skipSpace();
        long long b = 0;
        if (!digits(b) || at != end)
            return std::nullopt;
        return std::pair{aValue, static_cast<int>(bSign * b)};
    }
    if (!aDigits || at != end)
        return std::nullopt;
    return std::pair{0, static_cast<int>(sign * a)};
}

bool SelectorParser::pseudo(std::size_t end, std::vector<SimpleSelector>& into, int depth)
{
    const std::size_t colon = m_at;
    ++m_at;
    const bool element = m_at < end && m_tokens[m_at].kind == Kind::Colon;
    if (element)
        ++m_at;
    if (m_at >= end)
        return false;
    const SheetToken& token = m_tokens[m_at];
    if (token.kind != Kind::Ident && token.kind != Kind::Function)
        return false;
    SimpleSelector simple;
    simple.position = m_tokens[colon].begin;
    simple.name = asciiLowerCase(token.value);
    const bool pseudoElement =
        element || (token.kind == Kind::Ident && among(kLegacyPseudoElements, simple.name));
    // Within :is(), :not() and the like a pseudo-element is invalid.
    if (pseudoElement && depth > 0)
        return false;
    if (token.kind == Kind::Ident) {
        ++m_at;
        if (pseudoElement) {
            simple.kind = Simple::PseudoElement;
            if (!among(kPseudoElements, simple.name))
                unknownToSome(colon, "the pseudo-element ::" + simple.name);
        } else {
            simple.kind = Simple::PseudoClass;
            if (among(kLinkStates, simple.name) || simple.name == "focus-within")
                m_out.usesLinkStates = true;
            static constexpr std::array<std::string_view, 18> kEvaluated = {
                "root",         "scope",        "link",       "any-link",   "-webkit-any-link",
                "focus-within", "first-child",  "last-child", "only-child", "first-of-type",
                "last-of-type", "only-of-type", "empty",      "read-only",  "read-write",
                "defined",      "visited",      "hover"};
            if (!among(kEvaluated, simple.name) && !among(kLinkStates, simple.name) &&
                !among(kNeverOnThePage, simple.name)) {
                simple.kind = Simple::NotEvaluated;
                notEvaluated(colon, "the pseudo-class :" + simple.name);
            }
        }
        into.push_back(std::move(simple));
        return true;
    }
    const std::size_t close = closeOf(m_at);
    if (close >= end)
        return false;
    if (element) {
        // ::part(), ::slotted(), ::highlight() and the like: never the element itself.
        simple.kind = Simple::PseudoElement;
        if (!pseudoElementArguments(colon, close, simple.name, depth))
            return false;
    } else {
        simple.kind = Simple::PseudoClass;
        if (!functionalPseudo(close, simple, depth))
            return false;
    }
    m_at = close + 1;
    into.push_back(std::move(simple));
    return true;
}

// Whether the arguments of a functional pseudo-element, from the token
// after its name to `close`, are valid; those whose name not every browser
// knows are taken as they are.
bool SelectorParser::pseudoElementArguments(std::size_t colon, std::size_t close, const std::string& name,
                                            int depth)
{
    std::vector<const SheetToken*> words;
    for (std::size_t at = m_at + 1; at < close; ++at) {
        if (m_tokens[at].kind != Kind::Whitespace)
            words.push_back(&m_tokens[at]);
    }
    const bool identsOnly = std::all_of(words.begin(), words.end(),
                                        [](const SheetToken* word) { return word->kind == Kind::Ident; });
    if (name == "part")
        return !words.empty() && identsOnly;
    if (name == "highlight")
        return words.size() == 1 && identsOnly;
    if (name == "slotted") {
        const std::size_t keep = m_at;
        auto argument = list(m_at + 1, close, 0, false, depth + 1);
        m_at = keep;
        return argument && argument->size() == 1 && argument->front().compounds.size() == 1;
    }
    unknownToSome(colon, "the pseudo-element ::" + name + "()");
    return true;
}

// The arguments of :is(), :where(), :not(), :has(), :nth-*() and :dir(),
// from the token after the function's name to `close`.
bool SelectorParser::functionalPseudo(std::size_t close, SimpleSelector& simple, int depth)
{
    const std::size_t begin = m_at + 1;
    const std::string& name = simple.name;
    if (depth >= kDeepestArgument) {
        simple.kind = Simple::NotEvaluated;
        notEvaluated(m_at, "selectors nested this deep");
        return true;
    }
    if (name == "is" || name == "where" || name == "not" || name == "has") {
        const bool forgiving = name == "is" || name == "where";
        const std::size_t keep = m_at;
        auto arguments = list(begin, close, name == "has" ? ':' : 0, forgiving, depth + 1);
        m_at = keep;
        if (!arguments || (!forgiving && arguments->empty()))
            return false;
        simple.arguments = std::move(*arguments);
        return true;
    }
    if (name == "nth-child" || name == "nth-last-child" || name == "nth-of-type" ||
        name == "nth-last-of-type") {
        std::size_t of = close;
        if (name == "nth-child" || name == "nth-last-child") {
            for (std::size_t at = begin; at < close; ++at) {
                if (identIs(m_tokens[at], "of")) {
                    of = at;
                    break;
                }
            }
        }
        if (of == begin)
            return false;
        const std::string_view written =
            m_text.substr(m_tokens[begin].begin, m_tokens[of - 1].end - m_tokens[begin].begin);
        if (written.find("/*") != std::string_view::npos || written.find('\\') != std::string_view::npos) {
            simple.kind = Simple::NotEvaluated;
            notEvaluated(m_at, "the pseudo-class :" + name + "()");
            return true;
        }
        const auto ab = anPlusB(written);
        if (!ab)
            return false;
        simple.a = ab->first;
        simple.b = ab->second;
        if (of < close) {
            const std::size_t keep = m_at;
            auto arguments = list(of + 1, close, 0, false, depth + 1);
            m_at = keep;
            if (!arguments || arguments->empty())
                return false;
            simple.arguments = std::move(*arguments);
        }
        return true;
    }
    if (name == "host" || name == "host-context") {
        // Outside a shadow tree these match nothing, whatever their compound.
        const std::size_t keep = m_at;
        auto argument = list(begin, close, 0, false, depth + 1);
        m_at = keep;
        if (!argument || argument->size() != 1 || argument->front().compounds.size() != 1)
            return false;
        simple.arguments = std::move(*argument);
        if (name == "host-context")
            unknownToSome(m_at - 1, "the pseudo-class :host-context()");
        return true;
    }
    if (name == "dir") {
        std::size_t at = begin;
        while (at < close && m_tokens[at].kind == Kind::Whitespace)
            ++at;
        if (at < close && m_tokens[at].kind == Kind::Ident) {
            simple.value = asciiLowerCase(m_tokens[at].value);
            return true;
        }
        return false;
    }
    simple.kind = Simple::NotEvaluated;
    notEvaluated(m_at, "the pseudo-class :" + name + "()");
    return true;
}

// Specificity ------------------------------------------------------------

Specificity plus(Specificity x, Specificity y)
{
    return {x.ids + y.ids, x.classes + y.classes, x.types + y.types};
}

Specificity specificityOf(const ComplexSelector& selector, const NestingContext& nesting);

Specificity greatestOf(const std::vector<ComplexSelector>& selectors, const NestingContext& nesting)
{
    Specificity greatest;
    for (const ComplexSelector& selector : selectors)
        greatest = std::max(greatest, specificityOf(selector, nesting));
    return greatest;
}

Specificity specificityOf(const SimpleSelector& simple, const NestingContext& nesting)
{
    switch (simple.kind) {
    case Simple::Id:
        return {1, 0, 0};
    case Simple::Class:
    case Simple::Attribute:
    case Simple::NotEvaluated:
        return {0, 1, 0};
    case Simple::Type:
    case Simple::PseudoElement:
        return {0, 0, 1};
    case Simple::Universal:
        return {};
    case Simple::Nesting:
        return nesting.specificity;
    case Simple::PseudoClass:
        if (simple.name == "where")
            return {};
        if (simple.name == "is" || simple.name == "not" || simple.name == "has")
            return greatestOf(simple.arguments, nesting);
        return plus({0, 1, 0}, greatestOf(simple.arguments, nesting));
    }
    return {};
}

Specificity specificityOf(const ComplexSelector& selector, const NestingContext& nesting)
{
    Specificity sum;
    for (const auto& compound : selector.compounds) {
        for (const SimpleSelector& simple : compound)
            sum = plus(sum, specificityOf(simple, nesting));
    }
    return sum;
}

// Matching ---------------------------------------------------------------

class Matcher {
public:
    Matcher(const PageTree& page, LinkState state, const NestingContext& nesting)
        : m_page(page), m_state(state), m_nesting(nesting)
    {}

    Truth complex(const ComplexSelector& selector, int element) const
    {
        if (selector.leading)
            return Truth::No; // only :has() takes these, with its anchor
        return from(selector, selector.compounds.size() - 1, element, -1);
    }
    Truth anyOf(const std::vector<ComplexSelector>& selectors, int element) const
    {
        Truth result = Truth::No;
        for (const ComplexSelector& selector : selectors) {
            result = either(result, complex(selector, element));
            if (result == Truth::Yes)
                break;
        }
        return result;
    }

private:
    const PageElement& at(int element) const { return m_page.elements[static_cast<std::size_t>(element)]; }
    // Compounds [0, index] ending at `element`; with an anchor, the relative
    // selector's leading combinator must lead from the anchor to its start.
    Truth from(const ComplexSelector& selector, std::size_t index, int element, int anchor) const;
    Truth compound(const std::vector<SimpleSelector>& compound, int element) const;
    Truth simple(const SimpleSelector& simple, int element) const;
    Truth pseudoClass(const SimpleSelector& simple, int element) const;
    Truth has(const SimpleSelector& simple, int element) const;
    Truth related(char combinator, int from, int element) const;
    Truth nth(const SimpleSelector& simple, int element, bool fromEnd, bool ofType) const;

    const PageTree& m_page;
    LinkState m_state;
    const NestingContext& m_nesting;
};

// Whether `element` relates to `from` by `combinator` (from being the left side).
Truth Matcher::related(char combinator, int from, int element) const
{
    switch (combinator) {
    case '>':
        return truthOf(at(element).parent == from);
    case '+':
        return truthOf(at(element).previousSibling == from);
    case '~':
        for (int sibling = at(element).previousSibling; sibling >= 0; sibling = at(sibling).previousSibling) {
            if (sibling == from)
                return Truth::Yes;
        }
        return Truth::No;
    default:
        return truthOf(m_page.contains(from, element));
    }
}

Truth Matcher::from(const ComplexSelector& selector, std::size_t index, int element, int anchor) const
{
    Truth here = compound(selector.compounds[index], element);
    if (here == Truth::No)
        return here;
    if (index == 0)
        return anchor < 0 ? here : both(here, related(selector.leading, anchor, element));
    const char combinator = selector.combinators[index - 1];
    Truth left = Truth::No;
    const auto tryElement = [&](int candidate) {
        if (candidate >= 0 && left != Truth::Yes)
            left = either(left, from(selector, index - 1, candidate, anchor));
    };
    switch (combinator) {
    case '>':
        tryElement(at(element).parent);
        break;
    case '+':
        tryElement(at(element).previousSibling);
        break;
    case '~':
        for (int sibling = at(element).previousSibling; sibling >= 0; sibling = at(sibling).previousSibling)
            tryElement(sibling);
        break;
    default:
        for (int ancestor = at(element).parent; ancestor >= 0; ancestor = at(ancestor).parent)
            tryElement(ancestor);
        break;
    }
    return both(here, left);
}

Truth Matcher::compound(const std::vector<SimpleSelector>& compound, int element) const
{
    Truth result = Truth::Yes;
    for (const SimpleSelector& each : compound) {
        result = both(result, simple(each, element));
        if (result == Truth::No)
            break;
    }
    return result;
}

bool attributeMatches(const SimpleSelector& selector, std::string value)
{
    std::string wanted = selector.value;
    if (selector.ignoreCase) {
        value = asciiLowerCase(value);
        wanted = asciiLowerCase(wanted);
    }
    switch (selector.match) {
    case 0:
        return true;
    case '=':
        return value == wanted;
    case '~':
        if (wanted.empty() || wanted.find_first_of(" \t\n\r\f") != std::string::npos)
            return false;
        return anyWord(value, [&](std::string_view word) { return word == wanted; });
    case '|':
        return value == wanted || value.starts_with(wanted + "-");
    case '^':
        return !wanted.empty() && value.starts_with(wanted);
    case '$':
        return !wanted.empty() && value.ends_with(wanted);
    case '*':
        return !wanted.empty() && value.find(wanted) != std::string::npos;
    default:
        return false;
    }
}

Truth Matcher::simple(const SimpleSelector& simple, int element) const
{
    const PageElement& e = at(element);
    switch (simple.kind) {
    case Simple::Type:
        return truthOf(simple.name == e.tag);
    case Simple::Universal:
        return Truth::Yes;
    case Simple::Id:
    case Simple::Class: {
        SimpleSelector asAttribute;
        asAttribute.match = simple.kind == Simple::Id ? '=' : '~';
        asAttribute.value = simple.name;
        asAttribute.ignoreCase = m_page.quirks;
        const std::string name = simple.kind == Simple::Id ? "id" : "class";
        for (const auto& [attribute, value] : e.attributes) {
            if (attribute == name && attributeMatches(asAttribute, value))
                return Truth::Yes;
        }
        return Truth::No;
    }
    case Simple::Attribute:
        for (const auto& [attribute, value] : e.attributes) {
            if (attribute == simple.name)
                return truthOf(attributeMatches(simple, value));
        }
        return Truth::No;
    case Simple::PseudoElement:
        return Truth::No;
    case Simple::Nesting:
        // At the top, & is :scope; how specific that is, the reader leaves open.
        if (!m_nesting.matches)
            return element == m_page.html ? Truth::Maybe : Truth::No;
        return m_nesting.matches[static_cast<std::size_t>(element)];
    case Simple::NotEvaluated:
        return Truth::Maybe;
    case Simple::PseudoClass:
        return pseudoClass(simple, element);
    }
    return Truth::Maybe;
}

// Whether the element is the (A n + B)th of its siblings (of its type, or
// matching the "of S" selectors), counted from the end if asked; maybe when
// a sibling only may count.
Truth Matcher::nth(const SimpleSelector& simple, int element, bool fromEnd, bool ofType) const
{
    long long position = 1;
    Truth sure = Truth::Yes;
    for (int sibling = fromEnd ? at(element).nextSibling : at(element).previousSibling; sibling >= 0;
         sibling = fromEnd ? at(sibling).nextSibling : at(sibling).previousSibling) {
        if (ofType && at(sibling).tag != at(element).tag)
            continue;
        if (!simple.arguments.empty()) {
            const Truth counts = anyOf(simple.arguments, sibling);
            if (counts == Truth::No)
                continue;
            if (counts == Truth::Maybe)
                sure = Truth::Maybe;
        }
        ++position;
    }
    const long long a = simple.a;
    const long long b = simple.b;
    const bool matches = a == 0 ? position == b : (position - b) % a == 0 && (position - b) / a >= 0;
    return sure == Truth::Maybe ? sure : truthOf(matches);
}

Truth Matcher::has(const SimpleSelector& simple, int element) const
{
    Truth result = Truth::No;
    for (const ComplexSelector& relative : simple.arguments) {
        for (int candidate = 0; candidate < static_cast<int>(m_page.elements.size()); ++candidate) {
            if (candidate == element)
                continue;
            result = either(result, from(relative, relative.compounds.size() - 1, candidate, element));
            if (result == Truth::Yes)
                return result;
        }
    }
    return result;
}

Truth Matcher::pseudoClass(const SimpleSelector& simple, int element) const
{
    const std::string& name = simple.name;
    const PageElement& e = at(element);
    const bool link = e.link;
    if (name == "is" || name == "where")
        return anyOf(simple.arguments, element);
    if (name == "not")
        return negation(anyOf(simple.arguments, element));
    if (name == "has")
        return has(simple, element);
    if (name.starts_with("nth-")) {
        const Truth self = simple.arguments.empty() ? Truth::Yes : anyOf(simple.arguments, element);
        if (self == Truth::No)
            return self;
        return both(self,
                    nth(simple, element, name.find("last") != std::string::npos, name.ends_with("of-type")));
    }
    if (name == "dir")
        return truthOf(simple.value == "ltr");
    if (name == "root" || name == "scope")
        return truthOf(element == m_page.html);
    if (name == "any-link" || name == "-webkit-any-link")
        return truthOf(link);
    if (name == "link")
        return truthOf(link && m_state != LinkState::Visited);
    if (name == "visited")
        return truthOf(link && m_state == LinkState::Visited);
    if (name == "hover")
        return truthOf(link && m_state == LinkState::Hover);
    if (name == "focus" || name == "focus-visible")
        return truthOf(link && m_state == LinkState::Focus);
    if (name == "active")
        return truthOf(link && m_state == LinkState::Active);
    if (name == "focus-within")
        return truthOf(m_state == LinkState::Focus &&
                       (link || (m_page.a >= 0 && m_page.contains(element, m_page.a))));
    const auto sameType = [&](int other) { return other >= 0 && at(other).tag == e.tag; };
    bool firstOfType = true;
    for (int sibling = e.previousSibling; sibling >= 0; sibling = at(sibling).previousSibling)
        firstOfType = firstOfType && !sameType(sibling);
    bool lastOfType = true;
    for (int sibling = e.nextSibling; sibling >= 0; sibling = at(sibling).nextSibling)
        lastOfType = lastOfType && !sameType(sibling);
    if (name == "first-child")
        return truthOf(e.previousSibling < 0);
    if (name == "last-child")
        return truthOf(e.nextSibling < 0);
    if (name == "only-child")
        return truthOf(e.previousSibling < 0 && e.nextSibling < 0);
    if (name == "first-of-type")
        return truthOf(firstOfType);
    if (name == "last-of-type")
        return truthOf(lastOfType);
    if (name == "only-of-type")
        return truthOf(firstOfType && lastOfType);
    if (name == "empty")
        return e.empty ? truthOf(*e.empty) : Truth::Maybe;
    if (name == "read-only" || name == "defined")
        return Truth::Yes;
    if (name == "read-write" || name == "host-context")
        return Truth::No;
    if (among(kNeverOnThePage, name))
        return m_page.real && among(kFormStates, name) ? formState(m_page, element, name) : Truth::No;
    return Truth::Maybe;
}

} // namespace

SelectorList parseSelectorList(const ParsedSheet& sheet, TokenSpan span, bool relative)
{
    SelectorList result;
    SelectorParser parser(sheet.text, sheet.tokens.list, result);
    auto selectors = parser.list(span.begin, span.end, relative ? '&' : 0, false, 0);
    if (!selectors || selectors->empty()) {
        result.valid = false;
        return result;
    }
    result.selectors = std::move(*selectors);
    return result;
}

MatchResult matchSelectorList(const SelectorList& list, const PageTree& page, int element, LinkState state,
                              const NestingContext& nesting)
{
    MatchResult result;
    if (!list.valid)
        return result;
    const Matcher matcher(page, state, nesting);
    // The browser takes the greatest specificity among the selectors that
    // match; where one only may match, the rank is as unsure as the match.
    std::optional<Specificity> sure;
    std::optional<Specificity> unsure;
    for (const ComplexSelector& selector : list.selectors) {
        const Truth truth = matcher.complex(selector, element);
        if (truth == Truth::No)
            continue;
        std::optional<Specificity>& kept = truth == Truth::Yes ? sure : unsure;
        kept = std::max(kept.value_or(Specificity{}), specificityOf(selector, nesting));
    }
    if (sure && (!unsure || *unsure <= *sure)) {
        result.truth = Truth::Yes;
        result.specificity = *sure;
    } else if (unsure) {
        result.truth = Truth::Maybe;
        result.specificity = *unsure;
    }
    // A selector the reader is unsure the browser takes makes the whole
    // rule unsure: the browser may drop it.
    if (!list.notEvaluated.empty() && result.truth == Truth::Yes)
        result.truth = Truth::Maybe;
    return result;
}

const SimpleSelector* matchFirstLine(const SelectorList& list, const PageTree& page, int element,
                                     LinkState state, const NestingContext& nesting)
{
    if (!list.valid)
        return nullptr;
    const Matcher matcher(page, state, nesting);
    for (const ComplexSelector& selector : list.selectors) {
        const std::vector<SimpleSelector>& last = selector.compounds.back();
        const auto pseudo = std::find_if(last.begin(), last.end(), [](const SimpleSelector& simple) {
            return simple.kind == Simple::PseudoElement &&
                   (simple.name == "first-line" || simple.name == "first-letter");
        });
        if (pseudo == last.end())
            continue;
        // The selector with the pseudo-element and what follows it left out.
        ComplexSelector origin = selector;
        std::vector<SimpleSelector>& compound = origin.compounds.back();
        compound.erase(compound.begin() + (pseudo - last.begin()), compound.end());
        if (compound.empty())
            compound.emplace_back(); // universal
        if (matcher.complex(origin, element) != Truth::No)
            return &*pseudo;
    }
    return nullptr;
}

Specificity greatestSpecificity(const SelectorList& list, const NestingContext& nesting)
{
    return greatestOf(list.selectors, nesting);
}

} // namespace tinctor
