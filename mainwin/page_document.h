// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// A web page the main window shows the colours of: which files are pages,
// the pages (light, and dark where the page has one) it opens with, read
// from the page itself and the sheets it links, and whether its links all
// have the colour shown in the link slot. The caller reads the files; this
// reads none and shows nothing. With it, what a save writes into the page
// and its sheets, or why it is refused, and which sheets a page links.

#include "mainwin/page_model.h"
#include "pages/page_writer.h"
#include "pages/sheet_files.h"
#include "sheet/answers.h"

#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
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

// The files a save changes, with their new bytes: the window's colours
// written where the page takes each from. Refused, with each reason, where
// the page writer refuses or a colour not known has not been set.
std::variant<tinctor::WrittenPage, tinctor::SheetWriteRefusal>
pageToSave(std::string_view bytes, const PageOpeningInput& input,
           const std::function<std::optional<std::string>(const std::string& path)>& sheetBytes,
           const std::vector<DocumentPage>& pages);

// The sheets a page links and imports from its <style> blocks, by the
// paths its sheet source would be asked for.
std::vector<std::string> sheetsLinkedBy(std::string_view bytes, const std::string& fileName,
                                        const std::string& folder);
