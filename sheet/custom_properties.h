// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// Custom properties and var() substitution, as CSS Variables computes them
// for each element of the page: inherited, with fallbacks, cycles and
// missing properties making a value invalid at computed-value time. A value
// after substitution is a list of the sheet's tokens, each remembering the
// declaration it was written in, so that a colour found through var() can
// point at the custom property where it is written. Substitution stops at
// a length limit, against values that double at every step; over it, and
// where something the reader does not evaluate is met (env(), attr(), a
// registered custom property), the value is unresolved, not invalid.

#include "sheet/cascade.h"
#include "sheet/places.h"

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tinctor {

struct ValuePiece {
    std::size_t token = 0;                       // index into the sheet's tokens
    const SheetDeclaration* writtenIn = nullptr; // the declaration whose value holds the token
};

struct SubstitutedValue {
    enum class State { Valid, Invalid, Unresolved };
    State state = State::Valid;
    std::vector<ValuePiece> pieces;
    std::string unresolved; // what, and where, when unresolved
};

// Substitution gives up beyond this many tokens in one value.
constexpr std::size_t kLongestSubstitution = 20000;

class CustomProperties {
public:
    CustomProperties(const ParsedSheet& parsed, const GatheredSheet& sheet, const PageTree& page,
                     const PageCascade& cascade);

    // The value of a declaration's tokens with var() substituted, on an element.
    SubstitutedValue substitute(int element, const SheetDeclaration& declaration);
    // "12:10", the place of a byte.
    std::string placeOf(std::size_t byte) const;

private:
    const SubstitutedValue& property(int element, const std::string& name);
    SubstitutedValue compute(int element, const std::string& name);
    // Appends the substituted tokens of [begin, end) to `into`; false when
    // the value became invalid or unresolved (then `into` says which).
    bool substituteSpan(int element, std::size_t begin, std::size_t end, const SheetDeclaration& writtenIn,
                        SubstitutedValue& into, int depth);

    const std::vector<SheetToken>& m_tokens;
    const SheetPlaces& m_places;
    const GatheredSheet& m_sheet;
    const PageTree& m_page;
    const PageCascade& m_cascade;
    std::vector<std::map<std::string, SubstitutedValue>> m_computed;
    std::vector<std::pair<int, std::string>> m_inProgress;
    std::vector<std::pair<int, std::string>> m_inCycle;
    std::size_t m_copied = 0;
};

// Whether a word in lower case is one of the CSS-wide keywords (initial,
// inherit, unset, revert, revert-layer).
bool isWideKeyword(std::string_view lowerWord);

// Whether a declaration's value is one of the CSS-wide keywords, and which.
std::string wideKeyword(const std::vector<SheetToken>& tokens, const SheetDeclaration& declaration);

// Whether a declaration's value has var() in it: then it is known only after substitution.
bool usesVar(const std::vector<SheetToken>& tokens, const SheetDeclaration& declaration);

// The tokens of a declaration's value, as the pieces of a value without var().
std::vector<ValuePiece> piecesOf(const SheetDeclaration& declaration);

} // namespace tinctor
