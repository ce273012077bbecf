// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// The words the windows and the command show and speak for what the editor
// names by number or enum: slots, pairs, levels, visions, link cues, colour
// codes and ratios. One table, so that a readout, its tooltip, its
// accessible name, the Readable Colors window and tinctor-contrast can never
// word the same thing two ways. Standard C++ in UTF-8: the windows turn the
// words into QString where they show them. It only words things; whether a
// pair passes is the editor's to say.

#include "color/color.h"
#include "color/color_vision.h"
#include "color/contrast.h"
#include "color/page.h"
#include "sheet/answers.h"

#include <string>

namespace words {

// "Back", "Text", "Link"; empty for a number that is no slot.
std::string slotName(int slot);

// "Typical", "Protanopia", ...; "protanopia" in the middle of a sentence.
std::string visionName(tinctor::Vision vision);
std::string visionInSentence(tinctor::Vision vision);

// Whom answers were worked out for, in the middle of a sentence: "for
// typical vision", or "for every reader: typical vision, protanopia,
// deuteranopia, tritanopia and achromatopsia".
std::string forReaders(tinctor::Readers readers);

// What tells links from the text besides their colour, in the middle of a
// sentence: "an underline", "a bottom border", "a different font weight",
// "a different font style"; "nothing but color" for none.
std::string linkCue(tinctor::LinkCue cue);

// How the windows name a pair, from the shortest to the fullest.
struct PairWords {
    std::string readout; // on the contrast strip: "Text", "Link", "Link/Text"
    std::string brief;   // in the Readable Colors window: "Text/Back", "Link/Back", "Link/Text"
    std::string spoken;  // in accessible names: "Text on background"
    std::string meaning; // in tooltips: "Text on the background"
};
const PairWords& pairWords(tinctor::PagePair pair);

// How the windows word a level reached.
struct LevelWords {
    std::string brief;   // on the strip: "AAA", "AA", "AA lg", "fail"
    std::string verdict; // spoken: "passes AAA", "fails, AA for large text only"
    std::string meaning; // in a tooltip: "which meets AAA (7:1) for text of any size"
};
const LevelWords& levelWords(tinctor::ContrastLevel level);

// "AA", "AAA".
std::string target(tinctor::ReadableTarget target);

// "FF8000", "#FF8000".
std::string code(tinctor::Color color);
std::string hashCode(tinctor::Color color);

// "3.99:1", "3.99", "3.99 to 1", "4.5:1".
std::string ratio(double ratio);
std::string ratioFigure(double ratio);
std::string spokenRatio(double ratio);
std::string threshold(double threshold);

} // namespace words
