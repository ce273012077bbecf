// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// The words the main window shows about its document: the caption, why a
// file did not open or was not saved, and the questions before a save or a
// close. It only words things; the decisions are the document's.

#include "color/page.h"
#include "sheet/answers.h"

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

namespace words {

// "site.css[*] – Tinctor"; "Tinctor" with no file.
QString caption(const QString& fileName);

// "background", "text", "link".
QString slotInSentence(int slot);
// "light", "dark".
QString pageName(tinctor::ColorScheme scheme);

// A code box's tooltip and the message shown on opening, for a slot whose
// colour the sheet does not tell.
QString unknownColor(int slot, const std::string& reason);
// A readout's tooltip line when one of its slots is not known.
QString unknownPair(tinctor::PagePair pair);
// The Link/Text readout's tooltip line where the sheet tells links from the
// text by more than colour ("The sheet tells links from the text by an
// underline, so ..."); empty where it tells them by colour alone.
QString linksToldBy(tinctor::LinkCue cue);

// Why the file did not open, with the line where the sheet goes wrong.
QString cannotOpen(const QString& fileName, const QString& problem);
QString cannotOpen(const QString& fileName, const tinctor::SheetReadError& error);

// Why nothing was written.
QString notSaved(const QString& fileName, const std::vector<std::string>& reasons);
QString unknownNotSet(tinctor::ColorScheme scheme, int slot, const std::string& reason);
QString readOnly(const QString& fileName);
QString folderRefuses(const QString& fileName, const QString& detail);
QString writeFailed(const QString& fileName, const QString& detail);
QString unknownEnding(const QString& fileName);

// What a reader of the saved sheet should know.
QString savedWithNotes(const QString& fileName, const std::vector<std::string>& notes);

// The questions.
QString changedOnDisk(const QString& fileName);
QString saveBeforeClosing(const QString& fileName);

// The file dialogs' filters.
QString openFilter();
QString saveFilter();

} // namespace words
