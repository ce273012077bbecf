#include "mainwin/menus.h"

#include "dialogs/about_window.h"
#include "dialogs/help_window.h"
#include "platform/app_info.h"
#include "platform/open_link.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

namespace {

QMenu* addMenu(QMenuBar* bar, const char* name, const QString& title)
{
    QMenu* menu = bar->addMenu(title);
    menu->setObjectName(QLatin1String(name));
    return menu;
}

template<typename Context, typename Handler>
QAction* addItem(QMenu* menu, const char* name, const QString& caption, Context* context, Handler handler)
{
    QAction* item = menu->addAction(caption);
    item->setObjectName(QLatin1String(name));
    QObject::connect(item, &QAction::triggered, context, handler);
    return item;
}

// Shows a window that may already be open: an open one comes to the front.
template<typename Window> void showOnce(QPointer<Window>& window, const QIcon& icon)
{
    if (!window)
        window = new Window(icon);
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

Menus::Menus(QMainWindow& window) : QObject(&window), m_window(window)
{
    QMenuBar* bar = window.menuBar();
    QMenu* mnuFile = addMenu(bar, "mnuFile", QStringLiteral("File"));
    addItem(mnuFile, "mnuExit", QStringLiteral("Exit"), this, [this] { m_window.close(); });

    QMenu* mnuOthers = addMenu(bar, "mnuOthers", QStringLiteral("Others"));
    addItem(mnuOthers, "mnuGoMalvoy_com", QStringLiteral("Страничка производителя"), this,
            [] { platform::OpenLink(platform::app::homePage() + QStringLiteral("/")); });
    addItem(mnuOthers, "mnuHelp", QStringLiteral("Help"), this, &Menus::mnuHelp_Click);
    addItem(mnuOthers, "mnuWork", QStringLiteral("Заработать денег"), this,
            [] { platform::OpenLink(platform::app::homePage() + QStringLiteral("/zuravodezeva.html")); });
    addItem(mnuOthers, "mnuAbout", QStringLiteral("About"), this, &Menus::mnuAbout_Click);
}

void Menus::mnuHelp_Click()
{
    showOnce(m_help, m_window.windowIcon());
}

void Menus::mnuAbout_Click()
{
    showOnce(m_about, m_window.windowIcon());
}

void Menus::QueryUnload()
{
    if (m_unloading)
        return;
    m_unloading = true;
    const QString mainCaption = m_window.windowTitle();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowTitle() != mainCaption)
            window->close();
    }
    QCoreApplication::exit(0);
}
