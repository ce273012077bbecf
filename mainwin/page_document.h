// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// A web page the main window shows the colours of: which files are pages,
// the pages (light, and dark where the page has one) it opens with, read
// from the page itself and the sheets it links, and whether its links all
// have the colour shown in the link slot. The caller reads the files; this
// reads none and shows nothing. Saving a page back is not done yet.

#include "mainwin/page_model.h"
#include "pages/sheet_files.h"
#include "sheet/answers.h"

#include <QString>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Whether a file opens as a web page (.html, .htm) rather than a sheet.
bool isWebPage(const QString& path);

// Links of the page whose colour is not the one the link slot shows.
struct DifferentLinks {
    int count = 0;
    std::string firstAt; // "index.html:12:5", where the first one's tag begins
};

struct PageOpening {
    std::vector<DocumentPage> pages;
    std::optional<DifferentLinks> differentLinks;
};

struct PageOpeningInput {
    std::string fileName; // as messages name the page; its links resolve from its folder
    std::string folder;   // the page's folder, where "/css/a.css" starts too
    const tinctor::SheetOptions& options;
    const tinctor::SheetFileSource& sheets; // hands out a sheet by its path, relative to the folder or not
};

PageOpening openingOfPage(std::string_view bytes, const PageOpeningInput& input);
