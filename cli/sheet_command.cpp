// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "cli/sheet_command.h"

#include "cli/page_check.h"
#include "cli/page_files.h"
#include "cli/sheet_arguments.h"
#include "cli/sheet_check.h"
#include "cli/sheet_files.h"
#include "cli/sheet_fix.h"
#include "cli/sheet_formats.h"
#include "sheet/reader.h"

#include <filesystem>
#include <map>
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

// The sheets the pages link, each file read once in a run however many
// paths lead to it, so that an @import through a symbolic link back to a
// sheet that imports it is seen as the cycle it is.
class SheetCache {
public:
    // The first page to link a sheet decides the encoding it falls back to.
    const SheetFile& operator()(const std::string& path, const Encoding& environment)
    {
        auto named = m_byPath.find(path);
        if (named != m_byPath.end())
            return *named->second;
        std::error_code error;
        const std::filesystem::path real = std::filesystem::canonical(path, error);
        const std::string key = error ? path : real.string();
        auto found = m_files.find(key);
        if (found == m_files.end()) {
            SheetFileRead read = readSheetFile(path);
            found = m_files
                        .emplace(key, read.bytes ? sheetFileOf(std::move(*read.bytes), environment)
                                                 : unreadableSheetFile(std::move(read.problem)))
                        .first;
        }
        return *m_byPath.emplace(path, &found->second).first->second;
    }

private:
    std::map<std::string, SheetFile> m_files;         // by the file's real path
    std::map<std::string, const SheetFile*> m_byPath; // by the path asked for
};

// A page's bytes are text unless a NUL byte says otherwise near its start.
bool looksLikeText(const std::string& bytes)
{
    return bytes.find('\0') >= std::min<std::size_t>(bytes.size(), 1024);
}

struct PageRun {
    const SheetArguments& arguments;
    SheetCache& sheets;
    SheetCheck& check;
    ParsedStyleCache styles;
};

FileCheck checkPageFile(const std::string& path, const std::string& root, PageRun& run,
                        SiteFindings& findings)
{
    const SheetFileRead file = readSheetFile(path);
    if (!file.bytes)
        return unreadableFile(path, file.problem, std::nullopt);
    if (!looksLikeText(*file.bytes))
        return unreadableFile(path, "not text: a NUL byte among its first bytes", std::nullopt);
    AddressContext addresses;
    addresses.root = run.arguments.root.empty() ? root : run.arguments.root;
    addresses.maps = run.arguments.maps;
    const CarriedAttributes darkWhen = darkPageCarries(run.arguments.options);
    const SheetFileSource sheets = [&run](const std::string& sheet,
                                          const Encoding& environment) -> const SheetFile& {
        return run.sheets(sheet, environment);
    };
    const PageRead read = readPage(*file.bytes, {path, addresses, sheets, darkWhen, &run.styles});
    return checkPage(path, read, run.arguments.target, findings);
}

// Why a folder named on the command line cannot be walked, if it cannot:
// "No such file or directory" says more than that it holds no pages.
std::optional<std::string> folderProblem(const std::string& path)
{
    std::error_code error;
    if (std::filesystem::is_directory(path, error))
        return std::nullopt;
    return error ? error.message() : "not a folder";
}

std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash + 1);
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

CommandOutcome runSheetCommand(const std::vector<std::string>& arguments, const OutputStream& stream)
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
    SheetCache sheets;
    SiteFindings findings;
    PageRun run{sheetArguments, sheets, check, {}};
    // JSON is written file by file where it can be, so that a site's
    // elements are never all held at once; the other formats need only the
    // findings and each file's summary.
    const bool json = sheetArguments.format == SheetFormat::Json;
    const bool streaming = json && stream;
    const auto add = [&](FileCheck file) {
        if (streaming) {
            stream((check.files.empty() ? sheetJsonHead(check.target) : std::string(",")) +
                   sheetJsonFile(file));
        }
        if (streaming || !json)
            file.elements.clear();
        // The machine-read formats go to files in CI; standard error names
        // an unreadable file for the log as well.
        if (file.problem && sheetArguments.format != SheetFormat::Text)
            errors += "tinctor-contrast: " + file.file + ": " + *file.problem + '\n';
        check.files.push_back(std::move(file));
    };
    for (const std::string& path : sheetArguments.files) {
        if (isSheetArgument(path)) {
            add(checkFile(path, sheetArguments));
        } else if (isPageArgument(path) && !isFolderArgument(path)) {
            add(checkPageFile(path, folderOf(path), run, findings));
        } else if (const std::optional<std::string> problem = folderProblem(path)) {
            add(unreadableFile(path, *problem, std::nullopt));
        } else {
            const PageWalk walk = pagesUnder(path);
            for (const std::string& warning : walk.warnings)
                errors += "tinctor-contrast: " + warning + '\n';
            if (walk.pages.empty())
                add(unreadableFile(path, "a folder without pages (.html, .htm)", std::nullopt));
            for (const std::string& page : walk.pages)
                add(checkPageFile(page, path, run, findings));
        }
    }
    if (streaming) {
        stream(check.files.empty() ? sheetJsonHead(check.target) + sheetJsonTail() : sheetJsonTail());
        return {{}, errors, checkStatus(check)};
    }
    check.pageFindings = findings.findings();
    return {formatted(check, sheetArguments.format), errors, checkStatus(check)};
}

} // namespace tinctor
