// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "platform/drag_source.h"

#include <QApplication>
#include <QDrag>
#include <QMouseEvent>
#include <QWidget>

#include <optional>

namespace platform {

namespace {

// An event filter parented to the widget, so it is deleted with the widget. It tracks a left press
// and turns a long enough move into a drag.
class DragSource : public QObject {
public:
    DragSource(QWidget* widget, std::function<QMimeData*()> data)
        : QObject(widget), m_widget(widget), m_data(std::move(data))
    {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // Only a left press arms a drag; the point is kept in widget coordinates.
            if (mouse->button() == Qt::LeftButton)
                m_pressedAt = mouse->position().toPoint();
        } else if (event->type() == QEvent::MouseButtonRelease) {
            // Any release disarms, so a later move with no button held starts nothing.
            m_pressedAt.reset();
        } else if (event->type() == QEvent::MouseMove && m_pressedAt) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // The distance is the Manhattan length: a press at (10,10) and a move to (13,12) gives
            // 3+2 = 5, which is compared with the desktop's drag distance.
            if ((mouse->position().toPoint() - *m_pressedAt).manhattanLength() >=
                QApplication::startDragDistance())
                start();
        }
        // The filter never consumes an event, so the widget still sees its own presses and moves.
        return QObject::eventFilter(watched, event);
    }

private:
    void start()
    {
        // Qt deletes the drag once it is over.
        auto* drag = new QDrag(m_widget);
        drag->setMimeData(m_data());
        drag->setPixmap(m_widget->grab());
        // Using the press point as the hot spot keeps the widget's picture under the pointer
        // exactly where it was grabbed.
        drag->setHotSpot(*m_pressedAt);
        // The drag takes the button's release: the next drag needs a new
        // press.
        m_pressedAt.reset();
        // exec runs its own event loop and returns only when the drag ends.
        drag->exec(Qt::CopyAction);
    }

    QWidget* m_widget;
    std::function<QMimeData*()> m_data;
    std::optional<QPoint> m_pressedAt;
};

} // namespace

void dragFrom(QWidget* widget, std::function<QMimeData*()> data)
{
    widget->installEventFilter(new DragSource(widget, std::move(data)));
}

} // namespace platform
