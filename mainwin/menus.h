// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// The main window's menu bar, the About and Help windows it shows (at most
// one of each, without an owner), and the closing rule that ends the
// program whenever the main window closes.

#include <QObject>
#include <QPointer>

#include <array>

class QAction;
class QMainWindow;
class frmAbout;
class Help;

class QMenu;

class Menus : public QObject {
    Q_OBJECT

public:
    // The menu bar's menus, in the order they stand on it.
    enum class Bar { File, Edit, View, Others };

    // Builds the menu bar of the main window.
    explicit Menus(QMainWindow& window);

    // The menu, made at its place in the bar the first time it is asked
    // for, so that no menu stands there empty.
    QMenu* menu(Bar which);

    // Runs once, as the main window closes for any cause: closes every
    // other window of the program and ends it.
    void QueryUnload();

private:
    void mnuHelp_Click();
    void mnuAbout_Click();

    QMainWindow& m_window;
    std::array<QPointer<QMenu>, 4> m_menus;
    QPointer<frmAbout> m_about;
    QPointer<Help> m_help;
    bool m_unloading = false;
};
