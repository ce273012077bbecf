// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "color/dichromacy.h"

namespace tinctor {

namespace {

// Linear sRGB to CIE XYZ (D65), IEC 61966-2-1, at the precision DaltonLens
// uses for its published Brettel tables.
constexpr Matrix3 kXyzFromLinearRgb = {{
    {0.412456, 0.3575761, 0.1804375},
    {0.212672, 0.7151522, 0.0721750},
    {0.019333, 0.1191920, 0.9503041},
}};

// CIE XYZ to cone excitations, Smith & Pokorny (1975), as used by Viénot,
// Brettel & Mollon (1999).
constexpr Matrix3 kLmsFromXyz = {{
    {0.15514, 0.54312, -0.03286},
    {-0.15514, 0.45684, 0.03286},
    {0.0, 0.0, 0.01608},
}};

// The spectral colours that anchor the tritanope's half-planes, CIE 1931
// 2-degree colour-matching functions at 485 and 660 nm.
constexpr Vector3 kXyz485 = {0.05795, 0.16930, 0.61620};
constexpr Vector3 kXyz660 = {0.16490, 0.06100, 0.00000};

constexpr Vector3 kSAxis = {0, 0, 1};

double dot(const Vector3& a, const Vector3& b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

Vector3 cross(const Vector3& a, const Vector3& b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

Vector3 times(const Matrix3& m, const Vector3& v)
{
    return {dot(m[0], v), dot(m[1], v), dot(m[2], v)};
}

Matrix3 times(const Matrix3& a, const Matrix3& b)
{
    Matrix3 product{};
    for (std::size_t i = 0; i < 3; ++i) {
        for (std::size_t j = 0; j < 3; ++j)
            product[i][j] = a[i][0] * b[0][j] + a[i][1] * b[1][j] + a[i][2] * b[2][j];
    }
    return product;
}

// By cofactors: the rows of the inverse's transpose are cross products of
// the matrix's rows.
Matrix3 inverse(const Matrix3& m)
{
    const Vector3 c0 = cross(m[1], m[2]);
    const Vector3 c1 = cross(m[2], m[0]);
    const Vector3 c2 = cross(m[0], m[1]);
    const double determinant = dot(m[0], c0);
    Matrix3 result{};
    for (std::size_t i = 0; i < 3; ++i) {
        result[i][0] = c0[i] / determinant;
        result[i][1] = c1[i] / determinant;
        result[i][2] = c2[i] / determinant;
    }
    return result;
}

// The plane through black, white and an anchor, solved for S: the weights
// of L, M and S that give a point's S on that plane.
Vector3 sOnPlane(const Vector3& white, const Vector3& anchor)
{
    const Vector3 normal = cross(white, anchor);
    return {-normal[0] / normal[2], -normal[1] / normal[2], 0};
}

BrettelTritanopia deriveBrettelTritanopia()
{
    BrettelTritanopia model;
    model.lmsFromRgb = times(kLmsFromXyz, kXyzFromLinearRgb);
    model.rgbFromLms = inverse(model.lmsFromRgb);
    const Vector3 white = times(model.lmsFromRgb, Vector3{1, 1, 1});
    const Vector3 anchor485 = times(kLmsFromXyz, kXyz485);
    const Vector3 anchor660 = times(kLmsFromXyz, kXyz660);
    model.sOn485 = sOnPlane(white, anchor485);
    model.sOn660 = sOnPlane(white, anchor660);
    model.separation = cross(white, kSAxis);
    if (dot(model.separation, anchor660) < 0) {
        for (double& n : model.separation)
            n = -n;
    }
    return model;
}

Vector3 vector(LinearRgb light)
{
    return {light.r, light.g, light.b};
}

LinearRgb light(const Vector3& v)
{
    return {v[0], v[1], v[2]};
}

LinearRgb tritanopeLight(LinearRgb seen)
{
    const BrettelTritanopia& model = brettelTritanopia();
    Vector3 lms = times(model.lmsFromRgb, vector(seen));
    const Vector3& sOnPlane = dot(model.separation, lms) >= 0 ? model.sOn660 : model.sOn485;
    lms[2] = dot(sOnPlane, lms);
    return light(times(model.rgbFromLms, lms));
}

} // namespace

const BrettelTritanopia& brettelTritanopia()
{
    static const BrettelTritanopia model = deriveBrettelTritanopia();
    return model;
}

std::span<const Matrix3> dichromatMaps(Vision vision)
{
    static const std::array<Matrix3, 2> tritanopia = [] {
        const BrettelTritanopia& model = brettelTritanopia();
        std::array<Matrix3, 2> maps{};
        std::size_t k = 0;
        for (const Vector3& plane : {model.sOn660, model.sOn485}) {
            const Matrix3 projection = {{{1, 0, 0}, {0, 1, 0}, plane}};
            maps[k++] = times(model.rgbFromLms, times(projection, model.lmsFromRgb));
        }
        return maps;
    }();
    switch (vision) {
    case Vision::Protanopia:
        return {&kMachadoProtanopia, 1};
    case Vision::Deuteranopia:
        return {&kMachadoDeuteranopia, 1};
    case Vision::Tritanopia:
        return tritanopia;
    case Vision::Typical:
    case Vision::Achromatopsia:
        break;
    }
    return {};
}

LinearRgb dichromatLight(LinearRgb seen, Vision vision)
{
    switch (vision) {
    case Vision::Protanopia:
        return light(times(kMachadoProtanopia, vector(seen)));
    case Vision::Deuteranopia:
        return light(times(kMachadoDeuteranopia, vector(seen)));
    case Vision::Tritanopia:
        return tritanopeLight(seen);
    case Vision::Typical:
    case Vision::Achromatopsia:
        break;
    }
    return seen;
}

} // namespace tinctor
