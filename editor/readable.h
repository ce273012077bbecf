// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// The nearest readable colour for one slot of the page, the other two held
// fixed. "Readable" means every contrast ratio the slot takes part in meets
// the target. Users want their own colour a little darker or lighter, not
// another colour, so the search keeps the slot's OKLCH hue and chroma and
// moves only its lightness, cutting the chroma to the sRGB gamut's edge
// where it must; a grey stays grey. Every point is judged as the 8-bit
// colour it would become, on the exact ratio of contrast.h.
//
// Slots are numbered as everywhere in the program: 1 background, 2 text,
// 3 link.

#include "editor/color.h"
#include "editor/oklab.h"

#include <array>
#include <optional>
#include <string_view>

namespace tinctor {

enum class ReadableTarget { AA, AAA };

// The three pairs a page is judged by.
enum class PageConstraint { TextBackground, LinkBackground, LinkText };
inline constexpr std::array<PageConstraint, 3> kPageConstraints = {
    PageConstraint::TextBackground, PageConstraint::LinkBackground, PageConstraint::LinkText};

// AA: 4.5 for text and links on the background; AAA: 7; links against text
// 3 at both.
double constraintThreshold(ReadableTarget target, PageConstraint constraint);

// "text/background", "link/background", "link/text".
std::string_view constraintName(PageConstraint constraint);

// "AA", "AAA".
std::string_view targetName(ReadableTarget target);

struct PageColors {
    Color background;
    Color text;
    Color link;

    // Slot 1, 2 or 3; any other index reads the background.
    Color slot(int slot) const;
    // A copy with one slot changed; any other index changes nothing.
    PageColors withSlot(int slot, Color color) const;

    friend constexpr bool operator==(const PageColors&, const PageColors&) = default;
};

// The two constraints a slot takes part in: background: text/background and
// link/background; text: text/background and link/text; link:
// link/background and link/text.
std::array<PageConstraint, 2> slotConstraints(int slot);

// The exact ratio of one pair.
double constraintRatio(const PageColors& page, PageConstraint constraint);

// Whether the pair meets the target, on the exact ratio: 2.999 fails 3.
bool constraintPasses(const PageColors& page, PageConstraint constraint, ReadableTarget target);

// Whether the slot meets every constraint it takes part in.
bool slotPasses(const PageColors& page, int slot, ReadableTarget target);

// Whether all three pairs of the page meet the target.
bool pagePasses(const PageColors& page, ReadableTarget target);

// The slot's constraint with the least margin (ratio / threshold; on a tie
// the first of slotConstraints).
PageConstraint tightestConstraint(const PageColors& page, int slot, ReadableTarget target);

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
    // With a colour: its tightest constraint and the exact ratio there.
    // Without: the constraint that rules the side out (the one that fails at
    // the walk's end, black or white; of two, the one further short of its
    // threshold); ratio is then that constraint's ratio at the end.
    PageConstraint constraint = PageConstraint::TextBackground;
    double ratio = 1;
};

struct ReadableSuggestion {
    // The current colour meets the target: no answer is offered, and neither
    // side names a constraint.
    bool alreadyPasses = false;
    ReadableAnswer darker;
    ReadableAnswer lighter;

    // The answer at the smaller OKLab distance from the current colour (a tie
    // goes to the darker); none when neither side has one.
    std::optional<ReadableSide> nearer;
};

// The darker answer is the first point of the downward walk from the current
// lightness whose 8-bit colour has a lower relative luminance than the
// current colour and passes; the lighter, likewise upwards. Takes well under
// a millisecond, so that it can follow a slider drag.
ReadableSuggestion readableSuggestion(const PageColors& page, int slot, ReadableTarget target);

} // namespace tinctor
