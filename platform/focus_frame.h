// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// A plain, clearly visible mark of the keyboard focus, for controls whose
// style marks it too faintly to find at a glance (a slider's handle, a flat
// button): a two-pixel frame in the palette's highlight colour, drawn over
// the control's own painting.

class QWidget;

namespace platform {

// Call at the end of the widget's paintEvent; draws nothing unless the
// widget has the focus.
void paintFocusFrame(QWidget& widget);

} // namespace platform
