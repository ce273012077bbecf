// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "platform/merge_line.h"

#include "platform/twips.h"

#include <QPainter>

namespace platform {

MergeLine::MergeLine(QWidget* parent, QLineF twipsLine, int widthPixels, QColor color)
    : QWidget(parent), m_line(twipsLine), m_width(widthPixels), m_color(color)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // It covers the parent's area as it is now. raise puts it above the siblings that already
    // exist.
    setGeometry(parent->rect());
    raise();
}

void MergeLine::setX1(double x)
{
    setLine(QLineF(x, m_line.y1(), m_line.x2(), m_line.y2()));
}

void MergeLine::setX2(double x)
{
    setLine(QLineF(m_line.x1(), m_line.y1(), x, m_line.y2()));
}

void MergeLine::setLine(QLineF twipsLine)
{
    if (twipsLine == m_line)
        return;
    // Repaint only where the line was and where it is now.
    const QRect before = pixelBounds();
    m_line = twipsLine;
    // A hidden line only records its new ends; the next paint draws them.
    if (isVisible())
        update(before | pixelBounds());
}

QRect MergeLine::pixelBounds() const
{
    // Twips are divided by kTwipsPerPixel. The margin is half the pen width plus 2: a 3-pixel pen
    // gives 1+2 = 3 pixels around the box through both ends.
    const QPointF p1 = m_line.p1() / kTwipsPerPixel;
    const QPointF p2 = m_line.p2() / kTwipsPerPixel;
    const int margin = m_width / 2 + 2;
    return QRectF(p1, p2).normalized().toAlignedRect().adjusted(-margin, -margin, margin, margin);
}

void MergeLine::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // This composition mode ORs the pen's colour with each pixel beneath.
    painter.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
    // A flat cap ends the stroke exactly at the two end points, without extending past them.
    painter.setPen(QPen(m_color, m_width, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QLineF(m_line.p1() / kTwipsPerPixel, m_line.p2() / kTwipsPerPixel));
}

} // namespace platform
