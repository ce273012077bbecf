// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// tinctor-contrast --fix: each failing foreground of each page takes its
// nearest readable colour (the background never moves), written into the
// sheet in place and in the author's notation, all or nothing per file.
// Where the link alone has no answer because the text sits too near the
// middle, the text steps away from the background first and the link then
// takes its nearer answer. A file the writer refuses is left untouched and
// the refusal is reported; then, as without --fix, the report of the sheet
// as it now is.

#include "cli/command_outcome.h"
#include "cli/sheet_arguments.h"
#include "sheet/writer.h"

#include <optional>
#include <vector>

namespace tinctor {

// One foreground the fix changes, and where its colour is written (none
// where the sheet left it to the browser and a declaration is added).
struct FixedColor {
    std::optional<SheetPlace> place;
    Color from;
    Color to;
    double ratio = 1; // on the background
};

struct SheetFixPlan {
    std::vector<WishedPage> wished; // only the slots that change
    std::vector<FixedColor> fixed;  // in the order of the pages, text before link
};

// What to change on each page of a sheet at the target; pages with an
// unresolved colour are left alone.
SheetFixPlan planSheetFix(const SheetReading& reading, ReadableTarget target);

CommandOutcome runSheetFix(const SheetArguments& arguments);

} // namespace tinctor
