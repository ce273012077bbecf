// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// Watches the scroll bars of a window's scroll areas come and go. An area
// that cannot decide whether it needs its bars shows and hides them again
// on every pass of the event loop, for ever, and a pass may never end; past
// a limit the watcher switches that area's bars off, so that a test that
// meets the swing fails instead of spinning.

#include <QAbstractScrollArea>
#include <QEvent>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QScrollBar>
#include <QStringList>

class ScrollBarSwing : public QObject {
public:
    explicit ScrollBarSwing(QWidget& window, int limit = 40) : m_limit(limit)
    {
        for (QAbstractScrollArea* area : window.findChildren<QAbstractScrollArea*>()) {
            for (QScrollBar* bar : {area->verticalScrollBar(), area->horizontalScrollBar()}) {
                m_areas.insert(bar, area);
                bar->installEventFilter(this);
            }
        }
    }

    // How often any bar appeared or disappeared since the watch began.
    int changes() const { return m_changes; }
    // The areas whose bars were switched off for swinging.
    const QStringList& stopped() const { return m_stopped; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show && event->type() != QEvent::Hide)
            return false;
        ++m_changes;
        QPointer<QAbstractScrollArea>& area = m_areas[watched];
        if (m_changes > m_limit && area && !m_stopped.contains(area->objectName())) {
            m_stopped << area->objectName();
            area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        }
        return false;
    }

private:
    int m_limit;
    int m_changes = 0;
    QHash<QObject*, QPointer<QAbstractScrollArea>> m_areas;
    QStringList m_stopped;
};
