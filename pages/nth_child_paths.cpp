// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "pages/nth_child_paths.h"

namespace tinctor {

// An element's place is one more than its previous sibling's, so siblings count 1, 2, 3 in order;
// only elements are counted, as :nth-child counts them.
NthChildPaths::NthChildPaths(const HtmlDocument& document) : m_document(document)
{
    // A previous sibling comes before its sibling in document order.
    const std::vector<HtmlElement>& elements = document.elements();
    m_places.reserve(elements.size());
    for (const HtmlElement& element : elements)
        m_places.push_back(element.previousSibling == kNoElement ? 1 : m_places[element.previousSibling] + 1);
}

// Walks the parents up to the root, then writes the chain from the root down; the root gets no
// :nth-child because it has no parent.
std::string NthChildPaths::of(ElementIndex element) const
{
    const std::vector<HtmlElement>& elements = m_document.elements();
    std::vector<ElementIndex> chain;
    for (ElementIndex at = element; at != kNoElement; at = elements[at].parent)
        chain.push_back(at);
    std::string path;
    for (auto at = chain.rbegin(); at != chain.rend(); ++at) {
        const HtmlElement& each = elements[*at];
        if (!path.empty())
            path += " > ";
        path += each.tag;
        if (each.parent != kNoElement)
            path += ":nth-child(" + std::to_string(m_places[*at]) + ')';
    }
    return path;
}

} // namespace tinctor
