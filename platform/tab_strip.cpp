// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "platform/tab_strip.h"

namespace platform {

TabStrip::TabStrip(QWidget* parent) : QTabWidget(parent)
{
    // Tabs are added before the user can reach them; only the user selects
    // a tab after that, so every change of the current tab is a click.
    connect(this, &QTabWidget::currentChanged, this, [this] {
        if (m_ready)
            Q_EMIT Click(selectedIndex());
    });
}

void TabStrip::addTab(const QString& caption, const QString& toolTip)
{
    m_ready = false;
    const int index = QTabWidget::addTab(new QWidget, caption);
    setTabToolTip(index, toolTip);
    m_ready = true;
}

} // namespace platform
