// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// Counts the paint events of every widget and the pixels they cover, so a
// benchmark can tell how far a change spreads over the window: a slider
// move should repaint its slider, its value box, its swatches and the
// preview, not the whole window. Pixels are summed over widgets, so a
// parent and its child painting the same spot count twice, as they cost.

#include <QEvent>
#include <QObject>
#include <QPaintEvent>
#include <QRegion>

class PaintMeter : public QObject {
public:
    explicit PaintMeter(QObject* watched) { watched->installEventFilter(this); }

    long paints = 0;
    long pixels = 0;

    void reset()
    {
        paints = 0;
        pixels = 0;
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
            for (const QRect& rect : static_cast<QPaintEvent*>(event)->region())
                pixels += static_cast<long>(rect.width()) * rect.height();
        }
        return QObject::eventFilter(object, event);
    }
};
