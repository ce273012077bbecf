#include "editor/oklab.h"

#include <array>
#include <cmath>

namespace tinctor {

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

// The four matrices as Björn Ottosson published them in "A perceptual color
// space for image processing" (2020, https://bottosson.github.io/posts/oklab/),
// for linear sRGB. Each pair is a matrix and its inverse to the printed
// precision.
constexpr Matrix kLinearToLms = {{{0.4122214708, 0.5363325363, 0.0514459929},
                                  {0.2119034982, 0.6806995451, 0.1073969566},
                                  {0.0883024619, 0.2817188376, 0.6299787005}}};
constexpr Matrix kLmsToOkLab = {{{0.2104542553, 0.7936177850, -0.0040720468},
                                 {1.9779984951, -2.4285922050, 0.4505937099},
                                 {0.0259040371, 0.7827717662, -0.8086757660}}};
constexpr Matrix kOkLabToLms = {{{1.0, 0.3963377774, 0.2158037573},
                                 {1.0, -0.1055613458, -0.0638541728},
                                 {1.0, -0.0894841775, -1.2914855480}}};
constexpr Matrix kLmsToLinear = {{{4.0767416621, -3.3077115913, 0.2309699292},
                                  {-1.2684380046, 2.6097574011, -0.3413193965},
                                  {-0.0041960863, -0.7034186147, 1.7076147010}}};

std::array<double, 3> times(const Matrix& m, const std::array<double, 3>& v)
{
    std::array<double, 3> product{};
    for (std::size_t row = 0; row < 3; ++row)
        product[row] = m[row][0] * v[0] + m[row][1] * v[1] + m[row][2] * v[2];
    return product;
}

} // namespace

OkLab okLabFromLinear(LinearRgb linear)
{
    auto lms = times(kLinearToLms, {linear.r, linear.g, linear.b});
    for (double& cone : lms)
        cone = std::cbrt(cone);
    const auto lab = times(kLmsToOkLab, lms);
    return {lab[0], lab[1], lab[2]};
}

LinearRgb linearFromOkLab(OkLab lab)
{
    auto lms = times(kOkLabToLms, {lab.L, lab.a, lab.b});
    for (double& cone : lms)
        cone = cone * cone * cone;
    const auto rgb = times(kLmsToLinear, lms);
    return {rgb[0], rgb[1], rgb[2]};
}

} // namespace tinctor
