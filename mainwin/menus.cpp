// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "mainwin/menus.h"

#include "dialogs/about_window.h"
#include "dialogs/help_window.h"
#include "identity/identity.h"
#include "platform/open_link.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

namespace {

struct MenuTitle {
    const char* name;
    const char* title;
};

// Edit and View carry mnemonics; File and Others keep the captions the
// program has always shown.
constexpr std::array<MenuTitle, 4> kMenuTitles = {{
    {"mnuFile", "File"},
    {"mnuEdit", "&Edit"},
    {"mnuView", "&View"},
    {"mnuOthers", "Others"},
}};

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
    QMenu* mnuFile = menu(Bar::File);
    addItem(mnuFile, "mnuExit", QStringLiteral("Exit"), this, [this] { m_window.close(); });

    QMenu* mnuOthers = menu(Bar::Others);
    addItem(mnuOthers, "mnuGoMalvoy_com", QStringLiteral("Страничка производителя"), this, [] {
        platform::OpenLink(QString::fromUtf8(tinctor::identity::kHomePage) + QStringLiteral("/"));
    });
    addItem(mnuOthers, "mnuHelp", QStringLiteral("Help"), this, &Menus::mnuHelp_Click);
    addItem(mnuOthers, "mnuWork", QStringLiteral("Заработать денег"), this, [] {
        platform::OpenLink(QString::fromUtf8(tinctor::identity::kHomePage) +
                           QStringLiteral("/zuravodezeva.html"));
    });
    addItem(mnuOthers, "mnuAbout", QStringLiteral("About"), this, &Menus::mnuAbout_Click);
}

QMenu* Menus::menu(Bar which)
{
    const auto index = static_cast<std::size_t>(which);
    if (m_menus[index])
        return m_menus[index];
    QAction* before = nullptr;
    for (std::size_t later = index + 1; later < m_menus.size() && !before; ++later) {
        if (m_menus[later])
            before = m_menus[later]->menuAction();
    }
    const QString title = QString::fromUtf8(kMenuTitles[index].title);
    auto* created = new QMenu(title, m_window.menuBar());
    created->setObjectName(QLatin1String(kMenuTitles[index].name));
    // The open menu's window carries its caption, so that a test driving
    // the real program can tell which menu it has open.
    created->setWindowTitle(QString(title).remove(QLatin1Char('&')));
    m_window.menuBar()->insertMenu(before, created);
    m_menus[index] = created;
    return created;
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
