// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// A short message shown in a tooltip-like balloon just below a control for
// a few seconds. Unlike QToolTip, it stays up when keys are pressed or
// released, so a message that answers a keyboard shortcut is still there
// once the keys are let go. It takes no focus and no input.

class QString;
class QWidget;

namespace platform {

// How long a balloon stays, in milliseconds.
inline constexpr int kBalloonMsecs = 5000;

// Shows the message under the anchor, in place of the anchor's previous
// balloon if that still shows. The balloon is a label named "balloon", a
// child of the anchor.
void showBalloon(QWidget* anchor, const QString& message);

// The message the anchor's balloon shows now; empty when none shows.
QString shownBalloonText(const QWidget* anchor);

} // namespace platform
