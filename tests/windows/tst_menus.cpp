// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
// The menu bar, the links it opens, and the closing rule that ends the
// program with every other window closed.

#include "mainwin/main_window.h"
#include "mainwin/menus.h"
#include "recorded_links.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace {

// Looks the action up by object name anywhere under the window and stops the whole run with qFatal
// when there is none, so a renamed item fails at once instead of being dereferenced as null later.
QAction* item(const QWidget& window, const char* name)
{
    auto* action = window.findChild<QAction*>(QLatin1String(name));
    if (!action)
        qFatal("no menu item %s", name);
    return action;
}

// Only visible top-level widgets count, so a window that was closed but still exists is left out
// of the result.
QWidgetList openWindows(const char* name)
{
    QWidgetList found;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String(name) && w->isVisible())
            found << w;
    }
    return found;
}

// Turns a menu's actions into their captions so a whole menu can be compared in one QCOMPARE; a
// separator's empty text shows up as an empty entry.
QStringList texts(const QList<QAction*>& actions)
{
    QStringList result;
    for (const QAction* a : actions)
        result << a->text();
    return result;
}

} // namespace

class TestMenus : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void menuBarCaptionsInOrder();
    void laterMenusTakeTheirPlace();
    void makerPagesOpenInBrowser_data();
    void makerPagesOpenInBrowser();
    void helpTwiceLeavesOneWindow();
    void closingMainWindowEndsProgram_data();
    void closingMainWindowEndsProgram();
};

void TestMenus::menuBarCaptionsInOrder()
{
    Form1 w;
    // The bar's actions come back in bar order, and the indexes below rely on it: 0 is File, 2 is
    // View and 3 is Others.
    const QList<QAction*> menus = w.menuBar()->actions();
    QCOMPARE(texts(menus), QStringList({QStringLiteral("File"), QStringLiteral("&Edit"),
                                        QStringLiteral("&View"), QStringLiteral("Others")}));
    const QList<QAction*> file = menus[0]->menu()->actions();
    const QList<QAction*> others = menus[3]->menu()->actions();
    // The file commands stand above Exit, which stays last.
    QCOMPARE(texts(file), QStringList({QStringLiteral("&Open\u2026"), QStringLiteral("&Save"),
                                       QStringLiteral("Save &As\u2026"), QString(), QStringLiteral("Exit")}));
    QCOMPARE(file[0]->shortcut(), QKeySequence(QKeySequence::Open));
    QCOMPARE(file[1]->shortcut(), QKeySequence(QKeySequence::Save));
    // Save As is checked against a literal Ctrl+Shift+S rather than a platform standard key
    // sequence.
    QCOMPARE(file[2]->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    QCOMPARE(texts(menus[2]->menu()->actions()),
             QStringList({QStringLiteral("Color &Vision"), QStringLiteral("&Page")}));
    QCOMPARE(texts(others), QStringList({QStringLiteral("Страничка производителя"), QStringLiteral("Help"),
                                         QStringLiteral("Заработать денег"), QStringLiteral("About")}));
    // The program's first items have no shortcut keys.
    for (const QAction* a : QList<QAction*>{file.last()} + others)
        QVERIFY2(a->shortcut().isEmpty(), qPrintable(a->text()));
}

// Whichever is asked for first, Edit and View stand between File and Others.
void TestMenus::laterMenusTakeTheirPlace()
{
    Form1 w;
    // Edit and View are asked for in the opposite order to the bar's layout, and View is asked for
    // a second time, which must return the same QMenu and not add another.
    QMenu* view = w.findChild<Menus*>()->menu(Menus::Bar::View);
    QMenu* edit = w.findChild<Menus*>()->menu(Menus::Bar::Edit);
    QCOMPARE(w.findChild<Menus*>()->menu(Menus::Bar::View), view);
    QCOMPARE(texts(w.menuBar()->actions()), QStringList({QStringLiteral("File"), QStringLiteral("&Edit"),
                                                         QStringLiteral("&View"), QStringLiteral("Others")}));
    // The bar's second entry must be the very QMenu handed out for Edit, not just one with the
    // same caption.
    QCOMPARE(w.menuBar()->actions()[1]->menu(), edit);
}

void TestMenus::makerPagesOpenInBrowser_data()
{
    // Each row names a menu item by object name and the one address it must open.
    QTest::addColumn<QByteArray>("item");
    QTest::addColumn<QString>("address");
    QTest::newRow("home page with slash")
        << QByteArray("mnuGoMalvoy_com") << QStringLiteral("https://www.malvoy.example/");
    QTest::newRow("work page") << QByteArray("mnuWork")
                               << QStringLiteral("https://www.malvoy.example/zuravodezeva.html");
}

void TestMenus::makerPagesOpenInBrowser()
{
    QFETCH(QByteArray, item);
    QFETCH(QString, address);
    // After the trigger, links.opened must hold exactly the row's address and nothing else.
    const RecordedLinks links;
    Form1 w;
    ::item(w, item.constData())->trigger();
    QCOMPARE(links.opened, QStringList{address});
    // Opening the page must leave the main window enabled.
    QVERIFY(w.isEnabled());
}

void TestMenus::helpTwiceLeavesOneWindow()
{
    Form1 w;
    w.show();
    item(w, "mnuHelp")->trigger();
    const QWidgetList first = openWindows("Help");
    QCOMPARE(first.size(), 1);
    // A second trigger must reuse the first Help window: the list of visible Help windows must
    // compare equal to the first list, pointer for pointer.
    item(w, "mnuHelp")->trigger();
    QCOMPARE(openWindows("Help"), first);
    first[0]->close();
    // QTRY_VERIFY keeps the event loop running until the closed window no longer shows.
    QTRY_VERIFY(openWindows("Help").isEmpty());
}

void TestMenus::closingMainWindowEndsProgram_data()
{
    QTest::addColumn<QByteArray>("how");
    QTest::newRow("exit item") << QByteArray("exit item");
    QTest::newRow("close box") << QByteArray("close box");
    // The desktop session ending: Qt quits the application, which closes
    // the top-level windows in an order of its own.
    QTest::newRow("session end") << QByteArray("quit");
}

void TestMenus::closingMainWindowEndsProgram()
{
    QFETCH(QByteArray, how);
    Form1 w;
    w.show();
    item(w, "mnuAbout")->trigger();
    item(w, "mnuHelp")->trigger();
    // QPointer clears itself when its widget is deleted, so the checks at the end wait for About
    // and Help to be destroyed, not just hidden.
    const QPointer<QWidget> about = openWindows("frmAbout").value(0);
    const QPointer<QWidget> help = openWindows("Help").value(0);
    QVERIFY(about && help);

    // The closing step is queued with a zero delay so it runs only once exec() below has started
    // the event loop; the program quitting is what makes exec() return.
    QTimer::singleShot(0, &w, [&] {
        if (how == "exit item")
            item(w, "mnuExit")->trigger();
        else if (how == "close box")
            w.close();
        else
            QCoreApplication::postEvent(QCoreApplication::instance(), new QEvent(QEvent::Quit));
    });
    // If nothing ends the loop within ten seconds, exec() returns 99 and the comparison with 0
    // fails instead of the test hanging.
    QTimer::singleShot(10000, &w, [] { QCoreApplication::exit(99); });
    QCOMPARE(QCoreApplication::exec(), 0);

    QVERIFY(!w.isVisible());
    QTRY_VERIFY(!about);
    QTRY_VERIFY(!help);
}

QTEST_MAIN(TestMenus)
#include "tst_menus.moc"
