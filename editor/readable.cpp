#include "editor/readable.h"

#include "editor/contrast.h"

#include <algorithm>

namespace tinctor {

double constraintThreshold(ReadableTarget target, PageConstraint constraint)
{
    if (constraint == PageConstraint::LinkText)
        return kLinkTextRatio;
    return target == ReadableTarget::AAA ? kAAARatio : kAARatio;
}

std::string_view constraintName(PageConstraint constraint)
{
    switch (constraint) {
    case PageConstraint::TextBackground:
        return "text/background";
    case PageConstraint::LinkBackground:
        return "link/background";
    case PageConstraint::LinkText:
        return "link/text";
    }
    return {};
}

std::string_view targetName(ReadableTarget target)
{
    return target == ReadableTarget::AAA ? "AAA" : "AA";
}

Color PageColors::slot(int slot) const
{
    switch (slot) {
    case 2:
        return text;
    case 3:
        return link;
    }
    return background;
}

PageColors PageColors::withSlot(int slot, Color color) const
{
    PageColors page = *this;
    switch (slot) {
    case 1:
        page.background = color;
        break;
    case 2:
        page.text = color;
        break;
    case 3:
        page.link = color;
        break;
    }
    return page;
}

std::array<PageConstraint, 2> slotConstraints(int slot)
{
    switch (slot) {
    case 2:
        return {PageConstraint::TextBackground, PageConstraint::LinkText};
    case 3:
        return {PageConstraint::LinkBackground, PageConstraint::LinkText};
    }
    return {PageConstraint::TextBackground, PageConstraint::LinkBackground};
}

double constraintRatio(const PageColors& page, PageConstraint constraint)
{
    switch (constraint) {
    case PageConstraint::TextBackground:
        return contrastRatio(page.text, page.background);
    case PageConstraint::LinkBackground:
        return contrastRatio(page.link, page.background);
    case PageConstraint::LinkText:
        return contrastRatio(page.link, page.text);
    }
    return 1;
}

bool constraintPasses(const PageColors& page, PageConstraint constraint, ReadableTarget target)
{
    return constraintRatio(page, constraint) >= constraintThreshold(target, constraint);
}

bool slotPasses(const PageColors& page, int slot, ReadableTarget target)
{
    for (const PageConstraint constraint : slotConstraints(slot)) {
        if (!constraintPasses(page, constraint, target))
            return false;
    }
    return true;
}

PageConstraint tightestConstraint(const PageColors& page, int slot, ReadableTarget target)
{
    const auto [first, second] = slotConstraints(slot);
    const double firstMargin = constraintRatio(page, first) / constraintThreshold(target, first);
    const double secondMargin = constraintRatio(page, second) / constraintThreshold(target, second);
    return secondMargin < firstMargin ? second : first;
}

OkLch hueKeptPoint(OkLch start, double L)
{
    if (start.C < kGreyChroma)
        return {L, 0, 0};
    return {L, std::min(start.C, maxChromaInGamut(L, start.h)), start.h};
}

Color hueKeptColor(OkLch start, double L)
{
    return colorFromOkLch(hueKeptPoint(start, L));
}

ReadableSuggestion readableSuggestion(const PageColors& page, int slot, ReadableTarget target)
{
    ReadableSuggestion suggestion;
    suggestion.alreadyPasses = slotPasses(page, slot, target);
    return suggestion;
}

} // namespace tinctor
