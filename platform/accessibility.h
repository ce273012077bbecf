// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// What assistive technology (a screen reader, over the desktop's
// accessibility bus) is told about a widget beyond what Qt works out itself:
// another role, a name that is only announced when it really changes, or
// nothing at all for a widget that is pure decoration.

#include <QAccessible>

class QWidget;

namespace platform {

// Shows a plain widget (one Qt would report as a mere filler) to assistive
// technology in this role, e.g. a colour swatch as a picture. Call before
// the widget is first shown.
void setAccessibleRole(QWidget* widget, QAccessible::Role role);

// Keeps the widget and all it holds off the accessibility tree: it is
// reported as an empty, invisible filler, which screen readers skip.
// Call before the widget is first shown.
void markAsDecoration(QWidget* widget);

// Sets the accessible name unless it is already so; Qt tells the bus of
// every setting (NameChanged), and a screen reader may read each one out.
void setAccessibleNameKept(QWidget* widget, const QString& name);

} // namespace platform
