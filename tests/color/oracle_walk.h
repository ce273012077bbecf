// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// The readable-colour walk taken the slow way, which the oracles of both
// kinds of reader share: every point of the walk in turn, from the current
// colour's OKLab lightness in steps of 1e-5 to black or white, the colour of
// the same hue and chroma (cut to sRGB) at each, and the first that lies on
// the side's side of the current colour in luminance and that the oracle
// passes. With the tests' own arithmetic (tests/support/reference_color.h).

#include "color/color.h"
#include "color/page.h"
#include "color/readable.h"
#include "tests/support/reference_color.h"
#include "tests/support/web_code.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <optional>

struct OracleAnswer {
    std::optional<tinctor::Color> color;
    double L = 0;
};

// `passes(color)`: whether the slot in that colour meets the oracle's target.
// It is asked once for each run of points that round to one colour.
template<class Passes>
OracleAnswer firstPassingPoint(const tinctor::Page& page, int slot, tinctor::ReadableSide side, Passes passes)
{
    namespace ref = tinctor::reference;
    const bool darker = side == tinctor::ReadableSide::Darker;
    const tinctor::Color current = page.slot(slot);
    const ref::Lab start = ref::labOf(current);
    const double own = ref::luminanceOf(current);
    const double distance = darker ? start.L : 1 - start.L;
    const int length = std::max(1, static_cast<int>(std::ceil(distance / 1e-5)));
    std::optional<tinctor::Color> last;
    bool lastPasses = false;
    for (int index = 1; index <= length; ++index) {
        const double L = index == length ? (darker ? 0.0 : 1.0) : start.L + (darker ? -1 : 1) * index * 1e-5;
        const tinctor::Color color = ref::sameHueColor(start, L);
        if (last != color) {
            const double there = ref::luminanceOf(color);
            lastPasses = (darker ? there < own : there > own) && passes(color);
            last = color;
        }
        if (lastPasses)
            return {color, L};
    }
    return {};
}

// Empty when the program's answer agrees with the walk's: both absent, or
// both present and `agrees()`. Otherwise what differs, and where.
template<class Agrees>
QString answerDisagreement(const tinctor::Page& page, int slot, tinctor::ReadableTarget target,
                           tinctor::ReadableSide side, const tinctor::ReadableAnswer& answer,
                           const OracleAnswer& expected, Agrees agrees)
{
    if (!expected.color && !answer.color)
        return {};
    const QString where = QStringLiteral("%1 %2 %3, slot %4, %5, %6: ")
                              .arg(webCode(page.background), webCode(page.text), webCode(page.link))
                              .arg(slot)
                              .arg(QLatin1String(tinctor::targetName(target).data()),
                                   side == tinctor::ReadableSide::Darker ? QStringLiteral("darker")
                                                                         : QStringLiteral("lighter"));
    if (!expected.color)
        return where + QStringLiteral("the walk has none, the search ") + webCode(*answer.color);
    if (!answer.color)
        return where + QStringLiteral("the search has none, the walk ") + webCode(*expected.color);
    if (agrees())
        return {};
    return where + QStringLiteral("the search has %1 at L %2, the walk %3 at L %4")
                       .arg(webCode(*answer.color))
                       .arg(answer.point.L, 0, 'g', 12)
                       .arg(webCode(*expected.color))
                       .arg(expected.L, 0, 'g', 12);
}
