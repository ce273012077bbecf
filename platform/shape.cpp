// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "platform/shape.h"

#include "platform/accessibility.h"

#include <QPainter>

namespace platform {

Shape::Shape(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A swatch is a picture of its colour; its name says which colour.
    setAccessibleRole(this, QAccessible::Graphic);
}

void Shape::setBackColor(const QColor& color)
{
    if (color == m_backColor)
        return;
    m_backColor = color;
    update();
}

void Shape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_backColor);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace platform
