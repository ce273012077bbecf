// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// Lets a widget be dragged out with the left mouse button: past the
// desktop's drag distance a drag starts, carrying the data a caller makes
// at that moment, as a copy, with a picture of the widget under the
// pointer. It does not decide what the data says.

#include <functional>

class QMimeData;
class QWidget;

namespace platform {

// `data` makes the dragged data when a drag starts; the drag owns it.
void dragFrom(QWidget* widget, std::function<QMimeData*()> data);

} // namespace platform
