// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// The page's colours as a design-tokens file (the Design Tokens Color
// Module, 2025.10), for design tools and token pipelines to take in: a
// group "page" of colour tokens "background", "text" and "link", and a
// group "page-dark" when there is a dark page. Each colour is written in
// sRGB as three components in 0..1, with just enough decimals to give back
// the same 8-bit values, and as a "#rrggbb" hex code. Export only: nothing
// here reads such a file, and no other token or group is written.

#include "color/page.h"

#include <string>
#include <vector>

namespace tinctor {

// pages[0] is the light page, pages[1], if there is one, the dark page;
// further pages are left out, and no pages give an empty object. Indented
// by two spaces and ended by a line break.
std::string designTokensJson(const std::vector<Page>& pages);

} // namespace tinctor
