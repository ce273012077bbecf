// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// The command line of tinctor-contrast, read and answered: the contrast of a
// page's three colours against a WCAG level, and on request the nearest
// readable colours for one of them. No input or output of its own: main()
// prints what comes back and ends with its status, so that every answer can
// be tested as text.

#include <string>
#include <vector>

namespace tinctor {

// Every pair passes; some pair fails; the arguments could not be read.
inline constexpr int kAllPass = 0;
inline constexpr int kSomeFail = 1;
inline constexpr int kBadArguments = 2;

struct CommandOutcome {
    std::string output; // for standard output
    std::string error;  // for standard error: one line, naming the bad argument
    int status = kAllPass;
};

// The arguments after the program's name.
CommandOutcome runContrastCommand(const std::vector<std::string>& arguments);

} // namespace tinctor
