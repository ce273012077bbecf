// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "mainwin/edit_menu.h"

#include "editor/css_color.h"
#include "editor/page_css.h"
#include "mainwin/color_history.h"
#include "mainwin/main_window.h"
#include "mainwin/menus.h"
#include "mainwin/slot_panel.h"
#include "platform/text_box.h"
#include "platform/undo_keys.h"
#include "words/window_words.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>

using tinctor::Component;

EditMenu::EditMenu(Form1& window, ColorHistory& history) : QObject(&window), m_window(window)
{
    QMenu* mnuEdit = window.menus().menu(Menus::Bar::Edit);
    QAction* undo = history.stack().createUndoAction(mnuEdit, QStringLiteral("&Undo"));
    undo->setObjectName(QStringLiteral("mnuUndo"));
    undo->setShortcuts(QKeySequence::Undo);
    QAction* redo = history.stack().createRedoAction(mnuEdit, QStringLiteral("&Redo"));
    redo->setObjectName(QStringLiteral("mnuRedo"));
    redo->setShortcuts(QKeySequence::Redo);
    mnuEdit->addActions({undo, redo});
    mnuEdit->addSeparator();

    QAction* copyColor = mnuEdit->addAction(QStringLiteral("&Copy Color"), this, &EditMenu::copyColor);
    copyColor->setObjectName(QStringLiteral("mnuCopyColor"));
    QAction* copyCss = mnuEdit->addAction(QStringLiteral("Copy CSS"), this, &EditMenu::copyCss);
    copyCss->setObjectName(QStringLiteral("mnuCopyCss"));
    copyCss->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    QAction* paste = mnuEdit->addAction(QStringLiteral("&Paste Color"), this, &EditMenu::pasteColor);
    paste->setObjectName(QStringLiteral("mnuPasteColor"));
    paste->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));

    // The code and value boxes would take the undo keys for their own text.
    for (int slot = tinctor::kFirstSlot; slot <= tinctor::kLastSlot; ++slot) {
        platform::leaveUndoKeysToWindow(window.codeBox(slot));
        for (Component c : {Component::R, Component::G, Component::B})
            platform::leaveUndoKeysToWindow(window.panel(slot)->valueBox(c));
    }
}

void EditMenu::copyColor()
{
    const tinctor::Color color = m_window.slotColor(m_window.commandSlot());
    QGuiApplication::clipboard()->setText(words::hashCode(color));
}

void EditMenu::copyCss()
{
    const std::string sheet = tinctor::pageStyleSheet(m_window.editor().page());
    QGuiApplication::clipboard()->setText(QString::fromStdString(sheet));
}

void EditMenu::pasteColor()
{
    const int slot = m_window.commandSlot();
    const QString text = QGuiApplication::clipboard()->text();
    if (text.isEmpty()) {
        m_window.showSlotMessage(slot, QStringLiteral("Nothing to paste: the clipboard holds no text."));
        return;
    }
    const tinctor::CssColorParse read = tinctor::parseCssColor(text.toStdString());
    if (!read.color) {
        m_window.showSlotMessage(slot, QString::fromStdString(read.message));
        return;
    }
    m_window.applySlotColor(slot, *read.color);
}
