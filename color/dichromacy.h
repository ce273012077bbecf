// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// The models behind the simulated dichromacies, in linear sRGB: the
// published matrices of Machado, Oliveira and Fernandes for protanopia and
// deuteranopia, and the two half-planes of Brettel, Viénot and Mollon for
// tritanopia, derived here from the cone space and the spectral anchors.
// Kept apart from color_vision.h so that tests can hold the models against
// published tables at full precision, before any rounding to 8 bits.

#include "color/srgb.h"
#include "color/vision.h"

#include <array>
#include <span>

namespace tinctor {

using Vector3 = std::array<double, 3>;
using Matrix3 = std::array<Vector3, 3>; // rows

// Machado, Oliveira & Fernandes (2009), "A Physiologically-based Model for
// Simulation of Color Vision Deficiency", IEEE TVCG 15(6): the matrices
// for severity 1.0, from the table the colour-science project publishes as
// CVD_MATRICES_MACHADO2010 (colour/blindness/datasets/machado2010.py), which
// reproduces Machado's own precomputed table. They act on linear sRGB.
inline constexpr Matrix3 kMachadoProtanopia = {{
    {0.152286, 1.052583, -0.204868},
    {0.114503, 0.786281, 0.099216},
    {-0.003882, -0.048116, 1.051998},
}};
inline constexpr Matrix3 kMachadoDeuteranopia = {{
    {0.367322, 0.860646, -0.227968},
    {0.280085, 0.672501, 0.047413},
    {-0.011820, 0.042940, 0.968881},
}};

// Brettel, Viénot & Mollon (1997), "Computerized simulation of color
// appearance for dichromats", JOSA A 14(10), for tritanopia: a tritanope
// sees each colour as the point with the same L and M on one of two
// half-planes through white, one through the 485 nm and one through the
// 660 nm spectral colour; the plane through white and the S axis chooses
// the half-plane. The cone space is that of Viénot, Brettel & Mollon (1999):
// linear sRGB to CIE XYZ, then Smith & Pokorny's (1975) XYZ to LMS; sRGB
// white is the neutral point, so that white stays white.
struct BrettelTritanopia {
    Matrix3 lmsFromRgb; // linear sRGB to LMS
    Matrix3 rgbFromLms;
    // S as a weighted sum of L, M and S on each half-plane: the one row of
    // the projection onto it that is not the identity's.
    Vector3 sOn485;
    Vector3 sOn660;
    // Normal, in LMS, of the plane through white and the S axis; the 660 nm
    // anchor lies on its positive side.
    Vector3 separation;
};

// Derived once, on first use, from the named constants in dichromacy.cpp.
const BrettelTritanopia& brettelTritanopia();

// The light a dichromat sees, in linear sRGB, before it is clamped to what
// a screen can show. Only the three dichromacies change the light here;
// Typical and Achromatopsia return it as it is (achromatopsia is judged on
// the colour's luminance, see simulate()).
LinearRgb dichromatLight(LinearRgb light, Vision vision);

// The linear maps, in linear sRGB, that dichromatLight applies for a
// vision: one for protanopia and for deuteranopia, the two half-planes' for
// tritanopia (each colour goes through one of them); none for Typical and
// Achromatopsia. For bounding what a dichromat can see of a range of
// colours: the products are formed in another order than dichromatLight's,
// and agree with it to a few units in the last place.
std::span<const Matrix3> dichromatMaps(Vision vision);

} // namespace tinctor
