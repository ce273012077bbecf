// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// The nearest readable colour for one slot of the page, the other two held
// fixed. "Readable" means every contrast ratio the slot takes part in meets
// the target. Users want their own colour a little darker or lighter, not
// another colour, so the search keeps the slot's OKLCH hue and chroma and
// moves only its lightness, cutting the chroma to the sRGB gamut's edge
// where it must; a grey stays grey. Every point is judged as the 8-bit
// colour it would become, on the exact ratio of contrast.h. The page, its
// pairs and their verdicts are page.h's: for every reader, "readable" means
// under each vision, and the walk is the same.

#include "color/oklab.h"
#include "color/page.h"

#include <optional>

namespace tinctor {

enum class ReadableSide { Darker, Lighter };

// The walk's points lie kWalkStep apart in lightness, counted from the
// current colour's; the last one is the end itself, 0 going darker, 1 going
// lighter. The answers are those of this walk, point by point.
inline constexpr double kWalkStep = 1e-5;
int walkLength(double startL, ReadableSide side);
// Point 1 .. walkLength of the walk; point 0 is the start.
double walkLightness(double startL, ReadableSide side, int index);

// The point of the lightness walk from `start` at lightness L: the start's
// hue and chroma, the chroma cut to the gamut's edge where it does not fit;
// a grey start stays grey (chroma 0).
OkLch hueKeptPoint(OkLch start, double L);
// That point as an 8-bit colour; a grey start gives r == g == b.
Color hueKeptColor(OkLch start, double L);

// One side of the walk, darker or lighter.
struct ReadableAnswer {
    // The colour to offer, if the side has one.
    std::optional<Color> color;
    // The walk's point that rounds to it; its L is the answer's lightness.
    OkLch point;
    // With a colour: its tightest pair and the exact ratio there. Without:
    // the pair that rules the side out (the one that fails at the walk's
    // end, black or white; of two, the one further short of its threshold);
    // ratio is then that pair's ratio at the end. Both under `vision`: the
    // weakest for the readers (for typical readers, Typical).
    PagePair pair = PagePair::TextBackground;
    double ratio = 1;
    Vision vision = Vision::Typical;
};

struct ReadableSuggestion {
    // The current colour meets the target: no answer is offered, and neither
    // side names a pair.
    bool alreadyPasses = false;
    ReadableAnswer darker;
    ReadableAnswer lighter;

    // The answer at the smaller OKLab distance from the current colour (a tie
    // goes to the darker); none when neither side has one.
    std::optional<ReadableSide> nearer;
};

// The darker answer is the first point of the downward walk from the current
// lightness whose 8-bit colour has a lower relative luminance than the
// current colour and passes for the readers; the lighter, likewise upwards.
// Takes well under a millisecond, so that it can follow a slider drag.
ReadableSuggestion readableSuggestion(const Page& page, int slot, ReadableTarget target,
                                      Readers readers = Readers::Typical);

} // namespace tinctor
