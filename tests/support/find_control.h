// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// Finds a control (or any object) of a window by its object name (the
// names the windows give their controls, e.g. "sl_R(1)"); a missing one
// ends the test run at once with its name, rather than as a null
// dereference later.

#include <QString>
#include <QWidget>

template<typename T> T* control(const QWidget& window, const QString& name)
{
    auto* found = window.findChild<T*>(name);
    if (!found)
        qFatal("no control %s", qPrintable(name));
    return found;
}

// The slot whose slider panel, Frame(1) to Frame(3), the main window shows;
// 0 for none.
inline int shownPanel(const QWidget& window)
{
    for (int slot = 1; slot <= 3; ++slot) {
        if (!control<QWidget>(window, QStringLiteral("Frame(%1)").arg(slot))->isHidden())
            return slot;
    }
    return 0;
}
