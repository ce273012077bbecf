// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "cli/sheet_arguments.h"

#include "cli/command_options.h"
#include "css/characters.h"
#include "words/command_line.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <utility>

namespace tinctor {

using words::isOption;
using words::optionValue;

namespace {

// Besides --scope and --dark-when, which the window program takes too.
constexpr std::array<std::string_view, 4> kSheetOptions = {"--format", "--fix", "--root", "--map"};

// The names --format accepts and what each selects; the error messages below list the same five
// names by hand.
constexpr std::array<std::pair<std::string_view, SheetFormat>, 5> kFormats = {
    {{"text", SheetFormat::Text},
     {"json", SheetFormat::Json},
     {"sarif", SheetFormat::Sarif},
     {"github", SheetFormat::Github},
     {"junit", SheetFormat::Junit}}};

} // namespace

bool isSheetArgument(std::string_view argument)
{
    // The size check keeps a bare ".css" from counting as a sheet. Unlike pages, the test is
    // case-sensitive, so "A.CSS" is not a sheet.
    return argument == "-" || (argument.size() > 4 && argument.ends_with(".css"));
}

bool isPageArgument(std::string_view argument)
{
    const std::string lower = asciiLowerCase(argument);
    // Lower-cased so "INDEX.HTML" counts; the size checks reject a bare ".html" or ".htm".
    return (lower.size() > 5 && lower.ends_with(".html")) || (lower.size() > 4 && lower.ends_with(".htm"));
}

bool isFolderArgument(const std::string& argument)
{
    std::error_code error;
    // A trailing slash counts even if no such folder exists, so the walk later reports it. With an
    // error_code, a missing path gives false instead of throwing.
    return argument.ends_with('/') || std::filesystem::is_directory(argument, error);
}

bool asksForSheets(const std::vector<std::string>& arguments)
{
    // One matching argument is enough. This looks only at the names, plus one folder test each,
    // and none of their values.
    return std::ranges::any_of(arguments, [](const std::string& argument) {
        return isSheetArgument(argument) || isPageArgument(argument) || isFolderArgument(argument) ||
               words::isPageOption(argument) ||
               std::ranges::any_of(kSheetOptions,
                                   [&](std::string_view option) { return isOption(argument, option); });
    });
}

// The arguments are read left to right, and the first problem found is returned. A later --level,
// --format or --root replaces an earlier one, while each --map adds one more pair. The checks
// after the loop need the whole list of files.
std::variant<SheetArguments, std::string> readSheetArguments(const std::vector<std::string>& arguments)
{
    SheetArguments read;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string& argument = arguments[index];
        if (isOption(argument, "--level")) {
            const std::optional<std::string> value = optionValue(arguments, index, "--level");
            if (!value)
                return std::string("--level needs a value: AA or AAA");
            const std::optional<ReadableTarget> target = levelNamed(*value);
            if (!target)
                return "--level '" + *value + "': expected AA or AAA";
            read.target = *target;
        } else if (words::isPageOption(argument)) {
            if (auto problem = words::readPageOption(arguments, index, read.options))
                return *std::move(problem);
        } else if (isOption(argument, "--format")) {
            const std::optional<std::string> value = optionValue(arguments, index, "--format");
            // The missing-value test sits inside the predicate, so no value matches nothing and
            // ends up in the error just below.
            const auto format = std::ranges::find_if(
                kFormats, [&](const auto& entry) { return value && entry.first == *value; });
            if (format == kFormats.end())
                return value ? "--format '" + *value + "': expected text, json, sarif, github or junit"
                             : std::string("--format needs a value: text, json, sarif, github or junit");
            read.format = format->second;
        } else if (isOption(argument, "--root")) {
            const std::optional<std::string> value = optionValue(arguments, index, "--root");
            if (!value || value->empty())
                return std::string("--root needs a folder: where addresses such as /css/site.css start");
            read.root = *value;
        } else if (isOption(argument, "--map")) {
            const std::optional<std::string> value = optionValue(arguments, index, "--map");
            const std::size_t equals = value ? value->find('=') : std::string::npos;
            // Splits at the first '='. "p=f" gives ("p", "f"), while "=f" (empty prefix), "p="
            // (empty folder) and no '=' at all are refused.
            if (equals == std::string::npos || equals == 0 || equals + 1 == value->size())
                return std::string(
                    "--map needs URL-PREFIX=FOLDER: https://cdn.example/lib/=node_modules/lib/");
            read.maps.emplace_back(value->substr(0, equals), value->substr(equals + 1));
        } else if (argument == "--fix") {
            read.fix = true;
        } else if (argument == "--json" || isOption(argument, "--suggest")) {
            return "'" + argument + "' belongs to the three-color form; with style sheets use --format json";
        } else if (isSheetArgument(argument) || isPageArgument(argument) || isFolderArgument(argument)) {
            read.files.push_back(argument);
        } else if (argument.size() > 1 && argument.starts_with('-')) {
            return "unknown option '" + argument + "'";
        } else {
            return "'" + argument +
                   "' is no style sheet, page or folder (FILE.css, - for standard input, PAGE.html or a "
                   "folder of pages): give either those or three colors, not both";
        }
    }
    if (read.files.empty())
        return std::string(
            "no style sheet or page given: name FILE.css, - for standard input, PAGE.html or a folder");
    // Standard input can be read only once, so at most one "-" is allowed.
    if (std::ranges::count(read.files, "-") > 1)
        return std::string("standard input can be read only once");
    if (read.fix && std::ranges::count(read.files, "-") > 0)
        return std::string("--fix writes into the files: standard input cannot be fixed");
    // --fix rewrites colour values in place, so every file must be a sheet; a page or folder
    // anywhere in the list refuses the whole run.
    if (read.fix &&
        std::ranges::any_of(read.files, [](const std::string& file) { return !isSheetArgument(file); }))
        return std::string("--fix writes into style sheets only: give FILE.css, not pages or folders");
    if (read.fix && read.format != SheetFormat::Text)
        return std::string("--fix reports in the text format only");
    return read;
}

} // namespace tinctor
