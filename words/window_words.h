// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// The words the windows show and speak for what the editor names by number
// or enum: slots, pairs, levels, visions, colour codes and ratios. One table,
// so that a readout, its tooltip, its accessible name and the Readable
// Colors window can never word the same thing two ways. It only words
// things; whether a pair passes is the editor's to say.

#include "color/color.h"
#include "color/color_vision.h"
#include "color/contrast.h"
#include "color/page.h"
#include "slots/slot_window.h"

#include <QString>

namespace words {

// "Back", "Text", "Link"; empty for a number that is no slot.
QString slotName(int slot);

// "red", "green", "blue".
QString componentName(tinctor::Component component);

// "Typical", "Protanopia", ...; "protanopia" in the middle of a sentence.
QString visionName(tinctor::Vision vision);
QString visionInSentence(tinctor::Vision vision);

// Whom answers were worked out for, in the middle of a sentence: "for
// typical vision", or "for every reader: typical vision, protanopia,
// deuteranopia, tritanopia and achromatopsia".
QString forReaders(tinctor::Readers readers);

// How the windows name a pair, from the shortest to the fullest.
struct PairWords {
    QString readout; // on the contrast strip: "Text", "Link", "Link/Text"
    QString brief;   // in the Readable Colors window: "Text/Back", "Link/Back", "Link/Text"
    QString spoken;  // in accessible names: "Text on background"
    QString meaning; // in tooltips: "Text on the background"
};
const PairWords& pairWords(tinctor::PagePair pair);

// How the windows word a level reached.
struct LevelWords {
    QString brief;   // on the strip: "AAA", "AA", "AA lg", "fail"
    QString verdict; // spoken: "passes AAA", "fails, AA for large text only"
    QString meaning; // in a tooltip: "which meets AAA (7:1) for text of any size"
};
const LevelWords& levelWords(tinctor::ContrastLevel level);

// "AA", "AAA".
QString target(tinctor::ReadableTarget target);

// "FF8000", "#FF8000".
QString code(tinctor::Color color);
QString hashCode(tinctor::Color color);

// "3.99:1", "3.99", "3.99 to 1", "4.5:1".
QString ratio(double ratio);
QString ratioFigure(double ratio);
QString spokenRatio(double ratio);
QString threshold(double threshold);

} // namespace words
