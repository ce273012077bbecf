// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// The command line of tinctor-contrast, read and answered: the contrast of a
// page's three colours against a WCAG level, and on request the nearest
// readable colours for one of them. No input or output of its own: main()
// prints what comes back and ends with its status, so that every answer can
// be tested as text.

#include "cli/command_outcome.h"

#include <string>
#include <vector>

namespace tinctor {

// The arguments after the program's name.
CommandOutcome runContrastCommand(const std::vector<std::string>& arguments, const OutputStream& stream = {});

} // namespace tinctor
