// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// A straight line drawn over its siblings in merge-pen mode: every pixel it
// covers becomes the line's colour OR'ed with the pixel beneath. Over a
// background in the line's own colour it cannot be seen; over dark letters
// it shows. It covers its parent and lets mouse events through.
// Ends are in twips; only the parent's area is drawn.

#include <QColor>
#include <QLineF>
#include <QWidget>

namespace platform {

class MergeLine : public QWidget {
    Q_OBJECT

public:
    // A line of the given width in pixels, from (x1, y1) to (x2, y2) twips.
    MergeLine(QWidget* parent, QLineF twipsLine, int widthPixels, QColor color);

    double X1() const { return m_line.x1(); }
    double X2() const { return m_line.x2(); }
    void setX1(double x);
    void setX2(double x);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void setLine(QLineF twipsLine);
    QRect pixelBounds() const;

    QLineF m_line;
    int m_width;
    QColor m_color;
};

} // namespace platform
