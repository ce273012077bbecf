// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "platform/flat_button.h"

#include "platform/focus_frame.h"

#include <QKeyEvent>

namespace platform {

FlatButton::FlatButton(QWidget* parent) : QToolButton(parent)
{
    setAutoRaise(true);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

QSize FlatButton::sizeHint() const
{
    constexpr int kPadding = 4;
    // The width is the text's advance plus 4 pixels: a text 60 pixels wide gives 64. The height is
    // QToolButton's own, so the button lines up with its neighbours.
    return {fontMetrics().horizontalAdvance(text()) + kPadding, QToolButton::sizeHint().height()};
}

QSize FlatButton::minimumSizeHint() const
{
    // A minimum equal to the hint keeps layouts from squeezing the text.
    return sizeHint();
}

void FlatButton::keyPressEvent(QKeyEvent* event)
{
    // Only unmodified Return or Enter is handled. animateClick shows the press and then clicks, as
    // Space does; every other key goes to the base class.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        event->modifiers() == Qt::NoModifier) {
        animateClick();
        return;
    }
    QToolButton::keyPressEvent(event);
}

void FlatButton::paintEvent(QPaintEvent* event)
{
    QToolButton::paintEvent(event);
    // The frame is drawn after the base painting so it lies on top.
    paintFocusFrame(*this);
}

} // namespace platform
