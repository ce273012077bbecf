// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// The style sheet the main window works on, if any: where it lives, the
// options it was read with, its text, the reader's answers, and the file's
// stamp when it was last read or written. With it, the decisions about the
// document that need no window: the pages a sheet opens with, what a save
// writes or why it is refused, which file ending saves what. It reads and
// writes no file and shows nothing.

#include "mainwin/page_model.h"
#include "platform/whole_file.h"
#include "sheet/answers.h"
#include "sheet/writer.h"

#include <QString>

#include <optional>
#include <string>
#include <variant>
#include <vector>

struct OpenSheet {
    QString path;
    tinctor::SheetOptions options;
    std::string text;
    tinctor::SheetReading reading;
    platform::FileStamp stamp;
};

// Reads the text as a sheet: the sheet, or why the text is none.
std::variant<OpenSheet, tinctor::SheetReadError> readOpenSheet(const QString& path,
                                                               const tinctor::SheetOptions& options,
                                                               std::string text, platform::FileStamp stamp);

// The pages a sheet opens with: the reader's colours, and where the reader
// has none, the browser's default for that page with the reason kept.
std::vector<DocumentPage> pagesOfSheet(const tinctor::SheetReading& reading);
// The same for pages read from anywhere (a web page's, say).
std::vector<DocumentPage> pagesOfReadings(const std::vector<tinctor::PageReading>& readings);

// The text a save writes: the open sheet with the pages' colours written in,
// or with no sheet a new small one. Refused, with each reason, where the
// writer refuses or a slot the sheet does not tell has not been set.
std::variant<tinctor::WrittenSheet, tinctor::SheetWriteRefusal>
sheetToSave(const OpenSheet* sheet, const std::vector<DocumentPage>& pages);

// The colours a save is to write: page k of the window is the scheme given
// for it, or dark past the end of `schemes` (a page the user added).
std::vector<tinctor::WishedPage> wishedPages(const std::vector<DocumentPage>& pages,
                                             const std::vector<tinctor::ColorScheme>& schemes);
// Why a save is refused for colours still not known: one reason a slot.
std::vector<std::string> unknownSlotsUnset(const std::vector<DocumentPage>& pages,
                                           const std::vector<tinctor::ColorScheme>& schemes);

// What Save As makes of a file name, by its ending.
enum class SaveForm { StyleSheet, DesignTokens, Unknown };
SaveForm saveFormOf(const QString& path);

// A document's file as messages name it: "site.css".
std::string fileNameOf(const QString& path);
// Why a file was not written, for the user.
std::string writeFailureMessage(const std::string& fileName, const platform::WriteFailure& failure);

// Whether closing asks to save first: with a sheet, when it has changes;
// with none, only when pages were added (there is nothing to lose
// otherwise, as there never was).
bool asksBeforeClosing(bool hasSheet, bool modified, int pageCount);
