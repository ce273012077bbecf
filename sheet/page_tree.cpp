// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "sheet/page_tree.h"

namespace tinctor {

namespace {

int addElement(PageTree& tree, std::string tag, int parent, CarriedAttributes attributes = {})
{
    PageElement element;
    element.tag = std::move(tag);
    element.attributes = std::move(attributes);
    element.parent = parent;
    const int index = static_cast<int>(tree.elements.size());
    if (parent >= 0) {
        PageElement& mother = tree.elements[static_cast<std::size_t>(parent)];
        element.previousSibling = mother.lastChild;
        if (mother.lastChild >= 0)
            tree.elements[static_cast<std::size_t>(mother.lastChild)].nextSibling = index;
        else
            mother.firstChild = index;
        mother.lastChild = index;
    }
    tree.elements.push_back(std::move(element));
    return index;
}

} // namespace

bool PageTree::contains(int ancestor, int element) const
{
    for (int at = elements[static_cast<std::size_t>(element)].parent; at >= 0;
         at = elements[static_cast<std::size_t>(at)].parent) {
        if (at == ancestor)
            return true;
    }
    return false;
}

PageTree pageTree(const CarriedAttributes& scope, bool withScope, const CarriedAttributes& html)
{
    PageTree tree;
    tree.html = addElement(tree, "html", -1, html);
    tree.head = addElement(tree, "head", tree.html);
    tree.elements[static_cast<std::size_t>(tree.head)].empty.reset();
    tree.body = addElement(tree, "body", tree.html);
    int holder = tree.body;
    if (withScope) {
        tree.div = addElement(tree, "div", tree.body, scope);
        holder = tree.div;
    }
    tree.p = addElement(tree, "p", holder);
    tree.a = addElement(tree, "a", tree.p, {{"href", "https://example.org/"}});
    tree.elements[static_cast<std::size_t>(tree.a)].link = true;
    return tree;
}

} // namespace tinctor
