// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "color/oklab.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace tinctor {

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

// Björn Ottosson, "A perceptual color space for image processing" (2020),
// https://bottosson.github.io/posts/oklab/: linear sRGB to the cone-like
// responses l, m, s; their cube roots to L, a, b; and both inverses, as
// published there.
constexpr Matrix kLinearToLms = {{{0.4122214708, 0.5363325363, 0.0514459929},
                                  {0.2119034982, 0.6806995451, 0.1073969566},
                                  {0.0883024619, 0.2817188376, 0.6299787005}}};
constexpr Matrix kLmsRootToLab = {{{0.2104542553, 0.7936177850, -0.0040720468},
                                   {1.9779984951, -2.4285922050, 0.4505937099},
                                   {0.0259040371, 0.7827717662, -0.8086757660}}};
constexpr Matrix kLabToLmsRoot = {{{1.0, 0.3963377774, 0.2158037573},
                                   {1.0, -0.1055613458, -0.0638541728},
                                   {1.0, -0.0894841775, -1.2914855480}}};
constexpr Matrix kLmsToLinear = {{{4.0767416621, -3.3077115913, 0.2309699292},
                                  {-1.2684380046, 2.6097574011, -0.3413193965},
                                  {-0.0041960863, -0.7034186147, 1.7076147010}}};

// How far outside 0..1 a linear component may stray and still count as in
// the gamut: rounding in the matrices puts white at 1 + 1e-16 or so, while
// the smallest 8-bit step is 3e-4 of linear light.
constexpr double kGamutTolerance = 1e-9;

// More than any colour of the sRGB gamut has (blue, the most, has 0.31).
constexpr double kChromaBeyondGamut = 0.5;

std::array<double, 3> times(const Matrix& m, std::array<double, 3> v)
{
    return {m[0][0] * v[0] + m[0][1] * v[1] + m[0][2] * v[2],
            m[1][0] * v[0] + m[1][1] * v[1] + m[1][2] * v[2],
            m[2][0] * v[0] + m[2][1] * v[1] + m[2][2] * v[2]};
}

bool componentInGamut(double value)
{
    return value >= -kGamutTolerance && value <= 1 + kGamutTolerance;
}

bool linearInGamut(LinearRgb linear)
{
    return componentInGamut(linear.r) && componentInGamut(linear.g) && componentInGamut(linear.b);
}

// Out from the grey axis at one lightness and hue, the cube roots of the
// three cone responses move in straight lines with chroma, so each linear
// component is a cubic in chroma.
class ChromaRay {
public:
    ChromaRay(double L, HueDirection hue) : m_L(L)
    {
        for (std::size_t cone = 0; cone < 3; ++cone)
            m_rootSlope[cone] = kLabToLmsRoot[cone][1] * hue.a + kLabToLmsRoot[cone][2] * hue.b;
    }

    // The linear light at chroma C.
    std::array<double, 3> light(double C) const
    {
        std::array<double, 3> cones{};
        for (std::size_t cone = 0; cone < 3; ++cone) {
            const double root = m_L + C * m_rootSlope[cone];
            cones[cone] = root * root * root;
        }
        return times(kLmsToLinear, cones);
    }

    // How fast one linear component changes with chroma at C.
    double slope(std::size_t component, double C) const
    {
        double slope = 0;
        for (std::size_t cone = 0; cone < 3; ++cone) {
            const double root = m_L + C * m_rootSlope[cone];
            slope += kLmsToLinear[component][cone] * 3 * root * root * m_rootSlope[cone];
        }
        return slope;
    }

    bool inGamut(double C) const { return std::ranges::all_of(light(C), componentInGamut); }

    // A component out of 0..1 at chroma C, and the bound it crossed.
    std::pair<std::size_t, double> exit(double C) const
    {
        const std::array<double, 3> components = light(C);
        for (std::size_t index = 0; index < 3; ++index) {
            if (!componentInGamut(components[index]))
                return {index, components[index] < 0 ? 0.0 : 1.0};
        }
        return {0, 1.0};
    }

private:
    double m_L;
    std::array<double, 3> m_rootSlope{};
};

} // namespace

