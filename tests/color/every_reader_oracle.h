// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// The answers of the readable-colour walk for every reader, taken the slow
// way and with arithmetic of its own, from the published formulas: the
// tests' sRGB, OKLab, gamut edge and WCAG ratio (reference_color.h), and
// here Machado's matrices and Brettel's tritanope half-planes. Every point
// of the slow walk (oracle_walk.h), each judged under every vision; the
// first that passes is what the program's search must find.

#include "color/color.h"
#include "color/page.h"
#include "color/readable.h"
#include "oracle_walk.h"
#include "tests/support/reference_color.h"

#include <array>
#include <cmath>

namespace every_reader_oracle {

using Triple = std::array<double, 3>;
using Matrix = std::array<Triple, 3>;

inline Triple times(const Matrix& m, const Triple& v)
{
    return {m[0][0] * v[0] + m[0][1] * v[1] + m[0][2] * v[2],
            m[1][0] * v[0] + m[1][1] * v[1] + m[1][2] * v[2],
            m[2][0] * v[0] + m[2][1] * v[1] + m[2][2] * v[2]};
}

inline double dot(const Triple& a, const Triple& b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

inline Triple cross(const Triple& a, const Triple& b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

namespace ref = tinctor::reference;

inline Triple lightOf(tinctor::Color c)
{
    return ref::linearOf(c);
}

inline tinctor::Color colorOf(const Triple& light)
{
    return {ref::byteOf(light[0]), ref::byteOf(light[1]), ref::byteOf(light[2])};
}

// Machado, Oliveira & Fernandes (2009), severity 1.
inline constexpr Matrix kProtanopia = {
    {{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}};
inline constexpr Matrix kDeuteranopia = {
    {{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}};

// Brettel, Viénot & Mollon (1997) for tritanopia, in the cone space of
// Viénot, Brettel & Mollon (1999): sRGB to XYZ, Smith & Pokorny's cones,
// half-planes through white and the 485 nm and 660 nm spectral colours.
struct Tritanope {
    Matrix toLms{};
    Matrix fromLms{};
    Triple on485{};
    Triple on660{};
    Triple separation{};
};

inline Matrix product(const Matrix& a, const Matrix& b)
{
    Matrix m{};
    for (std::size_t i = 0; i < 3; ++i) {
        for (std::size_t j = 0; j < 3; ++j)
            m[i][j] = a[i][0] * b[0][j] + a[i][1] * b[1][j] + a[i][2] * b[2][j];
    }
    return m;
}

inline const Tritanope& tritanope()
{
    static const Tritanope model = [] {
        const Matrix xyz = {{{0.412456, 0.3575761, 0.1804375},
                             {0.212672, 0.7151522, 0.0721750},
                             {0.019333, 0.1191920, 0.9503041}}};
        const Matrix cones = {
            {{0.15514, 0.54312, -0.03286}, {-0.15514, 0.45684, 0.03286}, {0.0, 0.0, 0.01608}}};
        Tritanope t;
        t.toLms = product(cones, xyz);
        const Matrix& m = t.toLms;
        const Triple c0 = cross(m[1], m[2]);
        const Triple c1 = cross(m[2], m[0]);
        const Triple c2 = cross(m[0], m[1]);
        const double det = dot(m[0], c0);
        for (std::size_t i = 0; i < 3; ++i)
            t.fromLms[i] = {c0[i] / det, c1[i] / det, c2[i] / det};
        const Triple white = times(t.toLms, {1, 1, 1});
        const auto onPlane = [&](const Triple& anchorXyz) {
            const Triple n = cross(white, times(cones, anchorXyz));
            return Triple{-n[0] / n[2], -n[1] / n[2], 0};
        };
        t.on485 = onPlane({0.05795, 0.16930, 0.61620});
        t.on660 = onPlane({0.16490, 0.06100, 0.00000});
        t.separation = cross(white, {0, 0, 1});
        if (dot(t.separation, times(cones, {0.16490, 0.06100, 0.00000})) < 0) {
            for (double& v : t.separation)
                v = -v;
        }
        return t;
    }();
    return model;
}

inline tinctor::Color seen(tinctor::Color c, tinctor::Vision vision)
{
    using tinctor::Vision;
    switch (vision) {
    case Vision::Typical:
        return c;
    case Vision::Achromatopsia: {
        const std::uint8_t grey = ref::byteOf(ref::luminanceOf(c));
        return {grey, grey, grey};
    }
    case Vision::Protanopia:
        return colorOf(times(kProtanopia, lightOf(c)));
    case Vision::Deuteranopia:
        return colorOf(times(kDeuteranopia, lightOf(c)));
    case Vision::Tritanopia:
        break;
    }
    const Tritanope& t = tritanope();
    Triple lms = times(t.toLms, lightOf(c));
    lms[2] = dot(dot(t.separation, lms) >= 0 ? t.on660 : t.on485, lms);
    return colorOf(times(t.fromLms, lms));
}

inline double threshold(int slotA, int slotB, tinctor::ReadableTarget target)
{
    const bool linkText = (slotA == 2 && slotB == 3) || (slotA == 3 && slotB == 2);
    if (linkText)
        return 3;
    return target == tinctor::ReadableTarget::AAA ? 7 : 4.5;
}

// Whether the slot, with this colour, meets both its pairs under every vision.
inline bool passesForEveryReader(const tinctor::Page& page, int slot, tinctor::Color color,
                                 tinctor::ReadableTarget target)
{
    std::array<tinctor::Color, 4> colors = {{{}, page.background, page.text, page.link}};
    colors[static_cast<std::size_t>(slot)] = color;
    for (const tinctor::Vision vision : tinctor::kVisions) {
        for (int other = 1; other <= 3; ++other) {
            if (other != slot && ref::contrastOf(seen(colors[static_cast<std::size_t>(slot)], vision),
                                                 seen(colors[static_cast<std::size_t>(other)], vision)) <
                                     threshold(slot, other, target))
                return false;
        }
    }
    return true;
}

// Empty when the search's answer is the walk's: both absent, or the same
// colour at a lightness within 1e-6 of the walk's. Otherwise what differs.
inline QString disagreement(const tinctor::Page& page, int slot, tinctor::ReadableTarget target,
                            tinctor::ReadableSide side, const tinctor::ReadableAnswer& answer)
{
    const OracleAnswer expected = firstPassingPoint(page, slot, side, [&](tinctor::Color color) {
        return passesForEveryReader(page, slot, color, target);
    });
    return answerDisagreement(page, slot, target, side, answer, expected, [&] {
        return *answer.color == *expected.color && std::abs(answer.point.L - expected.L) <= 1e-6;
    });
}

} // namespace every_reader_oracle
