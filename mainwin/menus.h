#pragma once

// The main window's menu bar, the About and Help windows it shows (at most
// one of each, without an owner), and the closing rule that ends the
// program whenever the main window closes.

#include <QObject>
#include <QPointer>

class QAction;
class QMainWindow;
class frmAbout;
class Help;

class Menus : public QObject {
    Q_OBJECT

public:
    // Builds the menu bar of the main window.
    explicit Menus(QMainWindow& window);

    // Runs once, as the main window closes for any cause: closes every
    // other window of the program and ends it.
    void QueryUnload();

private:
    void mnuHelp_Click();
    void mnuAbout_Click();

    QMainWindow& m_window;
    QPointer<frmAbout> m_about;
    QPointer<Help> m_help;
    bool m_unloading = false;
};
