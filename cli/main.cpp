// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
// tinctor-contrast: checks a web page's colours from the command line.

#include "cli/contrast_command.h"

#include <cstdio>
#include <string_view>

int main(int argc, char** argv)
{
    const tinctor::CommandOutcome outcome =
        tinctor::runContrastCommand({argv + 1, argv + argc}, [](std::string_view text) {
            std::fwrite(text.data(), 1, text.size(), stdout);
        });
    std::fputs(outcome.output.c_str(), stdout);
    std::fputs(outcome.error.c_str(), stderr);
    return outcome.status;
}
