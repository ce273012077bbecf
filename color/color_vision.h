// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// How a colour of the page looks to a reader whose colour vision differs
// from the typical: the three complete dichromacies and achromatopsia. The
// answer is the colour a typical eye would have to see to see what that
// reader sees, so that a window can simply show it. Milder, anomalous forms
// are not simulated, and nothing here corrects colours for such readers.

#include "color/color.h"
#include "color/vision.h"

namespace tinctor {

// "Typical", "Protanopia", ...: the name the window shows for a vision.
const char* visionName(Vision vision);

// The colour as a reader with that vision sees it, rounded to 8 bits.
Color simulate(Color color, Vision vision);

// Bounds on the relative luminance of simulate(c, vision) for every colour
// c whose components each lie between lower's and upper's (lower <= upper
// component by component): no such c is seen darker than `least` or
// lighter than `most`.
struct LuminanceRange {
    double least = 0;
    double most = 1;
};
LuminanceRange seenLuminanceRange(Color lower, Color upper, Vision vision);

} // namespace tinctor
