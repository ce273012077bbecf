// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
// The JUnit XML format, for CI servers that read nothing else: a test suite
// per file, a test case per page and pair. A pair that is not required
// passes whatever its ratio, as it does in every format.
#include "cli/page_check.h"
#include "cli/sheet_formats.h"

#include <algorithm>

namespace tinctor {

namespace {

// Text for an attribute or an element: the five reserved characters as
// entities, and control characters, which XML 1.0 cannot carry, as spaces.
std::string xmlText(std::string_view text)
{
    std::string result;
    for (const char c : text) {
        switch (c) {
        case '&':
            result += "&amp;";
            break;
        case '<':
            result += "&lt;";
            break;
        case '>':
            result += "&gt;";
            break;
        case '"':
            result += "&quot;";
            break;
        case '\'':
            result += "&apos;";
            break;
        default:
            result += static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' ? ' ' : c;
        }
    }
    return result;
}

std::string failureElement(const std::string& message, std::string_view type)
{
    return "      <failure message=\"" + xmlText(message) + "\" type=\"" + std::string(type) + "\"/>\n";
}

// Why a pair failed: its own finding, or the unresolved colours it needs.
std::string failureMessage(const FileCheck& file, std::size_t pageIndex, const PairCheck& pair)
{
    const auto finding = std::ranges::find_if(file.findings, [&](const Finding& candidate) {
        return candidate.page == pageIndex && candidate.rule == pairRule(pair.constraint) &&
               candidate.severity == FindingSeverity::Error;
    });
    if (finding != file.findings.end())
        return findingSentence(*finding);
    std::string message;
    for (const Finding& candidate : file.findings) {
        if (candidate.page == pageIndex && candidate.rule == FindingRule::UnresolvedColor &&
            std::ranges::count(pairSlots(pair.constraint), candidate.slot) > 0)
            message += (message.empty() ? "" : "; ") + findingSentence(candidate);
    }
    return message;
}

std::string suiteOf(const FileCheck& file)
{
    std::string cases;
    int tests = 0;
    int failures = 0;
    int errors = 0;
    if (file.problem) {
        ++tests;
        ++errors;
        cases += "    <testcase classname=\"" + xmlText(file.file) +
                 "\" name=\"read\">\n      <error message=\"" + xmlText(*file.problem) +
                 "\"/>\n    </testcase>\n";
    }
    // A page's verdicts are its findings, in the suite of their own.
    for (std::size_t index = 0; index < (file.page ? 0 : file.pages.size()); ++index) {
        const PageCheck& page = file.pages[index];
        const std::string className = xmlText(file.file) + '.' + std::string(schemeWord(page.page.scheme));
        for (const PairCheck& pair : page.pairs) {
            ++tests;
            cases += "    <testcase classname=\"" + className + "\" name=\"" +
                     std::string(pairName(pair.constraint)) + '"';
            if (pair.passes) {
                cases += "/>\n";
                continue;
            }
            ++failures;
            cases +=
                ">\n" + failureElement(failureMessage(file, index, pair), "contrast") + "    </testcase>\n";
        }
    }
    return "  <testsuite name=\"" + xmlText(file.file) + "\" tests=\"" + std::to_string(tests) +
           "\" failures=\"" + std::to_string(failures) + "\" errors=\"" + std::to_string(errors) + "\">\n" +
           cases + "  </testsuite>\n";
}

// Every page checked is a test case; every finding over pages a failure of
// the first page it names.
std::string pagesSuite(const SheetCheck& check)
{
    std::string cases;
    int tests = 0;
    int failures = 0;
    for (const FileCheck& file : check.files) {
        if (!file.page)
            continue;
        ++tests;
        std::string failed;
        for (const PageFinding& finding : check.pageFindings) {
            if (!finding.pages.empty() && *finding.pages.begin() == file.file)
                failed += failureElement(pageFindingSentence(finding, check.target), "contrast");
        }
        failures += failed.empty() && !file.fails ? 0 : 1;
        cases += "    <testcase classname=\"pages\" name=\"" + xmlText(file.file) + '"' +
                 (failed.empty() ? std::string("/>\n") : ">\n" + failed + "    </testcase>\n");
    }
    if (tests == 0)
        return {};
    return "  <testsuite name=\"pages\" tests=\"" + std::to_string(tests) + "\" failures=\"" +
           std::to_string(failures) + "\" errors=\"0\">\n" + cases + "  </testsuite>\n";
}

} // namespace

std::string sheetJunitReport(const SheetCheck& check)
{
    std::string suites;
    for (const FileCheck& file : check.files)
        suites += file.page ? std::string() : suiteOf(file);
    suites += pagesSuite(check);
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<testsuites name=\"tinctor-contrast\">\n" + suites +
           "</testsuites>\n";
}

} // namespace tinctor
