// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// Keeps a top-level window out of the desktop's taskbar, as a secondary
// window with no owner should be. Qt has no flag for that which leaves the
// window's type alone, but on X11 it keeps the states already set on a
// window when it maps it, so the skip-taskbar state is set just before.
// Wayland has no such state: there, and on any other platform, this does
// nothing.

class QWidget;

namespace platform {

// Call before each first show of the window: it creates the native window.
void keepOutOfTaskbar(QWidget* window);

} // namespace platform
