// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "sheet/rule_filing.h"

#include "css/characters.h"

#include <algorithm>

namespace tinctor {

namespace {

constexpr std::string_view kSpace = " \t\n\r\f";

} // namespace

RuleFiling::RuleFiling(const PageTree& page) : m_quirks(page.quirks)
{
    const auto fold = [this](std::string name) { return m_quirks ? asciiLowerCase(name) : name; };
    for (int index = 0; index < static_cast<int>(page.elements.size()); ++index) {
        const PageElement& element = page.elements[static_cast<std::size_t>(index)];
        m_every.push_back(index);
        m_byKey["<" + element.tag].push_back(index);
        for (const auto& [name, value] : element.attributes) {
            if (name == "id") {
                m_byKey["#" + fold(value)].push_back(index);
            } else if (name == "class") {
                std::size_t at = value.find_first_not_of(kSpace);
                while (at != std::string::npos) {
                    const std::size_t end = std::min(value.find_first_of(kSpace, at), value.size());
                    std::vector<int>& filed = m_byKey["." + fold(value.substr(at, end - at))];
                    if (filed.empty() || filed.back() != index)
                        filed.push_back(index);
                    at = value.find_first_not_of(kSpace, end);
                }
            }
        }
    }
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
