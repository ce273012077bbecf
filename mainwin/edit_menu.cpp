// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "mainwin/edit_menu.h"

#include "color/css_color.h"
#include "color/page_css.h"
#include "mainwin/color_history.h"
#include "mainwin/page_model.h"
#include "mainwin/slot_commands.h"
#include "words/window_words.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>

EditMenu::EditMenu(SlotCommands& commands, const PageModel& page, ColorHistory& history, QMenu* mnuEdit)
    : QObject(mnuEdit), m_commands(commands), m_page(page)
{
    QAction* undo = history.group().createUndoAction(mnuEdit, QStringLiteral("&Undo"));
    undo->setObjectName(QStringLiteral("mnuUndo"));
    undo->setShortcuts(QKeySequence::Undo);
    QAction* redo = history.group().createRedoAction(mnuEdit, QStringLiteral("&Redo"));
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
}

void EditMenu::copyColor()
{
    const tinctor::Color color = m_page.slotColor(m_commands.commandSlot());
    QGuiApplication::clipboard()->setText(QString::fromStdString(words::hashCode(color)));
}

void EditMenu::copyCss()
{
    const std::string sheet = tinctor::pageStyleSheet(m_page.page());
    QGuiApplication::clipboard()->setText(QString::fromStdString(sheet));
}

void EditMenu::pasteColor()
{
    const int slot = m_commands.commandSlot();
    const QString text = QGuiApplication::clipboard()->text();
    if (text.isEmpty()) {
        m_commands.showSlotMessage(slot, QStringLiteral("Nothing to paste: the clipboard holds no text."));
        return;
    }
    const tinctor::CssColorParse read = tinctor::parseCssColor(text.toStdString());
    if (!read.color) {
        m_commands.showSlotMessage(slot, QString::fromStdString(read.message));
        return;
    }
    m_commands.applySlotColor(slot, *read.color);
}
