// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// The window program's command line, `tinctor [--scope SELECTOR]
// [--dark-when SELECTOR] [FILE]`, read into plain values with the page's
// options read as tinctor-contrast reads them (command_line.h). It opens no
// file and checks no selector: the reader judges the options when the file
// is opened.

#include "sheet/answers.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace words {

struct WindowArguments {
    tinctor::SheetOptions options;
    std::optional<std::string> file; // the style sheet or web page to open at start
};

// The arguments read, or the one line that says what is wrong with them.
std::variant<WindowArguments, std::string> readWindowArguments(const std::vector<std::string>& arguments);

} // namespace words
