// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// The page's three colours written as a style sheet. It only writes: the
// CSS reader is css_color.h.

#include "color/page.h"

#include <string>

namespace tinctor {

// A sheet that can be pasted as it is:
// "body { background-color: #ffffff; color: #000000; }\na { color: #ff0000; }\n"
std::string pageStyleSheet(const Page& page);

} // namespace tinctor
