// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// The Edit menu: undo and redo of colours, copying a slot's colour or the
// page's three colours as CSS, and pasting a colour written as CSS. Each
// command acts on the window's command slot at the moment it is given. The
// undo keys work wherever the focus is, the code and value boxes included;
// only the two sample boxes keep them for their own text.

#include <QObject>

class ColorHistory;
class Form1;

class EditMenu : public QObject {
    Q_OBJECT

public:
    EditMenu(Form1& window, ColorHistory& history);

private:
    void copyColor();
    void copyCss();
    void pasteColor();

    Form1& m_window;
};
