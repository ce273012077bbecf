// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "mainwin/page_model.h"

PageModel::PageModel(const tinctor::Page& page, QObject* parent) : QObject(parent), m_pages{page}
{
    setObjectName(QStringLiteral("pageModel"));
}

void PageModel::slotShown(int slot, tinctor::Color color)
{
    tinctor::Page& shown = m_pages[m_shown];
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
    m_pages.push_back(page);
    return pageCount() - 1;
}

void PageModel::showPage(int index)
{
    if (index < 0 || index >= pageCount() || index == m_shown)
        return;
    // The page left keeps the colours the sliders last showed. The new one
    // starts from the colours the listeners know, so that the sliders'
    // output, bringing its own colours in, tells them of each slot that
    // differs.
    const tinctor::Page next = m_pages[index];
    m_pages[index] = m_pages[m_shown];
    m_shown = index;
    Q_EMIT pageShown(next);
}
