// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// Selectors that name one element of a page alone, by its place among its
// siblings at every level: "html > body:nth-child(2) > main:nth-child(1)".
// The places are counted once for the whole page, so that an element among
// thousands of siblings costs no more than any other.

#include "html/document.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tinctor {

class NthChildPaths {
public:
    explicit NthChildPaths(const HtmlDocument& document);

    std::string of(ElementIndex element) const;

private:
    const HtmlDocument& m_document;
    std::vector<std::uint32_t> m_places; // by element: 1 for a first child
};

} // namespace tinctor
