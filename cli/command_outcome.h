// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// What a run of tinctor-contrast hands back to main(), whichever form of the
// command answered: the text for each stream and the exit status. On its own
// so that the forms name it without including one another.

#include <functional>
#include <string>
#include <string_view>

namespace tinctor {

// Every pair passes; some pair fails; the arguments could not be read.
inline constexpr int kAllPass = 0;
inline constexpr int kSomeFail = 1;
inline constexpr int kBadArguments = 2;

// Where standard output goes as it is made, for reports too long to hold
// whole (the JSON of a large site); none: all of it in the outcome.
using OutputStream = std::function<void(std::string_view)>;

struct CommandOutcome {
    std::string output; // for standard output
    std::string error;  // for standard error: one line, naming the bad argument
    int status = kAllPass;
};

} // namespace tinctor
