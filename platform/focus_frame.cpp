// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "platform/focus_frame.h"

#include <QPainter>
#include <QWidget>

namespace platform {

void paintFocusFrame(QWidget& widget)
{
    if (!widget.hasFocus())
        return;
    constexpr int kWidth = 2;
    QPainter painter(&widget);
    painter.setPen(QPen(widget.palette().color(QPalette::Highlight), kWidth));
    painter.setBrush(Qt::NoBrush);
    // The rectangle is inset by half the pen width on every side, so the two-pixel stroke stays
    // inside the widget. A 100×20 widget is stroked around (1,1)–(99,19).
    painter.drawRect(
        QRectF(widget.rect()).adjusted(kWidth / 2.0, kWidth / 2.0, -kWidth / 2.0, -kWidth / 2.0));
}

} // namespace platform
