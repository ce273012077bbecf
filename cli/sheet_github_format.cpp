// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
// The GitHub Actions format: one workflow command per finding, which the
// runner shows as an annotation on the file and line.
#include "cli/page_check.h"
#include "cli/sheet_formats.h"

namespace tinctor {

namespace {

// The workflow-command syntax reserves "%", CR and LF in a message, and ":"
// and "," as well in a property's value.
std::string escaped(std::string_view text, bool property)
{
    std::string result;
    for (const char c : text) {
        if (c == '%')
            result += "%25";
        else if (c == '\r')
            result += "%0D";
        else if (c == '\n')
            result += "%0A";
        else if (property && c == ':')
            result += "%3A";
        else if (property && c == ',')
            result += "%2C";
        else
            result += c;
    }
    return result;
}

std::string_view commandWord(FindingSeverity severity)
{
    switch (severity) {
    case FindingSeverity::Warning:
        return "warning";
    case FindingSeverity::Note:
        return "notice";
    case FindingSeverity::Error:
        break;
    }
    return "error";
}

} // namespace

std::string sheetGithubReport(const SheetCheck& check)
{
    std::string commands;
    for (const FileCheck& file : check.files) {
        for (const Finding& finding : file.findings) {
            commands +=
                "::" + std::string(commandWord(finding.severity)) + " file=" + escaped(file.file, true);
            if (finding.place)
                commands += ",line=" + std::to_string(finding.place->line) +
                            ",col=" + std::to_string(finding.place->column);
            commands +=
                ",title=" + escaped(finding.title, true) + "::" + escaped(finding.detail, false) + '\n';
        }
    }
    for (const PageFinding& finding : check.pageFindings) {
        const SheetPlace place = pageFindingPlace(finding);
        commands += std::string(finding.rule == FindingRule::UnresolvedColor ? "::warning" : "::error") +
                    " file=" + escaped(pageFindingFile(finding), true) +
                    ",line=" + std::to_string(place.line) + ",col=" + std::to_string(place.column) +
                    ",title=" + escaped(pageFindingTitle(finding), true) +
                    "::" + escaped(pageFindingSentence(finding, check.target), false) + '\n';
    }
    return commands;
}

} // namespace tinctor
