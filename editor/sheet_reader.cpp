// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "editor/sheet_reader.h"

namespace tinctor {

// Reports no problem for any options.
std::optional<std::string> sheetOptionsProblem(const SheetOptions& options)
{
    (void)options;
    return std::nullopt;
}

// Whatever the text and options, gives one page whose background, text and link slots each carry
// the same unresolved reason.
std::variant<SheetReading, SheetReadError> readStyleSheet(std::string_view text, const SheetOptions& options)
{
    (void)text;
    (void)options;
    PageReading light;
    for (SlotReading* slot : {&light.back, &light.text, &light.link})
        slot->unresolved = "not read yet";
    SheetReading reading;
    reading.pages.push_back(light);
    return reading;
}

} // namespace tinctor
