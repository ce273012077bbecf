// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
// The text format: compiler-style lines that editors and terminals turn into
// links to the place, then one summary line per file.
#include "cli/page_check.h"
#include "cli/sheet_formats.h"

#include <algorithm>

namespace tinctor {

namespace {

std::string slotSummary(std::string_view name, const SlotReading& slot)
{
    return std::string(name) + ' ' + (slot.color ? colorText(*slot.color) : std::string("unresolved"));
}

std::string summaryLine(const FileCheck& file)
{
    std::string line = file.file + ": ";
    if (file.problem)
        return line + "not checked\n";
    for (const PageCheck& page : file.pages) {
        line += std::string(schemeWord(page.page.scheme)) + " page " + slotSummary("back", page.page.back) +
                ", " + slotSummary("text", page.page.text) + ", " + slotSummary("link", page.page.link) +
                "; ";
    }
    if (file.page) {
        const std::size_t elements = file.elementsChecked;
        const std::size_t failing = file.elementsFailing;
        return line + std::to_string(elements) + " checked, " + std::to_string(failing) +
               (failing == 1 ? " fails or is unresolved" : " fail or are unresolved") +
               (file.fails ? ": fails\n" : ": passes\n");
    }
    const auto count = [&](FindingSeverity severity) {
        return std::ranges::count_if(file.findings,
                                     [&](const Finding& finding) { return finding.severity == severity; });
    };
    const auto errors = count(FindingSeverity::Error);
    const auto warnings = count(FindingSeverity::Warning);
    return line + std::to_string(errors) + (errors == 1 ? " error, " : " errors, ") +
           std::to_string(warnings) + (warnings == 1 ? " warning" : " warnings") +
           (file.fails ? ": fails\n" : ": passes\n");
}

} // namespace

std::string sheetTextReport(const SheetCheck& check)
{
    std::string text;
    for (const FileCheck& file : check.files) {
        for (const Finding& finding : file.findings) {
            text += file.file + ':';
            if (finding.place)
                text +=
                    std::to_string(finding.place->line) + ':' + std::to_string(finding.place->column) + ':';
            text +=
                ' ' + std::string(severityWord(finding.severity)) + ": " + findingSentence(finding) + '\n';
        }
    }
    for (const PageFinding& finding : check.pageFindings) {
        const SheetPlace place = pageFindingPlace(finding);
        text += pageFindingFile(finding) + ':' + std::to_string(place.line) + ':' +
                std::to_string(place.column) + ": error: " + pageFindingSentence(finding, check.target) +
                '\n';
    }
    for (const FileCheck& file : check.files) {
        for (const SheetNotice& notice : file.page ? file.warnings : std::vector<SheetNotice>{})
            text += notice.message + '\n';
        for (const SheetNotice& notice : file.page ? file.notFollowed : std::vector<SheetNotice>{})
            text += notice.message + '\n';
    }
    for (const FileCheck& file : check.files)
        text += summaryLine(file);
    const std::size_t pages = static_cast<std::size_t>(
        std::ranges::count_if(check.files, [](const FileCheck& file) { return file.page; }));
    if (pages > 0)
        text += std::to_string(pages) + (pages == 1 ? " page, " : " pages, ") +
                std::to_string(check.pageFindings.size()) +
                (check.pageFindings.size() == 1 ? " finding" : " findings") +
                " (read with scripting off, as a browser shows a page without its scripts)\n";
    return text;
}

} // namespace tinctor
