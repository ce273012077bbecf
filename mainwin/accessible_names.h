// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// The names and descriptions a screen reader gives the main window's
// controls, where a control's caption or neighbours do not say enough:
// sliders and value boxes by slot and component ("Back red", "Back red
// value"), swatches by the colour they show ("Back color FFFFFF", "Back red
// color FF0000"), the preview and its samples, and each contrast readout as a sentence.
// Swatch and readout names follow the colours; the bus hears each change.
// Nothing here is shown on screen.

#include "editor/color.h"
#include "editor/page.h"
#include "editor/slot_window.h"

#include <QString>

class QGroupBox;
class QWidget;
class SlotPanel;

namespace platform {
class Shape;
}

namespace accessible {

void namePanel(SlotPanel& panel, int slot);
void namePreview(QGroupBox& preview, QWidget& linkSample, QWidget& textSample);
void nameSlotSwatch(platform::Shape& swatch, int slot, tinctor::Color color);
void nameComponentSwatch(platform::Shape& swatch, int slot, tinctor::Component component,
                         tinctor::Color color);

// "Text on background: 21.00 to 1, passes AAA".
QString readoutName(tinctor::PagePair pair, double ratio);

} // namespace accessible
