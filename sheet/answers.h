// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// What the style-sheet reader answers about a sheet: for the small page
// html > body > p > a (with a div between body and p when a scope is
// given), the colours a browser computes for its light and its dark page,
// and where in the sheet each one is written. Plain values only: the
// reader fills them, the command line and the windows format them. A slot
// the reader cannot be sure of has no colour and says why; it never holds a
// guess.

#include "color/color.h"
#include "color/page.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace tinctor {

enum class ColorScheme { Light, Dark };

// A place in the sheet: line and column from 1, the column counted in
// Unicode code points (as editors and SARIF's "unicodeCodePoints" count).
struct SheetPlace {
    int line = 1;
    int column = 1;

    friend constexpr bool operator==(SheetPlace, SheetPlace) = default;
};

// Bytes [begin, end) of the sheet's text.
struct ByteRange {
    std::size_t begin = 0;
    std::size_t end = 0;

    friend constexpr bool operator==(ByteRange, ByteRange) = default;
};

// Where a slot's colour came from: the declaration that won the cascade,
// and the value in which the colour is written. Through var() that value is
// the custom property's, wherever it is declared; for light-dark() both
// arguments are given as well, the one of the page's scheme being `value`.
struct ValueSource {
    SheetPlace declaration;      // the property name of the winning declaration
    std::string declarationText; // "background-color: var(--bg)", as written, without "!important"
    SheetPlace valuePlace;       // the first byte of `value`
    ByteRange value;             // the colour's value, surrounding white space and "!important" left out
    std::optional<ByteRange> lightArgument;
    std::optional<ByteRange> darkArgument;
    // The colour is built from parts (rgb(var(--r) ...), calc()), so writing
    // a new colour into `value` would not be a plain replacement.
    bool builtFromParts = false;
};

struct SlotReading {
    // The opaque colour the browser shows: translucent colours blended over
    // what lies beneath. None when unresolved.
    std::optional<Color> color;
    // Why there is no colour, naming the construct and its place:
    // "color-mix() at 12:10 is not evaluated".
    std::string unresolved;
    // None where the browser's own defaults gave the colour.
    std::optional<ValueSource> source;
};

// What, besides its colour, tells a link from the text around it.
enum class LinkCue { None, Underline, Border, Weight, Style };

// A link state the sheet styles: "visited", "hover", "focus", "active".
struct LinkStateReading {
    std::string state;
    SlotReading link;
    LinkCue cue = LinkCue::None; // what tells the link in that state from the text
};

struct PageReading {
    ColorScheme scheme = ColorScheme::Light;
    SlotReading back;
    SlotReading text;
    SlotReading link;
    bool linksUnderlined = false; // text-decoration-line includes underline
    LinkCue linkCue = LinkCue::None;
    std::vector<LinkStateReading> states; // only the states the sheet sets
};

// A page's slot by its number, counted from 1 as everywhere in the program:
// kBackSlot, kTextSlot or kLinkSlot.
inline const SlotReading& slotReading(const PageReading& page, int slot)
{
    return slot == kBackSlot ? page.back : slot == kTextSlot ? page.text : page.link;
}

// Something the reader passed over or that a reader of the report should
// know: an @import it did not follow, a light-dark() that makes no dark page.
struct SheetNotice {
    SheetPlace place;
    std::string message;
};

struct SheetReading {
    std::vector<PageReading> pages; // the light page, then the dark one if the sheet has one
    std::vector<SheetNotice> notFollowed;
    std::vector<SheetNotice> warnings;
};

// The text is no style sheet the reader can take (not UTF-8, not CSS).
struct SheetReadError {
    SheetPlace place;
    std::string message;
};

struct SheetOptions {
    // One compound selector the div between body and p carries
    // (".markdown-body"); empty for no div.
    std::string scope;
    // One compound selector of classes and attributes that the dark page's
    // html carries ("[data-theme=dark]"); empty for none.
    std::string darkWhen;
};

} // namespace tinctor
