// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// The verdicts on a style sheet's pages, as plain values that every output
// format reads: the three pairs of each page, whether the link/text pair is
// required, the link states, the suggestions, and the findings a reader of
// the report acts on, each at its place in the sheet. It formats nothing
// and reads no file.

#include "cli/page_finding.h"
#include "color/readable.h"
#include "pages/page_reader.h"
#include "sheet/answers.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tinctor {

// The foreground colour that makes a failing pair pass: the nearer side of
// the lightness walk.
struct ColorSuggestion {
    Color color;
    double ratio = 1;
    ReadableSide side = ReadableSide::Darker;
};

struct PairCheck {
    PagePair constraint = PagePair::TextBackground;
    std::optional<double> ratio; // none when one of its colours is unresolved
    double needs = 4.5;
    // Links against the text count only where colour alone tells them apart.
    bool required = true;
    bool passes = true; // a pair that is not required always passes
    std::optional<ColorSuggestion> suggestion;
};

struct StateCheck {
    LinkStateReading state;
    std::optional<double> ratio; // the state's link on the background
    bool passes = true;
    std::optional<ColorSuggestion> suggestion;
};

struct PageCheck {
    PageReading page;
    std::array<PairCheck, 3> pairs; // in the order of kPagePairs
    std::vector<StateCheck> states;
    // What hover and focus add besides colour, for links that colour alone
    // tells from the text.
    LinkCue hoverCue = LinkCue::None;
    LinkCue focusCue = LinkCue::None;
};

// The verdict on one element of a page.
struct ElementCheck {
    std::string path; // html > body:nth-child(2) > ...
    SheetPlace place; // the element's start tag in the page
    ElementReading reading;
    std::optional<double> ratio;     // text on its background
    std::optional<double> linkRatio; // a link against the text around it
    bool passes = false;
};

struct SchemeElements {
    ColorScheme scheme = ColorScheme::Light;
    std::vector<ElementCheck> elements;
};

enum class FindingSeverity { Error, Warning, Note };

// What a finding is about; one rule each in SARIF.
enum class FindingRule : int {
    TextOnBackground,
    LinksOnBackground,
    LinksAgainstText,
    LinkStateOnBackground,
    UnresolvedColor,
    ImportNotFollowed,
    ReaderWarning,
    UnreadableFile,
};

struct Finding {
    FindingRule rule = FindingRule::TextOnBackground;
    FindingSeverity severity = FindingSeverity::Error;
    std::optional<SheetPlace> place;
    std::optional<std::size_t> page; // the index of the page it is about
    int slot = 0;                    // an unresolved colour's slot: 1 back, 2 text, 3 link
    std::string title;               // "Links on the background"
    std::string detail; // "3.99:1, needs 4.5:1 (AA, light page); nearest readable #EE0000 (4.53:1)"
    // The suggestion, and the bytes of the value it replaces where a plain
    // replacement will do.
    std::optional<Color> replacement;
    std::optional<ByteRange> replacedBytes;
};

struct FileCheck {
    std::string file;
    // Why the file could not be read, and where when the reader found it;
    // no pages then.
    std::optional<std::string> problem;
    std::optional<SheetPlace> problemPlace;
    std::vector<PageCheck> pages;
    std::vector<SheetNotice> notFollowed;
    std::vector<SheetNotice> warnings;
    std::vector<Finding> findings; // in the order of the report
    bool fails = false;            // a required pair fails or a colour is unresolved
    // A page: every rendered element with text of its own, by scheme (only
    // while a report needs them), and how many were checked and failed.
    bool page = false;
    std::vector<SchemeElements> elements;
    std::size_t elementsChecked = 0;
    std::size_t elementsFailing = 0;
};

struct SheetCheck {
    ReadableTarget target = ReadableTarget::AA;
    std::vector<FileCheck> files;
    std::vector<PageFinding> pageFindings; // over every page, grouped by cause
};

// The nearest readable colour for a foreground on a background, if it does
// not pass already.
std::optional<ColorSuggestion> suggestionOnBackground(Color back, Color foreground, ReadableTarget target);

// The checks of one sheet's reading at the target.
FileCheck checkReading(std::string file, const SheetReading& reading, ReadableTarget target);

// A file that could not be read: why, and where when that is known.
FileCheck unreadableFile(std::string file, std::string problem, std::optional<SheetPlace> place);

// The rule of a pair's findings.
FindingRule pairRule(PagePair constraint);

// 0 when every required pair passes on every page of every file; 1 when one
// fails or a colour is unresolved; 2 when a file could not be read, which
// wins.
int checkStatus(const SheetCheck& check);

// "error", "warning", "note", as compilers and SARIF say them.
std::string_view severityWord(FindingSeverity severity);

// "light", "dark"; "underline", "border", "weight", "style".
std::string_view schemeWord(ColorScheme scheme);
std::string_view cueWord(LinkCue cue); // "" for none

// The finding as one sentence: "links on the background 3.99:1, needs ...",
// "link color unresolved: color-mix() at 12:10 is not evaluated".
std::string findingSentence(const Finding& finding);

// "#RRGGBB", upper case.
std::string colorText(Color color);

// "Text on the background", "Links on the background", "Links against the text".
std::string_view pairTitle(PagePair constraint);

} // namespace tinctor
