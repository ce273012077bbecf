// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// tinctor-contrast's style-sheet form: reads each sheet named on the command
// line (or standard input for "-"), checks its light and dark pages and
// answers in the format asked for. A file that cannot be read is named in
// the answer and the other files are still checked.

#include "cli/command_outcome.h"

#include <string>
#include <vector>

namespace tinctor {

// The arguments after the program's name, at least one of them a sheet or
// an option of this form.
CommandOutcome runSheetCommand(const std::vector<std::string>& arguments, const OutputStream& stream = {});

} // namespace tinctor