OkLab okLabFromLinear(LinearRgb linear)
{
    const auto lms = times(kLinearToLms, {linear.r, linear.g, linear.b});
    const auto lab = times(kLmsRootToLab, {std::cbrt(lms[0]), std::cbrt(lms[1]), std::cbrt(lms[2])});
    return {lab[0], lab[1], lab[2]};
}

LinearRgb linearFromOkLab(OkLab lab)
{
    const auto root = times(kLabToLmsRoot, {lab.L, lab.a, lab.b});
    const auto rgb = times(kLmsToLinear, {root[0] * root[0] * root[0], root[1] * root[1] * root[1],
                                          root[2] * root[2] * root[2]});
    return {rgb[0], rgb[1], rgb[2]};
}

OkLch okLchFromOkLab(OkLab lab)
{
    double h = std::atan2(lab.b, lab.a) * 180 / std::numbers::pi;
    if (h < 0)
        h += 360;
    return {lab.L, std::hypot(lab.a, lab.b), h};
}

HueDirection hueDirection(double h)
{
    const double radians = h * std::numbers::pi / 180;
    return {std::cos(radians), std::sin(radians)};
}

OkLab okLabAt(double L, double C, HueDirection hue)
{
    return {L, C * hue.a, C * hue.b};
}

OkLab okLabFromOkLch(OkLch lch)
{
    return okLabAt(lch.L, lch.C, hueDirection(lch.h));
}

OkLab okLab(Color color)
{
    return okLabFromLinear(linearRgb(color));
}

OkLch okLch(Color color)
{
    return okLchFromOkLab(okLab(color));
}

double deltaEOk(Color a, Color b)
{
    const OkLab p = okLab(a);
    const OkLab q = okLab(b);
    return std::sqrt((p.L - q.L) * (p.L - q.L) + (p.a - q.a) * (p.a - q.a) + (p.b - q.b) * (p.b - q.b));
}

bool okLabInSrgbGamut(OkLab lab)
{
    return linearInGamut(linearFromOkLab(lab));
}

bool inSrgbGamut(OkLch lch)
{
    return okLabInSrgbGamut(okLabFromOkLch(lch));
}

double maxChromaInGamut(double L, double h)
{
    return maxChromaInGamut(L, hueDirection(h));
}

double maxChromaInGamut(double L, HueDirection hue)
{
    if (L <= 0 || L >= 1)
        return 0;
    // At one lightness and hue the gamut is a stretch of chroma from the grey
    // axis out to its edge. Halving the bracket finds the component that
    // leaves 0..1 there; Newton's method on that component's cubic then
    // lands on the edge itself.
    const ChromaRay ray(L, hue);
    double inside = 0;
    double outside = kChromaBeyondGamut;
    for (int i = 0; i < 10; ++i) {
        const double C = (inside + outside) / 2;
        (ray.inGamut(C) ? inside : outside) = C;
    }
    const auto [component, bound] = ray.exit(outside);
    double C = outside;
    for (int i = 0; i < 4; ++i)
        C = std::clamp(C - (ray.light(C)[component] - bound) / ray.slope(component, C), inside, outside);
    if (ray.inGamut(C))
        return C;
    // Two components leave close together, and the one Newton followed is
    // not the first: keep halving.
    for (int i = 0; i < 16; ++i) {
        const double half = (inside + outside) / 2;
        (ray.inGamut(half) ? inside : outside) = half;
    }
    return inside;
}

Color colorFromOkLch(OkLch lch)
{
    return colorFromLinear(linearFromOkLab(okLabFromOkLch(lch)));
}

std::optional<Color> colorNearGamut(OkLab lab)
{
    // Half an 8-bit step of the encoded value: rounding still lands inside.
    constexpr double kNearness = 0.5 / 255;
    const LinearRgb linear = linearFromOkLab(lab);
    for (const double channel : {linear.r, linear.g, linear.b}) {
        const double encoded = encodedFromLinear(channel);
        if (!(encoded >= -kNearness && encoded < 1 + kNearness))
            return std::nullopt;
    }
    return colorFromLinear(linear);
}

} // namespace tinctor
