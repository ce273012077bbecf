// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// "Pick from Screen" on the Edit menu: gives the slot the command was
// given for the colour of a pixel anywhere on the screen, Tinctor's own
// windows included. In a Wayland session the desktop's portal picks (a
// screen grab there, even through Xwayland, comes back black); elsewhere
// the X11 pick mode does. The slot is taken when the command is given and
// kept while the pick waits. A cancelled or failed pick changes nothing
// and says why at the slot's code box.
//
// Nothing of either way is made before the first pick.

#include <QColor>
#include <QObject>
#include <QPointer>

#include <memory>

class QMenu;
class QWidget;
class SlotCommands;

namespace platform {
class PortalColorPicker;
class ScreenPicker;
} // namespace platform

class ScreenPickCommand : public QObject {
    Q_OBJECT

public:
    // Adds the item to the Edit menu; `window` is the window the pick
    // belongs to, which takes the keyboard back after it.
    ScreenPickCommand(SlotCommands& commands, QWidget& window, QMenu* mnuEdit);
    ~ScreenPickCommand() override;

    // Whether picks go through the desktop's portal, decided afresh from
    // the environment for every pick.
    static bool usePortal();

    void start();

private:
    void startPickMode(int slot);
    void startPortal(int slot);
    SlotCommands& m_commands;
    QWidget& m_window;
    QPointer<platform::ScreenPicker> m_pickMode;
    // The latest request; a new one withdraws it, should the portal never
    // have answered.
    std::unique_ptr<platform::PortalColorPicker> m_portal;
};
