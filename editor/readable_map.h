// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// The picture of where readable colours lie for one slot: a plane through
// one OKLCH hue, lightness from 0 at the bottom to 1 at the top, chroma from
// the grey axis on the left to the widest the sRGB gamut reaches at that hue
// on the right. For a grid of points it gives each point's 8-bit colour,
// whether the point lies inside sRGB, and which of the slot's two
// constraints that colour meets. It draws nothing; the window turns the
// grid into an image. Fast enough to fill a 480 x 480 grid within a frame.

#include "editor/contrast.h"
#include "editor/readable.h"

#include <cstdint>
#include <vector>

namespace tinctor {

struct PlanePoint {
    // Meaningful only inside the gamut.
    Color color;
    std::uint8_t flags = 0;

    static constexpr std::uint8_t kInGamut = 1;
    // Bit k + 1: the point meets slotConstraints(slot)[k].
    static constexpr std::uint8_t kMeetsFirst = 2;
    static constexpr std::uint8_t kMeetsSecond = 4;
    static constexpr std::uint8_t kMeetsBoth = kMeetsFirst | kMeetsSecond;
};

// The slot that a constraint pairs a slot with: for the link slot,
// link/background pairs it with the background (1).
int pairedSlot(int slot, PageConstraint constraint);

class ReadableMap {
public:
    // The slot's own colour in `page` does not matter: the plane holds every
    // colour of the hue.
    ReadableMap(const PageColors& page, int slot, ReadableTarget target, double hue);

    double hue() const { return m_hue; }
    // The chroma at the plane's right edge: the gamut's widest at the hue.
    double chromaWidth() const { return m_chromaWidth; }

    // A point given as fractions of the plane, x from the left and y from
    // the bottom, both 0..1, as lightness and chroma at the plane's hue.
    OkLch pointAt(double x, double y) const;
    // Where a colour's lightness and chroma lie, as fractions; chroma beyond
    // the right edge is put on it.
    void place(OkLch lch, double& x, double& y) const;
    // The colour the point gives, its chroma cut to the gamut's edge at its
    // lightness.
    Color colorAt(double x, double y) const;

    // width x height points, row by row from the top, each taken at the
    // centre of its cell. `points` is resized to fit.
    void fill(int width, int height, std::vector<PlanePoint>& points) const;

private:
    PlanePoint judge(LinearRgb light) const;

    double m_hue;
    double m_chromaWidth;
    // Per constraint, the other colour's limits: a colour meets it when its
    // luminance is at most the first or at least the second.
    std::array<RatioLuminances, 2> m_limits;
};

} // namespace tinctor
