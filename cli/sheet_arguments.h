// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// The command line of tinctor-contrast's style-sheet form, read into plain
// values: the level, the page's options, the output format and the sheets.
// It opens no file and checks no selector: the reader judges the options.

#include "color/readable.h"
#include "sheet/answers.h"

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace tinctor {

enum class SheetFormat { Text, Json, Sarif, Github, Junit };

struct SheetArguments {
    ReadableTarget target = ReadableTarget::AA;
    SheetOptions options;
    SheetFormat format = SheetFormat::Text;
    std::vector<std::string> files; // "-" is standard input; pages and folders of pages too
    std::string root;               // --root: where root-relative addresses start
    std::vector<std::pair<std::string, std::string>> maps; // --map URL-PREFIX=FOLDER
    // Write each failing foreground's nearest readable colour into the file.
    bool fix = false;
};

// An argument that names a style sheet: it ends in ".css" or is "-".
bool isSheetArgument(std::string_view argument);

// An argument that names a page: it ends in ".html" or ".htm", in any case.
bool isPageArgument(std::string_view argument);

// An argument that names a folder of pages: it ends in "/" or is a folder.
bool isFolderArgument(const std::string& argument);

// Whether the arguments ask for the style-sheet form: a sheet among them, or
// an option only that form has.
bool asksForSheets(const std::vector<std::string>& arguments);

// The arguments read, or the one line that says what is wrong with them.
std::variant<SheetArguments, std::string> readSheetArguments(const std::vector<std::string>& arguments);

} // namespace tinctor
