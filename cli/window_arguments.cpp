// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "cli/window_arguments.h"

#include "cli/command_options.h"

namespace tinctor {

std::variant<WindowArguments, std::string> readWindowArguments(const std::vector<std::string>& arguments)
{
    WindowArguments read;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string& argument = arguments[index];
        if (isOption(argument, "--scope") || isOption(argument, "--dark-when")) {
            const bool scope = isOption(argument, "--scope");
            const std::optional<std::string> value =
                optionValue(arguments, index, scope ? "--scope" : "--dark-when");
            if (!value || value->empty())
                return std::string(scope ? "--scope needs a selector, such as .markdown-body"
                                         : "--dark-when needs a selector, such as '[data-theme=dark]'");
            (scope ? read.options.scope : read.options.darkWhen) = *value;
        } else if (argument.starts_with("-") && argument != "-") {
            return "unknown option " + argument +
                   "; the program takes --scope, --dark-when and a style sheet";
        } else if (read.file) {
            return "one style sheet at a time: " + *read.file + " and " + argument;
        } else {
            read.file = argument;
        }
    }
    return read;
}

} // namespace tinctor
