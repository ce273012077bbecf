// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// The document whose colours the reader computes. For a style sheet alone
// it is the small page the HTML parser builds for html with head and body,
// body holding p (or a div holding p when a scope is given), p holding the
// link a, which has an href. The scope's selector is carried by the div,
// the dark page's selector by html on the dark page. The head is there for
// the selectors that count siblings. A real page gives its own elements,
// and may attach declarations to them: its style attributes and the
// presentational hints of its legacy attributes.

#include <cstddef>
#include <optional>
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
    bool link = false; // a hyperlink: :link and :any-link match it
    // Whether :empty matches; none where the reader does not know.
    std::optional<bool> empty = false;
};

// Declarations attached to one element rather than matched by a selector:
// the sheet's style rule that begins at `ruleBegin` holds them.
struct AttachedDeclarations {
    enum class Kind {
        // A style attribute: above every rule of the same importance.
        StyleAttribute,
        // A presentational hint: below every rule of the page's sheets.
        Hint
    };
    std::size_t ruleBegin = 0;
    int element = -1;
    Kind kind = Kind::StyleAttribute;
};

struct PageTree {
    std::vector<PageElement> elements;
    int html = -1;
    int head = -1;
    int body = -1;
    int div = -1; // -1 without a scope
    int p = -1;
    int a = -1;
    // A real page's own elements, not the small page of a sheet alone: the
    // form and document states of its elements are then not known.
    bool real = false;
    bool quirks = false;                        // classes and ids match without regard to case
    std::vector<AttachedDeclarations> attached; // by ruleBegin

    // Whether `ancestor` is a proper ancestor of `element`.
    bool contains(int ancestor, int element) const;
};

// A compound selector's classes, id and attributes as the attributes that
// an element carrying it has.
using CarriedAttributes = std::vector<std::pair<std::string, std::string>>;

PageTree pageTree(const CarriedAttributes& scope, bool withScope, const CarriedAttributes& html);

} // namespace tinctor
