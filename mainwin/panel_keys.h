// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// Window-wide keys that switch the slider panels wherever the focus is:
// Ctrl+1, Ctrl+2 and Ctrl+3 choose Back, Text and Link; the desktop's
// next and previous child keys (Ctrl+Tab, Ctrl+Shift+Tab) step through
// them, wrapping at the ends. They select the tab in the tab strip, so the
// switch runs exactly as for a click on the tab.

#include <QObject>

class QWidget;

namespace platform {
class TabStrip;
}

class PanelKeys : public QObject {
    Q_OBJECT

public:
    PanelKeys(QWidget& window, platform::TabStrip& tabs);

private:
    void step(int by);

    platform::TabStrip& m_tabs;
};
