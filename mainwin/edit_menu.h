// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// The Edit menu: undo and redo of colours, copying a slot's colour or the
// page's three colours as CSS, and pasting a colour written as CSS. Each
// command acts on the window's command slot at the moment it is given and
// reads the colours off the page model.

#include <QObject>

class ColorHistory;
class PageModel;
class QMenu;
class SlotCommands;

class EditMenu : public QObject {
    Q_OBJECT

public:
    // Fills the Edit menu.
    EditMenu(SlotCommands& commands, const PageModel& page, ColorHistory& history, QMenu* mnuEdit);

private:
    void copyColor();
    void copyCss();
    void pasteColor();

    SlotCommands& m_commands;
    const PageModel& m_page;
};
