// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// The answers of the readable-colour walk taken the slow way: every point of
// the walk in turn, the first that passes. What the program's search must
// agree with.

#include "editor/contrast.h"
#include "editor/readable.h"
#include "web_code.h"

#include <QString>

#include <cmath>
#include <optional>

struct OracleAnswer {
    std::optional<tinctor::Color> color;
    double L = 0;
};

inline OracleAnswer walkEveryPoint(const tinctor::Page& page, int slot, tinctor::ReadableTarget target,
                                   tinctor::ReadableSide side)
{
    using namespace tinctor;
    const Color current = page.slot(slot);
    const OkLch start = okLch(current);
    const double luminance = relativeLuminance(current);
    const int length = walkLength(start.L, side);
    for (int index = 1; index <= length; ++index) {
        const double L = walkLightness(start.L, side, index);
        const Color color = hueKeptColor(start, L);
        const double there = relativeLuminance(color);
        const bool onSide = side == ReadableSide::Darker ? there < luminance : there > luminance;
        if (onSide && slotPasses(page.withSlot(slot, color), slot, target))
            return {color, L};
    }
    return {};
}

// Empty when the answer agrees with the walk's: both absent, or both present
// with the answer passing, on its side of the current colour, and within
// 1e-3 of the walk's lightness. Otherwise what differs.
inline QString disagreement(const tinctor::Page& page, int slot, tinctor::ReadableTarget target,
                            tinctor::ReadableSide side, const tinctor::ReadableAnswer& answer)
{
    using namespace tinctor;
    const OracleAnswer expected = walkEveryPoint(page, slot, target, side);
    const QString where =
        QStringLiteral("%1 %2 %3, slot %4, %5, %6: ")
            .arg(webCode(page.background), webCode(page.text), webCode(page.link))
            .arg(slot)
            .arg(QLatin1String(targetName(target).data()),
                 side == ReadableSide::Darker ? QStringLiteral("darker") : QStringLiteral("lighter"));
    if (!expected.color && !answer.color)
        return {};
    if (!expected.color)
        return where + QStringLiteral("the walk has none, the search ") + webCode(*answer.color);
    if (!answer.color)
        return where + QStringLiteral("the search has none, the walk ") + webCode(*expected.color);
    const double current = relativeLuminance(page.slot(slot));
    const double there = relativeLuminance(*answer.color);
    const bool onSide = side == ReadableSide::Darker ? there < current : there > current;
    if (!onSide || !slotPasses(page.withSlot(slot, *answer.color), slot, target) ||
        std::abs(answer.point.L - expected.L) > 1e-3)
        return where + QStringLiteral("the search has %1 at L %2, the walk %3 at L %4")
                           .arg(webCode(*answer.color))
                           .arg(answer.point.L)
                           .arg(webCode(*expected.color))
                           .arg(expected.L);
    return {};
}
