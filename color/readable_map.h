// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// The picture of where readable colours lie for one slot: a plane through
// one OKLCH hue, lightness from 0 at the bottom to 1 at the top, chroma from
// the grey axis on the left to the widest the sRGB gamut reaches at that hue
// on the right. For a grid of points it gives each point's 8-bit colour,
// whether the point lies inside sRGB, which of the slot's two pairs that
// colour meets, where the lines between meeting and missing a pair run and
// where each line's label goes; and where a point moved by the keys lands
// inside the gamut. For every reader a point meets a pair when it meets it
// under each vision, and the lines run where that changes. It draws nothing and knows no pixel: the window
// turns the grid into an image. Fast enough to fill a 480 x 480 grid within a frame.

#include "color/contrast.h"
#include "color/oklab.h"
#include "color/page.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace tinctor {

struct PlanePoint {
    // Meaningful only inside the gamut.
    Color color;
    std::uint8_t flags = 0;

    static constexpr std::uint8_t kInGamut = 1;
    // Bit k + 1: the point meets slotPairs(slot)[k].
    static constexpr std::uint8_t kMeetsFirst = 2;
    static constexpr std::uint8_t kMeetsSecond = 4;
    static constexpr std::uint8_t kMeetsBoth = kMeetsFirst | kMeetsSecond;
    // A line runs here: a pair's verdict differs from the point's above or
    // to its left, both inside the gamut.
    static constexpr std::uint8_t kOnLine = 8;
    // Just under a point on a line and on none itself: the line's lining,
    // so that it shows on any colour.
    static constexpr std::uint8_t kUnderLine = 16;
};

// A cell of the grid, counted from the top left.
struct GridCell {
    int column = 0;
    int row = 0;
};

// Where a point lies on the plane, as fractions: x from the left, y from the
// bottom, both 0..1.
struct PlaneFraction {
    double x = 0;
    double y = 0;
};

struct PlaneGrid {
    int width = 0;
    int height = 0;
    // width x height points, row by row from the top, each taken at the
    // centre of its cell.
    std::vector<PlanePoint> points;
    // Per line, the cell where its label goes: the leftmost (then topmost)
    // point just under it, near the grey axis. Lines come per pair of
    // slotPairs(slot), its darker limit (the pair is met below it) then its
    // lighter one; none for a line the plane does not show.
    std::array<std::optional<GridCell>, 4> labels;

    static constexpr std::size_t lineIndex(std::size_t pair, bool lighterLimit)
    {
        return 2 * pair + (lighterLimit ? 1 : 0);
    }
};

class ReadableMap {
public:
    // The slot's own colour in `page` does not matter: the plane holds every
    // colour of the hue.
    ReadableMap(const Page& page, int slot, ReadableTarget target, double hue,
                Readers readers = Readers::Typical);

    double hue() const { return m_hue; }
    // The chroma at the plane's right edge: the gamut's widest at the hue.
    double chromaWidth() const { return m_chromaWidth; }

    // A point given as fractions of the plane, x from the left and y from
    // the bottom, both 0..1, as lightness and chroma at the plane's hue.
    OkLch pointAt(double x, double y) const;
    // Where a colour's lightness and chroma lie, as fractions; chroma beyond
    // the right edge is put on it.
    PlaneFraction place(OkLch lch) const;
    // The colour the point gives, its chroma cut to the gamut's edge at its
    // lightness.
    Color colorAt(double x, double y) const;

    // A point moved by a step of lightness and one of chroma (as a fraction
    // of the plane's width), kept within 0..1 of lightness and inside the
    // gamut at its new lightness.
    OkLch moved(OkLch from, double dLightness, double dWidth) const;

    // The grid of width x height points, its lines and their labels; the
    // grid's vectors are reused.
    void fill(int width, int height, PlaneGrid& grid) const;

private:
    std::uint8_t meets(Color color) const;
    static void markLines(PlaneGrid& grid);

    // Per vision of the readers' (Typical first), per pair, the other
    // colour's limits as seen: a colour meets the pair when the luminance of
    // the colour as seen is at most the first or at least the second.
    struct SeenLimits {
        Vision vision = Vision::Typical;
        std::array<RatioLuminances, 2> limits{};
    };

    double m_hue;
    double m_chromaWidth;
    std::vector<SeenLimits> m_seen;
};

} // namespace tinctor
