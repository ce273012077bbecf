// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
// The SARIF 2.1.0 format, for code-scanning services: one run, a rule for
// each pair and for each other kind of finding, a result per finding at its
// declaration, and each suggestion as a fix that replaces the bytes of the
// colour's value. Columns count Unicode code points, as the reader does.
#include "cli/page_check.h"
#include "cli/sheet_formats.h"

#include "identity/identity.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cctype>

namespace tinctor {

namespace {

using Json = nlohmann::ordered_json;

struct RuleText {
    FindingRule rule;
    const char* id;
    const char* name;
    const char* description;
};

// In the order of FindingRule, so that a rule's index is its position.
constexpr std::array<RuleText, 8> kRules = {{
    {FindingRule::TextOnBackground, "text-on-background", "TextOnBackground",
     "Body text needs 4.5:1 against the page background at AA, 7:1 at AAA (WCAG 1.4.3, 1.4.6)."},
    {FindingRule::LinksOnBackground, "links-on-background", "LinksOnBackground",
     "Links need 4.5:1 against the page background at AA, 7:1 at AAA (WCAG 1.4.3, 1.4.6)."},
    {FindingRule::LinksAgainstText, "links-against-text", "LinksAgainstText",
     "Links that only their colour tells from the text around them need 3:1 against it (WCAG 1.4.1, G183)."},
    {FindingRule::LinkStateOnBackground, "link-state-on-background", "LinkStateOnBackground",
     "Visited, hovered, focused and active links on the page background, at the level's ratio."},
    {FindingRule::UnresolvedColor, "unresolved-color", "UnresolvedColor",
     "A colour of the page depends on something the reader does not evaluate, so it is not judged."},
    {FindingRule::ImportNotFollowed, "import-not-followed", "ImportNotFollowed",
     "An @import is not read: colours it sets are not part of the check."},
    {FindingRule::ReaderWarning, "sheet-notice", "SheetNotice",
     "Something in the sheet that a reader of the check should know."},
    {FindingRule::UnreadableFile, "unreadable-file", "UnreadableFile",
     "The file could not be read as a UTF-8 style sheet."},
}};

std::size_t ruleIndex(FindingRule rule)
{
    for (std::size_t index = 0; index < kRules.size(); ++index) {
        if (kRules[index].rule == rule)
            return index;
    }
    return 0;
}

Json ruleOf(const RuleText& rule)
{
    return {{"id", rule.id},
            {"name", rule.name},
            {"shortDescription", {{"text", rule.description}}},
            {"helpUri", std::string(identity::kHomePage)}};
}

// The file as a URI reference: relative paths stay relative to where the
// command ran (code-scanning services take them from the repository's top),
// absolute ones become file: URIs; bytes outside the unreserved set and "/"
// are percent-encoded.
std::string fileUri(std::string_view file)
{
    constexpr std::string_view kHex = "0123456789ABCDEF";
    std::string uri = file.starts_with('/') ? "file://" : "";
    for (const char c : file) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || std::string_view("-._~/").find(c) != std::string_view::npos) {
            uri += c;
        } else {
            uri += '%';
            uri += kHex[byte >> 4];
            uri += kHex[byte & 0xF];
        }
    }
    return uri;
}

Json artifact(const std::string& file)
{
    return {{"uri", fileUri(file)}};
}

Json regionOf(SheetPlace place)
{
    return {{"startLine", place.line}, {"startColumn", place.column}};
}

Json fixOf(const std::string& file, ByteRange bytes, Color replacement)
{
    const Json change = {
        {"deletedRegion", {{"byteOffset", bytes.begin}, {"byteLength", bytes.end - bytes.begin}}},
        {"insertedContent", {{"text", colorText(replacement)}}}};
    return Json::array(
        {{{"description", {{"text", "Use the nearest readable color " + colorText(replacement) + '.'}}},
          {"artifactChanges",
           Json::array({{{"artifactLocation", artifact(file)}, {"replacements", Json::array({change})}}})}}});
}

// A finding over pages: at the colour's declaration, its example elements
// as related locations.
Json pageResultOf(const PageFinding& finding, ReadableTarget target)
{
    const std::size_t index = ruleIndex(finding.rule);
    std::string message = pageFindingSentence(finding, target);
    message.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(message.front())));
    const std::string file = pageFindingFile(finding);
    Json location = {{"artifactLocation", artifact(file)}, {"region", regionOf(pageFindingPlace(finding))}};
    Json related = Json::array();
    for (std::size_t at = 0; at < finding.examples.size(); ++at) {
        const PageExample& example = finding.examples[at];
        related.push_back(
            {{"id", at + 1},
             {"physicalLocation",
              {{"artifactLocation", artifact(example.file)}, {"region", regionOf(example.place)}}},
             {"message", {{"text", example.path}}}});
    }
    const bool unresolved = finding.rule == FindingRule::UnresolvedColor;
    Json result = {{"ruleId", kRules[index].id},
                   {"ruleIndex", index},
                   {"level", unresolved ? "warning" : "error"},
                   {"message", {{"text", message + '.'}}},
                   {"locations", Json::array({{{"physicalLocation", std::move(location)}}})},
                   {"relatedLocations", std::move(related)}};
    if (finding.suggestion && finding.color.value)
        result["fixes"] = fixOf(finding.color.file, *finding.color.value, *finding.suggestion);
    return result;
}

Json resultOf(const std::string& file, const Finding& finding)
{
    const std::size_t index = ruleIndex(finding.rule);
    std::string message = findingSentence(finding);
    message.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(message.front())));
    Json location = {{"artifactLocation", artifact(file)}};
    // A finding about the whole file (the browser's default colour, an
    // unreadable file) points at its start.
    const SheetPlace place = finding.place.value_or(SheetPlace{});
    location["region"] = regionOf(place);
    Json result = {{"ruleId", kRules[index].id},
                   {"ruleIndex", index},
                   {"level", std::string(severityWord(finding.severity))},
                   {"message", {{"text", message + '.'}}},
                   {"locations", Json::array({{{"physicalLocation", std::move(location)}}})}};
    if (finding.replacement && finding.replacedBytes)
        result["fixes"] = fixOf(file, *finding.replacedBytes, *finding.replacement);
    return result;
}

} // namespace

std::string sheetSarifReport(const SheetCheck& check)
{
    Json rules = Json::array();
    for (const RuleText& rule : kRules)
        rules.push_back(ruleOf(rule));
    Json results = Json::array();
    for (const FileCheck& file : check.files) {
        for (const Finding& finding : file.findings)
            results.push_back(resultOf(file.file, finding));
    }
    for (const PageFinding& finding : check.pageFindings)
        results.push_back(pageResultOf(finding, check.target));
    const Json driver = {{"name", "tinctor-contrast"},
                         {"version", std::string(identity::kVersion)},
                         {"informationUri", std::string(identity::kHomePage)},
                         {"rules", std::move(rules)}};
    const Json log = {{"$schema", "https://json.schemastore.org/sarif-2.1.0.json"},
                      {"version", "2.1.0"},
                      {"runs", Json::array({{{"tool", {{"driver", driver}}},
                                             {"columnKind", "unicodeCodePoints"},
                                             {"results", std::move(results)}}})}};
    return log.dump(2, ' ', false, Json::error_handler_t::replace) + '\n';
}

} // namespace tinctor
