// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// The document's pages in the menus: View > Page > Light and Dark, which
// show one page or the other and are there only when the document has a
// dark page, and Edit > Add Dark Page, there only while it has none, which
// makes a dark page from the light one as one step to undo. Undoing that
// step removes the dark page again. The dark page's colours are the
// editor's (dark_page.h).

#include <QObject>

class ColorHistory;
class PageModel;
class QAction;
class QMenu;

class PageCommands : public QObject {
    Q_OBJECT

public:
    PageCommands(PageModel& page, ColorHistory& history, QMenu* mnuView, QMenu* mnuEdit);

    void addDarkPage();

private:
    void showPages();

    PageModel& m_page;
    ColorHistory& m_history;
    QMenu* m_pageMenu = nullptr;
    QAction* m_light = nullptr;
    QAction* m_dark = nullptr;
    QAction* m_addDark = nullptr;
};
