// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// The style sheet files a site's pages link, each read once however many
// pages link it: its text and the @import rules at its top, found once.
// The caller reads the files; this knows only what a sheet's text says.
// A sheet is decoded as browsers decode one: by its byte-order mark, else
// its @charset, else the encoding of the page that links it; bytes that
// are UTF-8 already are taken as they are.

#include "html/encoding.h"
#include "html/page_text.h"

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
    std::optional<std::string> text; // UTF-8; none when it could not be read
    std::string problem;             // then why: "No such file or directory"
    std::vector<SheetImport> imports;
    // What closes the sheet's text after its last @import on its own.
    std::string closers;
    // Set where the text was decoded from another encoding: the places and
    // bytes of the file that its offsets stand for.
    std::optional<PageText> decoded;
};

// A sheet file made from its bytes, in the encoding of the page that links
// it unless the sheet says otherwise; or from why they could not be read.
SheetFile sheetFileOf(std::string bytes, const Encoding& environment = utf8Encoding());
SheetFile unreadableSheetFile(std::string problem);

// Hands out the sheet at a path, read once; it outlives the pages.
using SheetFileSource = std::function<const SheetFile&(const std::string& path, const Encoding& environment)>;

} // namespace tinctor
