// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// The words the main window shows about its document: the caption, why a
// file did not open or was not saved, and the questions before a save or a
// close. Standard C++ in UTF-8, file names too. It only words things; the
// decisions are the document's.

#include "color/page.h"
#include "sheet/answers.h"

#include <string>
#include <vector>

namespace words {

// "site.css[*] – Tinctor"; "Tinctor[*]" with no file. Qt shows "[*]" as
// the modified mark while there are unsaved changes, and nothing otherwise.
std::string caption(const std::string& fileName);

// "background", "text", "link".
std::string slotInSentence(int slot);
// "light", "dark".
std::string pageName(tinctor::ColorScheme scheme);

// A code box's tooltip and the message shown on opening, for a slot whose
// colour the sheet does not tell.
std::string unknownColor(int slot, const std::string& reason);
// A readout's tooltip line when one of its slots is not known.
std::string unknownPair(tinctor::PagePair pair);
// The Link/Text readout's tooltip line where the sheet tells links from the
// text by more than colour ("The sheet tells links from the text by an
// underline, so ..."); empty where it tells them by colour alone.
std::string linksToldBy(tinctor::LinkCue cue);

// The status line's and the link code box's notice where a page's links
// do not all have the colour the link slot shows: how many, and where the
// first one is ("index.html:12:5").
std::string linksDiffer(int count, const std::string& firstAt);

// Why the file did not open, with the line where the sheet goes wrong.
std::string cannotOpen(const std::string& fileName, const std::string& problem);
std::string cannotOpen(const std::string& fileName, const tinctor::SheetReadError& error);

// Why nothing was written.
std::string notSaved(const std::string& fileName, const std::vector<std::string>& reasons);
std::string unknownNotSet(tinctor::ColorScheme scheme, int slot, const std::string& reason);
std::string readOnly(const std::string& fileName);
std::string folderRefuses(const std::string& fileName, const std::string& detail);
std::string writeFailed(const std::string& fileName, const std::string& detail);
std::string unknownEnding(const std::string& fileName);
// Save As with a web page open writes a sheet or design tokens, never a
// copy of the page, whose links would then lead elsewhere.
std::string pageCopyNotMade(const std::string& fileName);
// Before a page's save writes into a sheet other pages may show too.
std::string sharedSheet(const std::string& sheetPath, bool outsideFolder, int otherPages,
                        bool atLeast = false);
// A save of several files that stopped after some were written.
std::string partlySaved(const std::vector<std::string>& written, const std::string& failure);

// What a reader of the saved sheet should know.
std::string savedWithNotes(const std::string& fileName, const std::vector<std::string>& notes);

// The questions.
std::string changedOnDisk(const std::string& fileName);
// The same for a web page, or a sheet it links, that a save writes into.
std::string readFileChangedOnDisk(const std::string& fileName);
std::string saveBeforeClosing(const std::string& fileName);

// The file dialogs' filters.
std::string openFilter();
std::string saveFilter();

} // namespace words
