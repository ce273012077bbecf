// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// The page as the windows see it: a mirror of the colours the sliders hold,
// fed only from the slot editor's output and never written back, and the
// vision the page is shown through. The contrast strip, the preview, the
// Readable Colors window, the accessible names and the undo history listen
// to it, each change told once: a slot and its new colour, or the vision.
//
// A document may hold more than one page (a light and a dark one); one is
// shown at a time, in the sliders. Switching pages asks for the sliders to
// be fed anew (pageShown), which is no change of the user's and records no
// undo step. The sliders stay the only colour state: this object decides
// nothing and computes nothing.

#include "editor/color_vision.h"
#include "editor/page.h"

#include <QObject>

#include <vector>

class PageModel : public QObject {
    Q_OBJECT

public:
    // One page, the one shown.
    PageModel(const tinctor::Page& page, QObject* parent);

    const tinctor::Page& page() const { return m_pages[m_shown]; }
    tinctor::Color slotColor(int slot) const { return page().slot(slot); }
    tinctor::Vision vision() const { return m_vision; }

    // The slot editor shows a slot in a colour: the shown page takes it, and
    // a colour that differs from the one held is told to the listeners.
    void slotShown(int slot, tinctor::Color color);

    // Whose eyes the page is shown through.
    void setVision(tinctor::Vision vision);

    // The pages of the document and the one shown.
    int pageCount() const { return static_cast<int>(m_pages.size()); }
    int shownPage() const { return m_shown; }
    // Adds a page after the others; the page shown stays.
    int addPage(const tinctor::Page& page);
    // Shows another page: pageShown asks for its colours to be put in the
    // sliders, whose output then tells the listeners of each slot that
    // changes. An index that is no page, or the page shown, changes nothing.
    void showPage(int index);

Q_SIGNALS:
    void slotColorChanged(int slot, tinctor::Color color);
    void visionChanged(tinctor::Vision vision);
    // Another page is shown: the sliders are to take its colours.
    void pageShown(const tinctor::Page& page);

private:
    std::vector<tinctor::Page> m_pages;
    int m_shown = 0;
    tinctor::Vision m_vision = tinctor::Vision::Typical;
};
