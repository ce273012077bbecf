// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "platform/undo_keys.h"

#include <QKeyEvent>
#include <QWidget>

namespace platform {

namespace {

class UndoKeysToWindow : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const auto type = event->type();
        if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!key->matches(QKeySequence::Undo) && !key->matches(QKeySequence::Redo))
            return false;
        // Unclaimed, the override lets the window's shortcut fire. A key
        // press gets here only when no enabled shortcut took the key: it is
        // swallowed, so the box never undoes its own text.
        if (type == QEvent::ShortcutOverride)
            event->ignore();
        else
            event->accept();
        return true;
    }
};

} // namespace

void leaveUndoKeysToWindow(QWidget* box)
{
    box->installEventFilter(new UndoKeysToWindow(box));
}

} // namespace platform
