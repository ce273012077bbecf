// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "platform/drop_target.h"

#include <QDropEvent>
#include <QWidget>

namespace platform {

namespace {

// Its filter runs before the widget's own drag handlers and answers every drag event itself.
class DropTarget : public QObject {
public:
    DropTarget(QWidget* widget, std::function<bool(const QMimeData&)> welcomes,
               std::function<void(const QMimeData&)> take)
        : QObject(widget), m_welcomes(std::move(welcomes)), m_take(std::move(take))
    {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove:
            answer(static_cast<QDropEvent*>(event));
            // Returning true keeps the widget's own dragEnter and dragMove handling from running,
            // whether or not the drag was welcomed.
            return true;
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            // The data is judged again at the moment of the drop; take runs only if it is still
            // welcome.
            if (answer(drop))
                m_take(*drop->mimeData());
            return true;
        }
        // Swallowed as well: nothing here needs undoing, and the widget's own leave handling stays
        // out.
        case QEvent::DragLeave:
            return true;
        default:
            return QObject::eventFilter(watched, event);
        }
    }

private:
    // Accepts the drag as a copy where the data is welcome, and ignores it
    // otherwise, which lets Qt offer it to the widgets around.
    bool answer(QDropEvent* event) const
    {
        // Needs data, a source that allows copying, and the caller's consent. The short-circuit
        // means welcomes is never called when mimeData() is null.
        const bool welcome = event->mimeData() && (event->possibleActions() & Qt::CopyAction) &&
                             m_welcomes(*event->mimeData());
        if (welcome) {
            event->setDropAction(Qt::CopyAction);
            event->accept();
        } else {
            event->ignore();
        }
        return welcome;
    }

    std::function<bool(const QMimeData&)> m_welcomes;
    std::function<void(const QMimeData&)> m_take;
};

} // namespace

void takeDrops(QWidget* widget, std::function<bool(const QMimeData&)> welcomes,
               std::function<void(const QMimeData&)> take)
{
    // Without this flag Qt sends the widget no drag events at all, and the filter would see
    // nothing.
    widget->setAcceptDrops(true);
    widget->installEventFilter(new DropTarget(widget, std::move(welcomes), std::move(take)));
}

} // namespace platform
