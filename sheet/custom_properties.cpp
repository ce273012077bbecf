// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "sheet/custom_properties.h"

#include "css/characters.h"

#include <algorithm>

namespace tinctor {

namespace {

using Kind = SheetToken::Kind;

// var() inside var() fallbacks deeper than this is not followed.
constexpr int kDeepestFallback = 64;
// Custom properties referring to each other further than this are not followed.
constexpr std::size_t kLongestChain = 256;
// All substitutions of one page together copy at most this many tokens,
// so that long values referred to along long chains stay in bounds.
constexpr std::size_t kMostCopied = 2000000;

} // namespace

bool isWideKeyword(std::string_view lowerWord)
{
    return lowerWord == "initial" || lowerWord == "inherit" || lowerWord == "unset" ||
           lowerWord == "revert" || lowerWord == "revert-layer";
}

std::string wideKeyword(const std::vector<SheetToken>& tokens, const SheetDeclaration& declaration)
{
    if (declaration.value.end - declaration.value.begin != 1)
        return {};
    const SheetToken& token = tokens[declaration.value.begin];
    if (token.kind != Kind::Ident)
        return {};
    std::string word = asciiLowerCase(token.value);
    return isWideKeyword(word) ? word : std::string();
}

bool usesVar(const std::vector<SheetToken>& tokens, const SheetDeclaration& declaration)
{
    for (std::size_t at = declaration.value.begin; at < declaration.value.end; ++at) {
        if (functionIs(tokens[at], "var"))
            return true;
    }
    return false;
}

std::vector<ValuePiece> piecesOf(const SheetDeclaration& declaration)
{
    std::vector<ValuePiece> pieces;
    for (std::size_t at = declaration.value.begin; at < declaration.value.end; ++at)
        pieces.push_back({at, &declaration});
    return pieces;
}

CustomProperties::CustomProperties(const ParsedSheet& parsed, const GatheredSheet& sheet,
                                   const PageTree& page, const PageCascade& cascade)
    : m_tokens(parsed.tokens.list), m_places(parsed.places), m_sheet(sheet), m_page(page), m_cascade(cascade),
      m_computed(page.elements.size())
{}

std::string CustomProperties::placeOf(std::size_t byte) const
{
    return m_places.written(byte);
}

const SubstitutedValue& CustomProperties::property(int element, const std::string& name)
{
    static const SubstitutedValue invalid{SubstitutedValue::State::Invalid, {}, {}};
    auto& computed = m_computed[static_cast<std::size_t>(element)];
    if (const auto found = computed.find(name); found != computed.end())
        return found->second;
    const std::pair<int, std::string> key{element, name};
    const auto inProgress = std::find(m_inProgress.begin(), m_inProgress.end(), key);
    if (inProgress != m_inProgress.end()) {
        // A cycle: every property on it is invalid at computed-value time.
        m_inCycle.insert(m_inCycle.end(), inProgress, m_inProgress.end());
        return invalid;
    }
    if (m_inProgress.size() >= kLongestChain) {
        static const SubstitutedValue tooLong{SubstitutedValue::State::Unresolved,
                                              {},
                                              "var() chains longer than " + std::to_string(kLongestChain) +
                                                  " properties are not followed"};
        return tooLong;
    }
    m_inProgress.push_back(key);
    SubstitutedValue value = compute(element, name);
    m_inProgress.pop_back();
    if (std::find(m_inCycle.begin(), m_inCycle.end(), key) != m_inCycle.end())
        value = invalid;
    return computed.emplace(name, std::move(value)).first->second;
}

SubstitutedValue CustomProperties::compute(int element, const std::string& name)
{
    for (const auto& [registered, at] : m_sheet.registered) {
        if (registered == name) {
            return {SubstitutedValue::State::Unresolved,
                    {},
                    "the registered custom property " + name + " (@property at " + placeOf(at) + ")"};
        }
    }
    const ElementCascade& cascade = m_cascade.elements[static_cast<std::size_t>(element)];
    const auto found = cascade.find(name);
    const CascadeCandidate* reverting = nullptr;
    if (found != cascade.end()) {
        for (const CascadeCandidate& candidate : found->second) {
            // The browser applies no custom property from a rule that
            // matches only a visited link.
            if (candidate.visitedOnly)
                continue;
            if (reverting && candidate.declaration->important == reverting->declaration->important &&
                candidate.layerRank == reverting->layerRank)
                continue;
            if (candidate.applies == Truth::Maybe) {
                return {SubstitutedValue::State::Unresolved,
                        {},
                        candidate.unsure + " at " + placeOf(candidate.unsureAt) + " is not evaluated"};
            }
            const std::string keyword = wideKeyword(m_tokens, *candidate.declaration);
            if (keyword == "revert-layer") {
                reverting = &candidate;
                continue;
            }
            if (keyword == "initial")
                return {SubstitutedValue::State::Invalid, {}, {}};
            if (!keyword.empty())
                break; // inherit, unset, revert: as if not set
            return substitute(element, *candidate.declaration);
        }
    }
    const int parent = m_page.elements[static_cast<std::size_t>(element)].parent;
    if (parent < 0)
        return {SubstitutedValue::State::Invalid, {}, {}};
    return property(parent, name);
}

SubstitutedValue CustomProperties::substitute(int element, const SheetDeclaration& declaration)
{
    SubstitutedValue value;
    substituteSpan(element, declaration.value.begin, declaration.value.end, declaration, value, 0);
    if (value.state != SubstitutedValue::State::Valid)
        value.pieces.clear();
    return value;
}

bool CustomProperties::substituteSpan(int element, std::size_t begin, std::size_t end,
                                      const SheetDeclaration& writtenIn, SubstitutedValue& into, int depth)
{
    const auto giveUp = [&](SubstitutedValue::State state, std::string why) {
        into.state = state;
        into.unresolved = std::move(why);
        return false;
    };
    if (depth > kDeepestFallback)
        return giveUp(SubstitutedValue::State::Unresolved,
                      "var() fallbacks nested this deep are not followed");
    for (std::size_t at = begin; at < end; ++at) {
        const SheetToken& token = m_tokens[at];
        if (token.kind == Kind::Function) {
            const std::string function = asciiLowerCase(token.value);
            if (function == "var") {
                const std::size_t close = closingToken(m_tokens, at, end);
                std::size_t inside = at + 1;
                while (inside < close && m_tokens[inside].kind == Kind::Whitespace)
                    ++inside;
                if (inside >= close || m_tokens[inside].kind != Kind::Ident ||
                    !m_tokens[inside].value.starts_with("--"))
                    return giveUp(SubstitutedValue::State::Invalid, {});
                const std::string name(m_tokens[inside].value);
                std::size_t after = inside + 1;
                while (after < close && m_tokens[after].kind == Kind::Whitespace)
                    ++after;
                const bool hasFallback = after < close && m_tokens[after].kind == Kind::Comma;
                if (after < close && !hasFallback)
                    return giveUp(SubstitutedValue::State::Invalid, {});
                const SubstitutedValue& referenced = property(element, name);
                if (referenced.state == SubstitutedValue::State::Unresolved)
                    return giveUp(SubstitutedValue::State::Unresolved, referenced.unresolved);
                if (referenced.state == SubstitutedValue::State::Valid) {
                    m_copied += referenced.pieces.size();
                    if (m_copied > kMostCopied)
                        return giveUp(SubstitutedValue::State::Unresolved,
                                      "var() at " + placeOf(token.begin) +
                                          ": the sheet's substitutions are longer than the reader follows");
                    if (into.pieces.size() + referenced.pieces.size() > kLongestSubstitution)
                        return giveUp(SubstitutedValue::State::Unresolved,
                                      "var() at " + placeOf(token.begin) + " makes a value longer than " +
                                          std::to_string(kLongestSubstitution) + " tokens");
                    into.pieces.insert(into.pieces.end(), referenced.pieces.begin(), referenced.pieces.end());
                } else if (hasFallback) {
                    if (!substituteSpan(element, after + 1, close, writtenIn, into, depth + 1))
                        return false;
                } else {
                    return giveUp(SubstitutedValue::State::Invalid, {});
                }
                at = close;
                continue;
            }
            if (function == "env" || function == "attr" || function == "if" || function == "inherit" ||
                function.starts_with("--"))
                return giveUp(SubstitutedValue::State::Unresolved,
                              function + "() at " + placeOf(token.begin) + " is not evaluated");
        }
        if (into.pieces.size() >= kLongestSubstitution)
            return giveUp(SubstitutedValue::State::Unresolved, "a value longer than " +
                                                                   std::to_string(kLongestSubstitution) +
                                                                   " tokens at " + placeOf(token.begin));
        into.pieces.push_back({at, &writtenIn});
    }
    return true;
}

} // namespace tinctor
