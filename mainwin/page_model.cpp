// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "mainwin/page_model.h"

PageModel::PageModel(const tinctor::Page& page, QObject* parent) : QObject(parent), m_pages{{page, {}}}
{
    setObjectName(QStringLiteral("pageModel"));
}

const std::string& PageModel::unknownReason(int slot) const
{
    static const std::string known;
    if (!tinctor::isSlot(slot))
        return known;
    return m_pages[m_shown].unknown[static_cast<std::size_t>(slot - 1)];
}

void PageModel::markSlotKnown(int slot)
{
    if (slotKnown(slot))
        return;
    m_pages[m_shown].unknown[static_cast<std::size_t>(slot - 1)].clear();
    Q_EMIT slotKnownChanged(slot);
}

void PageModel::slotShown(int slot, tinctor::Color color)
{
    tinctor::Page& shown = m_pages[m_shown].colors;
    if (!tinctor::isSlot(slot) || shown.slot(slot) == color)
        return;
    shown = shown.withSlot(slot, color);
    Q_EMIT slotColorChanged(slot, color);
}

void PageModel::setVision(tinctor::Vision vision)
{
    if (vision == m_vision)
        return;
    m_vision = vision;
    Q_EMIT visionChanged(vision);
}

int PageModel::addPage(const tinctor::Page& page)
{
    // Made from the same sheet, its links are told from the text as the
    // first page's are: a dark block changes colours, not underlines.
    m_pages.push_back({page, {}, m_pages.front().linkCue});
    Q_EMIT pageAdded(pageCount() - 1);
    return pageCount() - 1;
}

void PageModel::removePage(int index)
{
    if (index < 0 || index >= pageCount() || pageCount() == 1)
        return;
    if (index == m_shown)
        showPage(index == 0 ? 1 : 0);
    m_pages.erase(m_pages.begin() + index);
    if (m_shown > index)
        --m_shown;
    Q_EMIT pageRemoved(index);
}

void PageModel::showPage(int index)
{
    if (index < 0 || index >= pageCount() || index == m_shown)
        return;
    const tinctor::Page next = m_pages[index].colors;
    // The page left keeps the colours the sliders last showed. The new one
    // starts from the colours the listeners know, so that the sliders'
    // output, bringing its own colours in, tells them of each slot that
    // differs.
    m_pages[index].colors = page();
    show(index, next);
}

void PageModel::replacePages(const std::vector<DocumentPage>& pages)
{
    if (pages.empty())
        return;
    const tinctor::Page known = page();
    m_pages = pages;
    m_pages[0].colors = known;
    m_shown = 0;
    Q_EMIT pagesReplaced();
    show(0, pages[0].colors);
}

void PageModel::show(int index, const tinctor::Page& next)
{
    m_shown = index;
    for (int slot = tinctor::kFirstSlot; slot <= tinctor::kLastSlot; ++slot)
        Q_EMIT slotKnownChanged(slot);
    Q_EMIT pageShown(next);
}
