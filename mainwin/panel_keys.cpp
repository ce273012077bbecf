// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "mainwin/panel_keys.h"

#include "platform/tab_strip.h"

#include <QShortcut>

PanelKeys::PanelKeys(QWidget& window, platform::TabStrip& tabs) : QObject(&window), m_tabs(tabs)
{
    for (int index = 0; index < tabs.count(); ++index) {
        auto* key = new QShortcut(QKeySequence(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_1 + index)), &window);
        connect(key, &QShortcut::activated, this, [this, index] { m_tabs.setCurrentIndex(index); });
    }
    connect(new QShortcut(QKeySequence::NextChild, &window), &QShortcut::activated, this,
            [this] { step(1); });
    connect(new QShortcut(QKeySequence::PreviousChild, &window), &QShortcut::activated, this,
            [this] { step(-1); });
}

void PanelKeys::step(int by)
{
    const int count = m_tabs.count();
    m_tabs.setCurrentIndex((m_tabs.currentIndex() + by + count) % count);
}
