#include "editor/oklab.h"

#include <array>

namespace tinctor {

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

// The matrices from OKLab back to linear sRGB as Björn Ottosson published
// them in "A perceptual color space for image processing" (2020,
// https://bottosson.github.io/posts/oklab/): OKLab to the cube roots of the
// cone responses, and the cone responses to linear sRGB.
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

LinearRgb linearFromOkLab(OkLab lab)
{
    auto lms = times(kOkLabToLms, {lab.L, lab.a, lab.b});
    for (double& cone : lms)
        cone = cone * cone * cone;
    const auto rgb = times(kLmsToLinear, lms);
    return {rgb[0], rgb[1], rgb[2]};
}

} // namespace tinctor
