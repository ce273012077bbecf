// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "sheet/rule_filing.h"

#include "css/characters.h"

#include <algorithm>

namespace tinctor {

RuleFiling::RuleFiling(const PageTree& page) : m_quirks(page.quirks)
{
    const auto fold = [this](std::string name) { return m_quirks ? asciiLowerCase(name) : name; };
    m_ancestors.resize(page.elements.size());
    std::vector<Filter> own(page.elements.size());
    for (int index = 0; index < static_cast<int>(page.elements.size()); ++index) {
        const PageElement& element = page.elements[static_cast<std::size_t>(index)];
        const auto file = [&](const std::string& key) {
            std::vector<int>& filed = m_byKey[key];
            if (filed.empty() || filed.back() != index)
                filed.push_back(index);
            addKey(own[static_cast<std::size_t>(index)], key);
        };
        m_every.push_back(index);
        file("<" + element.tag);
        for (const auto& [name, value] : element.attributes) {
            if (name == "id") {
                file("#" + fold(value));
            } else if (name == "class") {
                anyWord(value, [&](std::string_view word) {
                    file("." + fold(std::string(word)));
                    return false;
                });
            }
        }
        // Parents come before their children.
        if (element.parent >= 0 && element.parent < index) {
            const auto parent = static_cast<std::size_t>(element.parent);
            for (std::size_t word = 0; word < 4; ++word)
                m_ancestors[static_cast<std::size_t>(index)][word] =
                    m_ancestors[parent][word] | own[parent][word];
        } else if (element.parent >= 0) {
            m_ancestors[static_cast<std::size_t>(index)].fill(
                ~std::uint64_t{0}); // unknown: anything may be there
        }
    }
}

void RuleFiling::addKey(Filter& filter, const std::string& key) const
{
    const std::size_t hash = std::hash<std::string>{}(key);
    for (const std::size_t bit : {hash & 255, (hash >> 8) & 255})
        filter[bit / 64] |= std::uint64_t{1} << (bit % 64);
}

void RuleFiling::requiredOf(const std::vector<SimpleSelector>& compound, Required& required) const
{
    for (const SimpleSelector& simple : compound) {
        std::string key;
        if (simple.kind == SimpleSelector::Kind::Id)
            key = "#" + (m_quirks ? asciiLowerCase(simple.name) : simple.name);
        else if (simple.kind == SimpleSelector::Kind::Class)
            key = "." + (m_quirks ? asciiLowerCase(simple.name) : simple.name);
        else if (simple.kind == SimpleSelector::Kind::Type)
            key = "<" + simple.name;
        else
            continue;
        Filter filter{};
        addKey(filter, key);
        for (std::size_t word = 0; word < 4; ++word) {
            for (std::size_t bit = 0; bit < 64; ++bit) {
                if (filter[word] >> bit & 1)
                    required.bits.push_back(word * 64 + bit);
            }
        }
    }
}

bool RuleFiling::ancestorsMayMatch(const SelectorList& list, int element)
{
    auto [found, added] = m_required.try_emplace(&list);
    if (added) {
        for (const ComplexSelector& selector : list.selectors) {
            Required required;
            // A compound joined to the one right of it by a descendant or
            // child combinator stands for an ancestor of the subject.
            for (std::size_t at = 0; at + 1 < selector.compounds.size(); ++at) {
                if (at < selector.combinators.size() &&
                    (selector.combinators[at] == ' ' || selector.combinators[at] == '>'))
                    requiredOf(selector.compounds[at], required);
            }
            found->second.push_back(std::move(required));
        }
    }
    const Filter& ancestors = m_ancestors[static_cast<std::size_t>(element)];
    for (const Required& required : found->second) {
        if (std::ranges::all_of(
                required.bits, [&](std::size_t bit) { return (ancestors[bit / 64] >> (bit % 64) & 1) != 0; }))
            return true;
    }
    return found->second.empty();
}

// What the compound asks for that files elements best: an id, else a
// class, else a tag; "" when none.
std::string RuleFiling::keyOf(const std::vector<SimpleSelector>& compound) const
{
    std::string key;
    for (const SimpleSelector& simple : compound) {
        if (simple.kind == SimpleSelector::Kind::Id)
            return "#" + (m_quirks ? asciiLowerCase(simple.name) : simple.name);
        if (simple.kind == SimpleSelector::Kind::Class && !key.starts_with('.'))
            key = "." + (m_quirks ? asciiLowerCase(simple.name) : simple.name);
        else if (simple.kind == SimpleSelector::Kind::Type && key.empty())
            key = "<" + simple.name;
    }
    return key;
}

const std::vector<int>& RuleFiling::candidates(const SelectorList& list)
{
    std::vector<const std::vector<int>*> filed;
    for (const ComplexSelector& selector : list.selectors) {
        if (selector.compounds.empty())
            return m_every;
        const std::string key = keyOf(selector.compounds.back());
        if (key.empty())
            return m_every;
        if (const auto found = m_byKey.find(key); found != m_byKey.end())
            filed.push_back(&found->second);
    }
    if (filed.size() == 1)
        return *filed.front();
    m_union.clear();
    for (const std::vector<int>* elements : filed)
        m_union.insert(m_union.end(), elements->begin(), elements->end());
    std::ranges::sort(m_union);
    m_union.erase(std::unique(m_union.begin(), m_union.end()), m_union.end());
    return m_union;
}

} // namespace tinctor
