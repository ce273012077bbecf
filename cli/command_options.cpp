// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "cli/command_options.h"

#include <algorithm>
#include <cctype>

namespace tinctor {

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

std::optional<ReadableTarget> levelNamed(std::string_view value)
{
    std::string upper(value);
    std::ranges::transform(upper, upper.begin(), [](char c) {
        return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    });
    if (upper == "AA")
        return ReadableTarget::AA;
    if (upper == "AAA")
        return ReadableTarget::AAA;
    return std::nullopt;
}

} // namespace tinctor
