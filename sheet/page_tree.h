// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// The small document whose colours the reader computes, as the HTML parser
// builds it: html with head and body, body holding p (or a div holding p when
// a scope is given), p holding the link a, which has an href. The scope's
// selector is carried by the div, the dark page's selector by html on the
// dark page. The head is there for the selectors that count siblings.

#include <string>
#include <utility>
#include <vector>

namespace tinctor {

struct PageElement {
    std::string tag;
    std::vector<std::pair<std::string, std::string>> attributes; // names in lower case
    int parent = -1;
    int previousSibling = -1;
    int nextSibling = -1;
    int firstChild = -1;
    int lastChild = -1;
};

struct PageTree {
    std::vector<PageElement> elements;
    int html = -1;
    int head = -1;
    int body = -1;
    int div = -1; // -1 without a scope
    int p = -1;
    int a = -1;

    // Whether `ancestor` is a proper ancestor of `element`.
    bool contains(int ancestor, int element) const;
};

// A compound selector's classes, id and attributes as the attributes that
// an element carrying it has.
using CarriedAttributes = std::vector<std::pair<std::string, std::string>>;

PageTree pageTree(const CarriedAttributes& scope, bool withScope, const CarriedAttributes& html);

} // namespace tinctor
