// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "cli/sheet_command.h"

#include "cli/sheet_arguments.h"
#include "cli/sheet_check.h"
#include "cli/sheet_files.h"
#include "cli/sheet_fix.h"
#include "cli/sheet_formats.h"
#include "sheet/reader.h"

#include <variant>

namespace tinctor {

namespace {

CommandOutcome refuse(const std::string& problem)
{
    return {{}, "tinctor-contrast: " + problem + '\n', kBadArguments};
}

// The name a sheet goes by in the report: standard input has none of its own.
std::string reportName(const std::string& path)
{
    return path == "-" ? "<stdin>" : path;
}

FileCheck checkFile(const std::string& path, const SheetArguments& arguments)
{
    const SheetFileRead file = readSheetFile(path);
    if (!file.bytes)
        return unreadableFile(reportName(path), file.problem, std::nullopt);
    const std::variant<SheetReading, SheetReadError> reading = readStyleSheet(*file.bytes, arguments.options);
    if (const auto* error = std::get_if<SheetReadError>(&reading))
        return unreadableFile(reportName(path), error->message, error->place);
    return checkReading(reportName(path), std::get<SheetReading>(reading), arguments.target);
}

std::string formatted(const SheetCheck& check, SheetFormat format)
{
    switch (format) {
    case SheetFormat::Json:
        return sheetJsonReport(check);
    case SheetFormat::Sarif:
        return sheetSarifReport(check);
    case SheetFormat::Github:
        return sheetGithubReport(check);
    case SheetFormat::Junit:
        return sheetJunitReport(check);
    case SheetFormat::Text:
        break;
    }
    return sheetTextReport(check);
}

} // namespace

CommandOutcome runSheetCommand(const std::vector<std::string>& arguments)
{
    const std::variant<SheetArguments, std::string> read = readSheetArguments(arguments);
    if (const auto* problem = std::get_if<std::string>(&read))
        return refuse(*problem);
    const SheetArguments& sheetArguments = std::get<SheetArguments>(read);
    if (const std::optional<std::string> problem = sheetOptionsProblem(sheetArguments.options))
        return refuse(*problem);
    if (sheetArguments.fix)
        return runSheetFix(sheetArguments);

    SheetCheck check;
    check.target = sheetArguments.target;
    std::string errors;
    for (const std::string& path : sheetArguments.files) {
        check.files.push_back(checkFile(path, sheetArguments));
        // The machine-read formats go to files in CI; standard error names
        // an unreadable file for the log as well.
        const FileCheck& file = check.files.back();
        if (file.problem && sheetArguments.format != SheetFormat::Text)
            errors += "tinctor-contrast: " + file.file + ": " + *file.problem + '\n';
    }
    return {formatted(check, sheetArguments.format), errors, checkStatus(check)};
}

} // namespace tinctor
