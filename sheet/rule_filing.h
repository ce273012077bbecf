// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// The page's elements filed by what a rule's selector can ask of its
// subject: an id, a class or a tag, as browsers file their rules. A rule
// whose every selector's rightmost compound asks for one of them is tried
// only on the elements that have it, so that a page's cost grows with its
// elements and the rules that may match them, not with their product.

#include "sheet/page_tree.h"
#include "sheet/selectors.h"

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

private:
    std::string keyOf(const std::vector<SimpleSelector>& compound) const;

    bool m_quirks = false;
    std::vector<int> m_every;
    std::unordered_map<std::string, std::vector<int>> m_byKey; // "#id", ".class", "<tag"
    std::vector<int> m_union;
};

} // namespace tinctor
