// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// Leaves the undo and redo keys of a line edit to its window: the box does
// not undo its own text by them, so the window's Undo and Redo actions get
// the keys even while the box has the focus.

class QWidget;

namespace platform {

void leaveUndoKeysToWindow(QWidget* box);

} // namespace platform
