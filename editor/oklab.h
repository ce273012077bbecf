#pragma once

// Björn Ottosson's OKLab colour space, to and from linear-light sRGB. The
// caller decides what to do with a result outside 0..1: these functions do
// not clamp.

#include "editor/srgb.h"

namespace tinctor {

struct OkLab {
    double L = 0;
    double a = 0;
    double b = 0;
};

OkLab okLabFromLinear(LinearRgb linear);
LinearRgb linearFromOkLab(OkLab lab);

} // namespace tinctor
