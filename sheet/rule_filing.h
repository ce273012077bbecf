// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// The page's elements filed by what a rule's selector can ask of its
// subject: an id, a class or a tag, as browsers file their rules. A rule
// whose every selector's rightmost compound asks for one of them is tried
// only on the elements that have it, so that a page's cost grows with its
// elements and the rules that may match them, not with their product.
// Each element also carries a filter of its ancestors' ids, classes and
// tags, so that a selector asking for an ancestor the element lacks is
// passed over without walking up the tree.

#include "sheet/page_tree.h"
#include "sheet/selectors.h"

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace tinctor {

class RuleFiling {
public:
    explicit RuleFiling(const PageTree& page);

    // The elements the list's selectors may match, in document order; all
    // of them when a selector asks for none of the three.
    const std::vector<int>& candidates(const SelectorList& list);
    const std::vector<int>& every() const { return m_every; }

    // False where no selector of the list can match the element, for an
    // ancestor it asks for is surely not there; true where one may.
    bool ancestorsMayMatch(const SelectorList& list, int element);

private:
    using Filter = std::array<std::uint64_t, 4>; // 256 bits, two a key
    struct Required {
        std::vector<std::size_t> bits; // two a key, every key an ancestor must have
    };

    std::string keyOf(const std::vector<SimpleSelector>& compound) const;
    void addKey(Filter& filter, const std::string& key) const;
    void requiredOf(const std::vector<SimpleSelector>& compound, Required& required) const;

    bool m_quirks = false;
    std::vector<int> m_every;
    std::unordered_map<std::string, std::vector<int>> m_byKey; // "#id", ".class", "<tag"
    std::vector<int> m_union;
    std::vector<Filter> m_ancestors; // by element
    std::unordered_map<const SelectorList*, std::vector<Required>> m_required;
};

} // namespace tinctor
