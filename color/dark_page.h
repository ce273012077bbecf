// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// A dark page made from a light one, for a sheet that has none yet: each
// colour keeps its hue, the background goes dark and the text light, both
// nearly grey, and the link keeps its hue and chroma and moves only its
// lightness until it reads on the new page. It does not judge or change the
// light page, and it is made once: later changes of the light page do not
// follow it.

#include "color/page.h"

namespace tinctor {

// The dark page's background and text: OKLCH lightness, and the most chroma
// they keep of the light page's colour, so that the page reads as dark
// with a tint of the light page's hues rather than as a colourful one.
inline constexpr double kDarkBackgroundLightness = 0.20;
inline constexpr double kDarkTextLightness = 0.93;
inline constexpr double kDarkMostChroma = 0.03;

// The link is the light page's link if it already passes AA on the dark
// page, else its nearest readable answer there (readable.h); with no answer
// on either side, the lighter end of its walk.
Page darkPageFrom(const Page& light);

} // namespace tinctor
