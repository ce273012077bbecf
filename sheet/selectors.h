// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// Selectors: parsed from a rule's prelude, their specificity as Selectors
// Level 4 counts it, and matched against the small page. Matching answers
// yes, no, or maybe: maybe where a pseudo-class or other construct the
// reader does not evaluate decides, so that the cascade can tell whether the
// rule could matter. A selector the browser would refuse drops its rule, as
// it does there; one the reader is unsure the browser takes is a maybe.

#include "css/tokens.h"
#include "sheet/page_tree.h"
#include "sheet/parsed_sheet.h"

#include <compare>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tinctor {

enum class Truth { No, Maybe, Yes };

constexpr Truth both(Truth x, Truth y)
{
    return x < y ? x : y;
}

constexpr Truth either(Truth x, Truth y)
{
    return x < y ? y : x;
}

constexpr Truth negation(Truth x)
{
    return x == Truth::Yes ? Truth::No : x == Truth::No ? Truth::Yes : Truth::Maybe;
}

constexpr Truth truthOf(bool value)
{
    return value ? Truth::Yes : Truth::No;
}

struct Specificity {
    int ids = 0;
    int classes = 0;
    int types = 0;

    friend constexpr auto operator<=>(const Specificity&, const Specificity&) = default;
};

// The link state the page is computed in; only the link is in it.
enum class LinkState { None, Visited, Hover, Focus, Active };

struct SimpleSelector;

// Compounds joined right to left by combinators: ' ', '>', '+', '~'.
struct ComplexSelector {
    std::vector<std::vector<SimpleSelector>> compounds;
    std::vector<char> combinators; // combinators[i] sits between compounds[i] and compounds[i + 1]
    char leading = 0;              // a relative selector's first combinator, 0 for none
};

struct SimpleSelector {
    enum class Kind {
        Type,
        Universal,
        Id,
        Class,
        Attribute,
        PseudoClass,
        PseudoElement,
        Nesting,
        NotEvaluated
    };
    Kind kind = Kind::Universal;
    std::string
        name; // type, class, id, attribute or pseudo-class name (lower case where case does not matter)
    std::string value; // an attribute's value
    char match = 0;    // attribute operator: 0 present, '=', '~', '|', '^', '$', '*'
    bool ignoreCase = false;
    int a = 0; // :nth-*() as An+B
    int b = 0;
    std::vector<ComplexSelector> arguments; // :is(), :not(), :where(), :has(), :nth-*(... of S)
    std::size_t position = 0;               // byte in the sheet
};

struct SelectorList {
    std::vector<ComplexSelector> selectors;
    bool valid = true;
    // The first construct the reader does not evaluate, and its byte: the
    // rule's selectors may match more or fewer elements than they seem to,
    // or, for a pseudo-element some browsers do not know, those browsers
    // drop the rule.
    std::string notEvaluated;
    std::size_t notEvaluatedAt = 0;
    bool usesLinkStates = false; // :visited, :hover, :focus, :active and the like
};

// The selectors written in a span of the sheet's tokens. `relative` for a
// nested rule's selector, which may begin with a combinator and means
// "& ..." unless it uses & itself.
SelectorList parseSelectorList(const ParsedSheet& sheet, TokenSpan span, bool relative);

// What & stands for where a selector is matched: the enclosing rule's
// results for each element, and their greatest specificity.
struct NestingContext {
    const Truth* matches = nullptr; // by element; none at the top, where & is :scope
    Specificity specificity;
};

struct MatchResult {
    Truth truth = Truth::No;
    Specificity specificity; // of the most specific selector that matches or may
};

MatchResult matchSelectorList(const SelectorList& list, const PageTree& page, int element, LinkState state,
                              const NestingContext& nesting);

// The ::first-line or ::first-letter of a selector in the list whose
// originating element is this one, or may be; none where there is none.
// These paint the element's own first line of text.
const SimpleSelector* matchFirstLine(const SelectorList& list, const PageTree& page, int element,
                                     LinkState state, const NestingContext& nesting);

// The greatest specificity in the list, as & and :is() take it.
Specificity greatestSpecificity(const SelectorList& list, const NestingContext& nesting);

} // namespace tinctor
