// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "mainwin/page_commands.h"

#include "color/dark_page.h"
#include "mainwin/color_history.h"
#include "mainwin/page_model.h"

#include <QActionGroup>
#include <QMenu>
#include <QUndoCommand>

namespace {

// The page is added before the step is taken, and the step lives in the
// new page's own history: undoing it removes the page, and that history
// with it, so it is never redone.
class AddDarkPageStep : public QUndoCommand {
public:
    AddDarkPageStep(PageModel& page, int index)
        : QUndoCommand(QStringLiteral("Add Dark Page")), m_page(page), m_index(index)
    {}

    void undo() override { m_page.removePage(m_index); }
    void redo() override {}

private:
    PageModel& m_page;
    int m_index;
};

} // namespace

PageCommands::PageCommands(PageModel& page, ColorHistory& history, QMenu* mnuView, QMenu* mnuEdit)
    : QObject(mnuEdit), m_page(page), m_history(history)
{
    m_pageMenu = mnuView->addMenu(QStringLiteral("&Page"));
    m_pageMenu->setObjectName(QStringLiteral("mnuPage"));
    m_pageMenu->setWindowTitle(QStringLiteral("Page"));
    auto* pages = new QActionGroup(m_pageMenu);
    m_light = pages->addAction(QStringLiteral("&Light"));
    m_light->setObjectName(QStringLiteral("mnuLightPage"));
    m_dark = pages->addAction(QStringLiteral("&Dark"));
    m_dark->setObjectName(QStringLiteral("mnuDarkPage"));
    for (QAction* item : {m_light, m_dark}) {
        item->setCheckable(true);
        m_pageMenu->addAction(item);
    }
    connect(m_light, &QAction::triggered, this, [this] { m_page.showPage(0); });
    connect(m_dark, &QAction::triggered, this, [this] { m_page.showPage(1); });

    mnuEdit->addSeparator();
    m_addDark = mnuEdit->addAction(QStringLiteral("Add &Dark Page"), this, &PageCommands::addDarkPage);
    m_addDark->setObjectName(QStringLiteral("mnuAddDarkPage"));

    for (auto changed : {&PageModel::pageAdded, &PageModel::pageRemoved})
        connect(&page, changed, this, &PageCommands::showPages);
    connect(&page, &PageModel::pagesReplaced, this, &PageCommands::showPages);
    connect(&page, &PageModel::pageShown, this, &PageCommands::showPages);
    showPages();
}

void PageCommands::addDarkPage()
{
    if (m_page.pageCount() != 1)
        return;
    const int index = m_page.addPage(darkPageFrom(m_page.page()));
    m_page.showPage(index);
    m_history.stackOf(index).push(new AddDarkPageStep(m_page, index));
}

void PageCommands::showPages()
{
    const bool twoPages = m_page.pageCount() > 1;
    m_pageMenu->menuAction()->setVisible(twoPages);
    m_addDark->setVisible(!twoPages);
    m_light->setChecked(m_page.shownPage() == 0);
    m_dark->setChecked(m_page.shownPage() == 1);
}
