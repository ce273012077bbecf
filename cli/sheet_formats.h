// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// The five ways tinctor-contrast writes the checks of style sheets. Only
// writing: every verdict, suggestion and place comes from sheet_check.h, so
// the formats never disagree. Colours are upper-case codes in all of them.

#include "cli/sheet_check.h"

#include <string>

namespace tinctor {

// One line per finding, as compilers write them, then a summary per file:
// site.css:83:3: error: links on the background 3.99:1, needs 4.5:1 (AA, light page); ...
std::string sheetTextReport(const SheetCheck& check);

// One JSON object: {"level": "AA", "files": [{"file": ..., "pages": [...], "not_followed": [...]}]}.
std::string sheetJsonReport(const SheetCheck& check);
// The same in parts, for a report written file by file as the files are
// checked: the head, each file's object (joined by commas), the tail.
std::string sheetJsonHead(ReadableTarget target);
std::string sheetJsonFile(const FileCheck& file);
std::string sheetJsonTail();

// SARIF 2.1.0: one run, one rule per pair, a result per finding at its
// declaration, the suggestion as a fix of the value's characters.
std::string sheetSarifReport(const SheetCheck& check);

// GitHub Actions workflow commands: ::error file=site.css,line=83,col=3,title=...::...
std::string sheetGithubReport(const SheetCheck& check);

// JUnit XML: one test case per file, page and pair.
std::string sheetJunitReport(const SheetCheck& check);

} // namespace tinctor
