// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "pages/page_elements.h"

#include <algorithm>

namespace tinctor {

namespace {

// The tree uses int indexes, with -1 for none.
int indexOf(ElementIndex index)
{
    return index == kNoElement ? -1 : static_cast<int>(index);
}

// An attribute the element lacks is added; an own class gets the carried classes appended after a
// space, and any other own attribute is replaced, so class "a" with a carried "b" becomes "a b".
void carry(PageElement& element, const CarriedAttributes& carried)
{
    for (const auto& [name, value] : carried) {
        auto own = std::ranges::find(element.attributes, name, &std::pair<std::string, std::string>::first);
        if (own == element.attributes.end())
            element.attributes.emplace_back(name, value);
        else if (name == "class")
            own->second += " " + value;
        else
            own->second = value;
    }
}

} // namespace

// Copies each element in order so that indexes match between the document and the tree; the links
// it marks are a and area elements with an href in the HTML namespace.
PageTree pageTreeOf(const HtmlDocument& document, const CarriedAttributes& htmlCarries)
{
    PageTree tree;
    tree.real = true;
    tree.quirks = document.quirksMode() == QuirksMode::Quirks;
    const std::vector<HtmlElement>& elements = document.elements();
    tree.elements.reserve(elements.size());
    for (const HtmlElement& element : elements) {
        PageElement mirror;
        mirror.tag = element.tag;
        for (const HtmlAttribute& attribute : element.attributes)
            mirror.attributes.emplace_back(attribute.name, attribute.value);
        mirror.parent = indexOf(element.parent);
        mirror.previousSibling = indexOf(element.previousSibling);
        mirror.nextSibling = indexOf(element.nextSibling);
        mirror.firstChild = indexOf(element.firstChild);
        mirror.lastChild = indexOf(element.lastChild);
        mirror.link = element.elementNamespace == ElementNamespace::Html &&
                      (element.tag == "a" || element.tag == "area") && element.attribute("href");
        // Without element children or text it may still hold white space.
        mirror.empty = element.firstChild == kNoElement && !element.hasOwnText ? std::nullopt
                                                                               : std::optional<bool>(false);
        tree.elements.push_back(std::move(mirror));
    }
    // With no elements, html, head and body are left unset.
    if (tree.elements.empty())
        return tree;
    // Element 0 is taken as the html root; only it carries htmlCarries.
    tree.html = 0;
    carry(tree.elements[0], htmlCarries);
    // Only the root's direct children are looked at, and only the first head and the first body
    // among them are kept.
    for (int child = tree.elements[0].firstChild; child >= 0;
         child = tree.elements[static_cast<std::size_t>(child)].nextSibling) {
        const std::string& tag = tree.elements[static_cast<std::size_t>(child)].tag;
        if (tag == "head" && tree.head < 0)
            tree.head = child;
        else if (tag == "body" && tree.body < 0)
            tree.body = child;
    }
    return tree;
}

} // namespace tinctor
