// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// Writes new page colours back where a page takes them from, so that only
// the colour values change: a linked sheet, a <style> block, a style
// attribute, or a legacy attribute (<body bgcolor text link>), each in its
// own notation and the file's own encoding. A colour the page leaves to the
// browser is added as a person would add it: as a legacy attribute on a
// body that has them where the page has no sheet, else at the end of the
// page's last <style> block, else in a new one at the end of <head>.
// Refused as the sheet writer refuses (sheet/slot_writes.h), and where the
// bytes of a value are not the page's own (a style attribute written with
// character references). Every new text is read again with the page and
// must give the colours wished before anything is handed back. This reads
// and writes no files: the caller hands out the bytes of the sheets.

#include "pages/page_reader.h"
#include "sheet/writer.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tinctor {

// A file the save changes, with its new bytes.
struct ChangedFile {
    // Empty for the page itself; for a sheet, its path as the page's sheet
    // source was asked for it.
    std::string sheetPath;
    std::string bytes;
};

struct WrittenPage {
    std::vector<ChangedFile> files; // the page first where it changes
    std::vector<std::string> notes;
};

struct PageWriteInput {
    std::string_view bytes; // the page file's
    const PageReadInput& read;
    // A sheet file's bytes by its path; none when it cannot be read.
    std::function<std::optional<std::string>(const std::string& path)> sheetBytes;
};

std::variant<WrittenPage, SheetWriteRefusal> writePage(const PageWriteInput& input,
                                                       const std::vector<WishedPage>& wished);

} // namespace tinctor
