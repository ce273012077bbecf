// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// Edit > "Suggest Readable Colors…" and the contrast strip's readouts: both
// open the one Readable Colors window for a slot. This object feeds that
// window every colour the main window shows, and sends a colour chosen there
// back through the main window's one door for commands. It computes nothing
// itself.

#include "editor/color.h"

#include <QObject>
#include <QPointer>

class Form1;
class ReadableWindow;

class ReadableCommand : public QObject {
    Q_OBJECT

public:
    explicit ReadableCommand(Form1& window);

    // Opens the window for a slot, or brings the open one to the front and
    // turns it to that slot; for every reader, its box is turned on.
    void open(int slot, bool forEveryReader = false);

    // The main window shows a slot in a new colour.
    void setSlotColor(int slot, tinctor::Color color);

    // The main window shows the page as someone with a colour-vision
    // deficiency would see it; the window's answers stay for typical vision.
    void setSimulationNote(bool on);

    // The open window, if any.
    ReadableWindow* window() const;

private:
    Form1& m_window;
    QPointer<ReadableWindow> m_dialog;
    bool m_simulation = false;
    // The window's "For every reader", kept from one opening to the next
    // while the program runs.
    bool m_everyReader = false;
};
