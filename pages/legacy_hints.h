// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// What a page's old presentational attributes say in CSS, as browsers
// take them: <body bgcolor text link background>, <font color size>, the
// bgcolor and background of tables and their parts, and the colour schemes
// of <meta name="color-scheme">. Each is a declaration attached to its
// element (body's link to every link of the page), below every rule of the
// page's sheets.

#include "html/document.h"

#include <string>
#include <vector>

namespace tinctor {

struct LegacyHint {
    ElementIndex element = kNoElement;
    std::string declaration; // "background-color: #C00000"
    std::size_t at = 0;      // the attribute's value in the page's text
};

// Every hint of the page, in document order.
std::vector<LegacyHint> legacyHints(const HtmlDocument& document);

} // namespace tinctor
