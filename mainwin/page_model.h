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
// undo step. A slot whose colour the document does not tell (a style
// sheet's value that cannot be evaluated) shows a stand-in colour and keeps
// the reason until the user sets it. The sliders stay the only colour
// state: this object decides nothing and computes nothing.

#include "color/color_vision.h"
#include "color/page.h"
#include "sheet/answers.h"

#include <QObject>

#include <array>
#include <string>
#include <vector>

// A page of the document and, for each slot (background, text, link) whose
// colour is not known, why; empty for a known slot. What besides colour
// tells its links from the text, as the sheet styles them.
struct DocumentPage {
    tinctor::Page colors;
    std::array<std::string, 3> unknown;
    tinctor::LinkCue linkCue = tinctor::LinkCue::None;
};

class PageModel : public QObject {
    Q_OBJECT

public:
    // One page, the one shown.
    PageModel(const tinctor::Page& page, QObject* parent);

    const tinctor::Page& page() const { return m_pages[m_shown].colors; }
    tinctor::Color slotColor(int slot) const { return page().slot(slot); }
    tinctor::Vision vision() const { return m_vision; }
    // A page of the document, with the colours it last showed.
    const DocumentPage& pageAt(int index) const { return m_pages[static_cast<std::size_t>(index)]; }

    // Why the shown page's slot has no known colour; empty when it has one.
    const std::string& unknownReason(int slot) const;
    bool slotKnown(int slot) const { return unknownReason(slot).empty(); }
    tinctor::LinkCue linkCue() const { return m_pages[m_shown].linkCue; }
    // The user has set the shown page's slot: its colour is known.
    void markSlotKnown(int slot);

    // The slot editor shows a slot in a colour: the shown page takes it, and
    // a colour that differs from the one held is told to the listeners.
    void slotShown(int slot, tinctor::Color color);

    // Whose eyes the page is shown through.
    void setVision(tinctor::Vision vision);

    // The pages of the document and the one shown.
    int pageCount() const { return static_cast<int>(m_pages.size()); }
    int shownPage() const { return m_shown; }
    // Adds a page after the others, its links told from the text as the
    // first page's are; the page shown stays.
    int addPage(const tinctor::Page& page);
    // Removes a page other than the only one; the first is shown if it was.
    void removePage(int index);
    // Shows another page: pageShown asks for its colours to be put in the
    // sliders, whose output then tells the listeners of each slot that
    // changes. An index that is no page, or the page shown, changes nothing.
    void showPage(int index);
    // Another document: its pages in place of all the present ones, the
    // first shown. An empty list changes nothing.
    void replacePages(const std::vector<DocumentPage>& pages);

Q_SIGNALS:
    void slotColorChanged(int slot, tinctor::Color color);
    void visionChanged(tinctor::Vision vision);
    // Another page is shown: the sliders are to take its colours.
    void pageShown(const tinctor::Page& page);
    void pageAdded(int index);
    void pageRemoved(int index);
    // Told before the first of the new pages is shown.
    void pagesReplaced();
    // A slot of the shown page became known, or unknown with another page.
    void slotKnownChanged(int slot);

private:
    void show(int index, const tinctor::Page& next);

    std::vector<DocumentPage> m_pages;
    int m_shown = 0;
    tinctor::Vision m_vision = tinctor::Vision::Typical;
};
