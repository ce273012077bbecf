// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// What a save changes in a style text, slot by slot, wherever that text
// comes from (one sheet, or a page's style put together from its files):
// each wished colour written into the bytes of the value the reader found
// for it, in the author's notation, or, for a slot the text leaves to the
// browser, a declaration still to be placed. A value that gives two slots
// their colour is written only where both are to have the same one; a
// colour built from parts or one the reader could not resolve is refused,
// saying where and why. Also: the declarations added into a sheet as its
// author would, edits applied, and a text read again checked against the
// colours wished. This reads and writes no files.

#include "color/color_notation.h"
#include "sheet/answers.h"
#include "sheet/outline.h"
#include "sheet/writer.h"

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tinctor {

// Slots counted from 0 (background, text, link): their names in messages,
// and the type selector and property that declare one the text leaves to
// the browser.
inline constexpr std::array<std::string_view, 3> kSlotNames = {"background", "text", "link"};
inline constexpr std::array<std::string_view, 3> kSlotTypes = {"body", "body", "a"};
inline constexpr std::array<std::string_view, 3> kSlotProperties = {"background-color", "color", "color"};

// Bytes of a text replaced by new ones; an empty range inserts them.
struct TextEdit {
    ByteRange range;
    std::string text;
};

// A slot the text leaves to the browser, with the colour it is to have.
// Slots are counted from 0 here: background, text, link.
struct SlotDeclaration {
    ColorScheme scheme = ColorScheme::Light;
    std::size_t slot = 0;
    Color color;
};

struct SlotWrites {
    std::vector<TextEdit> replacements;
    std::vector<SlotDeclaration> declarations;
    std::vector<WishedPage> newPages; // wished pages the reading does not have
    std::vector<std::string> notes;
    std::vector<std::string> reasons; // why the save is refused; empty when it is not
};

struct SlotWriteInput {
    std::string_view text;
    const std::vector<PageReading>& pages;
    const std::vector<WishedPage>& wished;
    // A colour as written in place of a value of the text: in the value's
    // notation (colorInNotationOf), where it is written.
    std::function<std::string(ByteRange value, Color color)> written;
    // Where a value is, as messages give it: "12:5", or "site.css:12:5".
    std::function<std::string(const ValueSource&)> placeOf;
};

SlotWrites slotWrites(const SlotWriteInput& input);

// Whether two ranges of bytes share one.
constexpr bool overlap(ByteRange x, ByteRange y)
{
    return x.begin < y.end && y.begin < x.end;
}

// "the light page's link", counted from 0.
std::string slotUseName(ColorScheme scheme, std::size_t slot);

// The declarations put into a sheet: into its last rule for body or a (on
// the dark page, inside its last dark block), else in new rules at its
// end; `darkRules` in a new dark block at the end.
std::vector<TextEdit> declarationsAdded(const SheetOutline& outline,
                                        const std::vector<SlotDeclaration>& declarations,
                                        const std::vector<AddedRule>& darkRules = {});

// The text with the edits made; they must not overlap.
std::string withEdits(std::string_view text, std::vector<TextEdit> edits);

// Why a text, read again, does not give the colours it should: each wished
// colour, and the colour it had for every other slot. `written` names the
// text: "the written sheet".
std::vector<std::string> readBackMismatches(const std::vector<PageReading>& before,
                                            const std::vector<WishedPage>& wished,
                                            const std::vector<PageReading>& again, std::string_view written);

} // namespace tinctor
