#pragma once

// Björn Ottosson's OKLab colour space, to linear-light sRGB. The caller
// decides what to do with a result outside 0..1: nothing here clamps.

#include "editor/srgb.h"

namespace tinctor {

struct OkLab {
    double L = 0;
    double a = 0;
    double b = 0;
};

LinearRgb linearFromOkLab(OkLab lab);

} // namespace tinctor
