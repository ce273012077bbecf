// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// A strip of tabs over an empty page area. The panels it switches are the
// window's own, laid over the page area. Click tells of the user's choice,
// with tabs counted from 1.

#include <QTabWidget>

namespace platform {

class TabStrip : public QTabWidget {
    Q_OBJECT

public:
    explicit TabStrip(QWidget* parent = nullptr);

    void addTab(const QString& caption, const QString& toolTip);

    // The selected tab, counted from 1.
    int selectedIndex() const { return currentIndex() + 1; }

Q_SIGNALS:
    void Click(int index);

private:
    bool m_ready = false;
};

} // namespace platform
