// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "platform/text_box.h"

#include <QKeyEvent>

namespace platform {

TextBox::TextBox(QWidget* parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, &TextBox::Change);
}

void TextBox::keyPressEvent(QKeyEvent* event)
{
    // X11 gives the Delete key the text DEL, yet it types no character:
    // like the arrows, it edits the box and never meets the filter.
    const QString typed = event->key() == Qt::Key_Delete ? QString() : event->text();
    if (!m_keyFilter || typed.isEmpty()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    QString admitted;
    for (QChar c : typed) {
        if (const char16_t kept = m_keyFilter(c.unicode()))
            admitted += QChar(kept);
    }
    if (admitted.isEmpty()) {
        event->accept();
        return;
    }
    if (admitted == typed) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    QKeyEvent filtered(event->type(), event->key(), event->modifiers(), admitted, event->isAutoRepeat(),
                       static_cast<ushort>(admitted.size()));
    QLineEdit::keyPressEvent(&filtered);
}

} // namespace platform
