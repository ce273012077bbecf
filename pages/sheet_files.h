// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// The style sheet files a site's pages link, each read once however many
// pages link it: its text and the @import rules at its top, found once.
// The caller reads the files; this knows only what a sheet's text says.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tinctor {

// An @import that a browser follows: one before every other rule but
// @charset and @layer statements.
struct SheetImport {
    std::size_t begin = 0; // bytes of the rule, its ";" included
    std::size_t end = 0;
    std::string address;
    std::optional<std::string> layer; // "" for an anonymous layer()
    std::string supports;             // the condition inside supports(), if any
    std::string media;                // the media query list, if any
};

struct SheetFile {
    std::optional<std::string> text; // none when it could not be read
    std::string problem;             // then why: "No such file or directory"
    std::vector<SheetImport> imports;
};

// A sheet file made from its bytes, or from why they could not be read.
SheetFile sheetFileOf(std::string bytes);
SheetFile unreadableSheetFile(std::string problem);

// Hands out the sheet at a path, read once; it outlives the pages.
using SheetFileSource = std::function<const SheetFile&(const std::string& path)>;

} // namespace tinctor
