// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// The answers of the readable-colour walk taken the slow way
// (oracle_walk.h), for typical vision: the first point that meets the
// target against both other colours is what the program's search must
// agree with.

#include "oracle_walk.h"

#include <cmath>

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

// Empty when the answer agrees with the walk's: both absent, or both present
// with the answer passing, on its side of the current colour, and within
// 1e-3 of the walk's lightness. Otherwise what differs.
inline QString disagreement(const tinctor::Page& page, int slot, tinctor::ReadableTarget target,
                            tinctor::ReadableSide side, const tinctor::ReadableAnswer& answer)
{
    namespace ref = tinctor::reference;
    const OracleAnswer expected = firstPassingPoint(page, slot, side, [&](tinctor::Color color) {
        return oraclePasses(page.withSlot(slot, color), slot, target);
    });
    return answerDisagreement(page, slot, target, side, answer, expected, [&] {
        const double current = ref::luminanceOf(page.slot(slot));
        const double there = ref::luminanceOf(*answer.color);
        const bool onSide = side == tinctor::ReadableSide::Darker ? there < current : there > current;
        return onSide && oraclePasses(page.withSlot(slot, *answer.color), slot, target) &&
               std::abs(answer.point.L - expected.L) <= 1e-3;
    });
}
