// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "words/window_arguments.h"

#include "words/command_line.h"

#include <utility>

namespace words {

std::variant<WindowArguments, std::string> readWindowArguments(const std::vector<std::string>& arguments)
{
    WindowArguments read;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string& argument = arguments[index];
        if (isPageOption(argument)) {
            if (auto problem = readPageOption(arguments, index, read.options))
                return *std::move(problem);
        } else if (argument.starts_with("-") && argument != "-") {
            return "unknown option " + argument +
                   "; the program takes --scope, --dark-when and a style sheet or web page";
        } else if (read.file) {
            return "one file at a time: " + *read.file + " and " + argument;
        } else {
            read.file = argument;
        }
    }
    return read;
}

} // namespace words
