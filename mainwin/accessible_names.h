// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// The names and descriptions a screen reader gives the main window's
// controls, where a control's caption or neighbours do not say enough:
// sliders and value boxes by slot and component ("Back red", "Back red
// value"), swatches by the colour they show ("Back color FFFFFF", "Back red
// color FF0000"), the preview and its samples, and each contrast readout as a sentence.
// Swatch and readout names follow the colours; the bus hears each change.
// Nothing here is shown on screen.

#include "color/color.h"
#include "color/color_vision.h"
#include "color/page.h"
#include "slots/slot_window.h"

#include <QString>

#include <vector>

class QGroupBox;
class QWidget;

namespace platform {
class Shape;
}

namespace accessible {

// A slot panel's slider and value box for one component: "Back red" and
// "Back red value".
void nameComponentControls(QWidget& slider, QWidget& valueBox, int slot, tinctor::Component component);
void namePreview(QGroupBox& preview, QWidget& linkSample, QWidget& textSample);
void nameSlotSwatch(platform::Shape& swatch, int slot, tinctor::Color color);
void nameComponentSwatch(platform::Shape& swatch, int slot, tinctor::Component component,
                         tinctor::Color color);

// "Links without underline blend into the text for readers with
// deuteranopia": the warning of the Link/Text readout, empty for no vision.
QString linksBlendWarning(const std::vector<tinctor::Vision>& visions);

// A readout as a sentence that says what its marks say: "Text on
// background: 21.00 to 1, passes AAA"; under a simulated vision "Text on
// background as seen with deuteranopia: ..."; links that blend into the text
// for some readers "Links against text: 3.55 to 1, warning: links without
// underline blend into the text for readers with deuteranopia".
QString readoutName(tinctor::PagePair pair, const tinctor::PairVerdict& verdict, tinctor::Vision vision);

} // namespace accessible
