// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// Edit > "Suggest Readable Colors…" and the contrast strip's readouts: both
// open the one Readable Colors window for a slot. This object feeds that
// window every colour of the page model, and sends a colour chosen there
// back through the commands' one door. It computes nothing itself.

#include <QObject>
#include <QPointer>

class ContrastStrip;
class PageModel;
class QMenu;
class QWidget;
class ReadableWindow;
class SlotCommands;

class ReadableCommand : public QObject {
    Q_OBJECT

public:
    // Adds the item to the Edit menu and answers the strip's readouts; the
    // window opens beside `window`, which owns it.
    ReadableCommand(SlotCommands& commands, const PageModel& page, QWidget& window, QMenu* mnuEdit,
                    const ContrastStrip& strip);

    // Opens the window for a slot, or brings the open one to the front and
    // turns it to that slot; for every reader, its box is turned on.
    void open(int slot, bool forEveryReader = false);

private:
    SlotCommands& m_commands;
    const PageModel& m_page;
    QWidget& m_window;
    QPointer<ReadableWindow> m_dialog;
    // The window's "For every reader", kept from one opening to the next
    // while the program runs.
    bool m_everyReader = false;
};
