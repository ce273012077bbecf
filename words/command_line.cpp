// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "words/command_line.h"

namespace words {

bool isOption(std::string_view argument, std::string_view option)
{
    return argument == option || (argument.size() > option.size() && argument.starts_with(option) &&
                                  argument[option.size()] == '=');
}

std::optional<std::string> optionValue(const std::vector<std::string>& arguments, std::size_t& index,
                                       std::string_view option)
{
    const std::string& argument = arguments[index];
    if (argument.size() > option.size())
        return argument.substr(option.size() + 1);
    if (index + 1 >= arguments.size())
        return std::nullopt;
    return arguments[++index];
}

bool isPageOption(std::string_view argument)
{
    return isOption(argument, "--scope") || isOption(argument, "--dark-when");
}

std::optional<std::string> readPageOption(const std::vector<std::string>& arguments, std::size_t& index,
                                          tinctor::SheetOptions& options)
{
    const bool scope = isOption(arguments[index], "--scope");
    const std::optional<std::string> value = optionValue(arguments, index, scope ? "--scope" : "--dark-when");
    if (!value || value->empty())
        return std::string(scope ? "--scope needs a selector, such as .markdown-body"
                                 : "--dark-when needs a selector, such as '[data-theme=dark]'");
    (scope ? options.scope : options.darkWhen) = *value;
    return std::nullopt;
}

} // namespace words
