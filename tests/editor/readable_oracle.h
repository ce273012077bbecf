// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// The answers of the readable-colour walk taken the slow way, with the
// tests' own arithmetic (tests/support/reference_color.h): every point of
// the walk in turn, from the current colour's OKLab lightness in steps of
// 1e-5 to black or white, the colour of the same hue and chroma (cut to
// sRGB) at each, and the first that lies on the side's side of the current
// colour in luminance and meets the target against both other colours.
// What the program's search must agree with.

#include "editor/page.h"
#include "editor/readable.h"
#include "tests/support/reference_color.h"
#include "tests/support/web_code.h"

#include <QString>

#include <cmath>
#include <optional>

struct OracleAnswer {
    std::optional<tinctor::Color> color;
    double L = 0;
};

// Text and links on the background need 4.5:1 at AA and 7:1 at AAA; links
// need 3:1 against the text at both.
inline bool oraclePasses(const tinctor::Page& page, int slot, tinctor::ReadableTarget target)
{
    using tinctor::reference::contrastOf;
    const double onBackground = target == tinctor::ReadableTarget::AAA ? 7.0 : 4.5;
    const bool text = contrastOf(page.text, page.background) >= onBackground;
    const bool link = contrastOf(page.link, page.background) >= onBackground;
    const bool linkText = contrastOf(page.link, page.text) >= 3.0;
    switch (slot) {
    case 2:
        return text && linkText;
    case 3:
        return link && linkText;
    }
    return text && link;
}

inline OracleAnswer walkEveryPoint(const tinctor::Page& page, int slot, tinctor::ReadableTarget target,
                                   tinctor::ReadableSide side)
{
    namespace ref = tinctor::reference;
    const tinctor::Color current = page.slot(slot);
    const ref::Lab start = ref::labOf(current);
    const double luminance = ref::luminanceOf(current);
    const bool darker = side == tinctor::ReadableSide::Darker;
    constexpr double kStep = 1e-5;
    const double end = darker ? 0 : 1;
    for (int index = 1;; ++index) {
        double L = darker ? start.L - index * kStep : start.L + index * kStep;
        const bool last = darker ? L <= end : L >= end;
        if (last)
            L = end;
        const tinctor::Color color = ref::sameHueColor(start, L);
        const double there = ref::luminanceOf(color);
        const bool onSide = darker ? there < luminance : there > luminance;
        if (onSide && oraclePasses(page.withSlot(slot, color), slot, target))
            return {color, L};
        if (last)
            return {};
    }
}

// Empty when the answer agrees with the walk's: both absent, or both present
// with the answer passing, on its side of the current colour, and within
// 1e-3 of the walk's lightness. Otherwise what differs.
inline QString disagreement(const tinctor::Page& page, int slot, tinctor::ReadableTarget target,
                            tinctor::ReadableSide side, const tinctor::ReadableAnswer& answer)
{
    namespace ref = tinctor::reference;
    const OracleAnswer expected = walkEveryPoint(page, slot, target, side);
    const QString where = QStringLiteral("%1 %2 %3, slot %4, %5, %6: ")
                              .arg(webCode(page.background), webCode(page.text), webCode(page.link))
                              .arg(slot)
                              .arg(QLatin1String(tinctor::targetName(target).data()),
                                   side == tinctor::ReadableSide::Darker ? QStringLiteral("darker")
                                                                         : QStringLiteral("lighter"));
    if (!expected.color && !answer.color)
        return {};
    if (!expected.color)
        return where + QStringLiteral("the walk has none, the search ") + webCode(*answer.color);
    if (!answer.color)
        return where + QStringLiteral("the search has none, the walk ") + webCode(*expected.color);
    const double current = ref::luminanceOf(page.slot(slot));
    const double there = ref::luminanceOf(*answer.color);
    const bool onSide = side == tinctor::ReadableSide::Darker ? there < current : there > current;
    if (!onSide || !oraclePasses(page.withSlot(slot, *answer.color), slot, target) ||
        std::abs(answer.point.L - expected.L) > 1e-3)
        return where + QStringLiteral("the search has %1 at L %2, the walk %3 at L %4")
                           .arg(webCode(*answer.color))
                           .arg(answer.point.L)
                           .arg(webCode(*expected.color))
                           .arg(expected.L);
    return {};
}
