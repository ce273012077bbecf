// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "cli/page_check.h"

#include "color/contrast.h"
#include "pages/nth_child_paths.h"

namespace tinctor {

namespace {

constexpr std::size_t kExamples = 5;

// Large text needs less: 3:1 at AA, 4.5:1 at AAA.
double textThreshold(bool large, ReadableTarget target)
{
    if (target == ReadableTarget::AAA)
        return large ? kAARatio : kAAARatio;
    return large ? kAALargeRatio : kAARatio;
}

ElementCheck judged(const HtmlDocument& document, const NthChildPaths& paths, const ElementReading& reading,
                    ReadableTarget target)
{
    ElementCheck check;
    check.reading = reading;
    check.path = paths.of(reading.element);
    const TextPlace place = document.placeOf(document.elements()[reading.element].offset);
    check.place = {static_cast<int>(place.line), static_cast<int>(place.column)};
    if (!reading.unresolved.empty() || !reading.color || !reading.background)
        return check;
    check.ratio = contrastRatio(*reading.color, *reading.background);
    check.passes = *check.ratio >= textThreshold(reading.large, target);
    if (reading.link && reading.cue == LinkCue::None && reading.surrounding) {
        check.linkRatio = contrastRatio(*reading.color, *reading.surrounding);
        check.passes = check.passes && *check.linkRatio >= kLinkTextRatio;
    }
    return check;
}

// The page in three colours, as a sheet's page is checked.
SheetReading pageColors(const PageRead& read)
{
    SheetReading reading;
    for (const SchemeReading& scheme : read.schemes)
        reading.pages.push_back(scheme.page);
    return reading;
}

} // namespace

WrittenAt writtenAt(const PageStyle& style, const std::optional<ValueSource>& source)
{
    WrittenAt at;
    if (!source)
        return at;
    const SourcePlace declaration = style.placeOf(source->value.begin);
    const SourcePlace valueEnd = style.placeOf(source->value.end);
    at.file = style.sources[static_cast<std::size_t>(declaration.source)].file;
    at.declaration = source->declarationText;
    at.place = declaration.place;
    if (!source->builtFromParts && valueEnd.source == declaration.source &&
        valueEnd.offset >= declaration.offset)
        at.value = ByteRange{declaration.offset, valueEnd.offset};
    return at;
}

void SiteFindings::add(const std::string& page, const HtmlDocument& document, const PageStyle& style,
                       ColorScheme scheme, const ElementCheck& element, ReadableTarget target)
{
    const ElementReading& reading = element.reading;
    const auto record = [&](FindingRule rule, const std::optional<ValueSource>& color,
                            const std::optional<ValueSource>& background, std::optional<double> ratio,
                            double needs) {
        WrittenAt colorAt = writtenAt(style, color);
        WrittenAt backgroundAt = writtenAt(style, background);
        const auto key = std::make_tuple(static_cast<int>(rule), static_cast<int>(scheme),
                                         colorAt.file + ':' + std::to_string(colorAt.place.line) + ':' +
                                             std::to_string(colorAt.place.column),
                                         backgroundAt.file + ':' + std::to_string(backgroundAt.place.line) +
                                             ':' + std::to_string(backgroundAt.place.column),
                                         reading.unresolved);
        auto [found, added] = m_index.try_emplace(key, m_findings.size());
        if (added) {
            PageFinding finding;
            finding.rule = rule;
            finding.scheme = scheme;
            finding.color = std::move(colorAt);
            finding.background = std::move(backgroundAt);
            finding.needs = needs;
            finding.unresolved = reading.unresolved;
            m_findings.push_back(std::move(finding));
        }
        PageFinding& finding = m_findings[found->second];
        if (ratio && (!finding.ratio || *ratio < *finding.ratio)) {
            finding.ratio = ratio;
            if (rule != FindingRule::LinksAgainstText && reading.color && reading.background) {
                const std::optional<ColorSuggestion> suggestion =
                    suggestionOnBackground(*reading.background, *reading.color, target);
                finding.suggestion = suggestion ? std::optional<Color>(suggestion->color) : std::nullopt;
                finding.suggestionRatio = suggestion ? suggestion->ratio : 1;
            }
        }
        ++finding.elements;
        finding.pages.insert(page);
        if (finding.examples.size() < kExamples)
            finding.examples.push_back({page, element.place, shortPath(document, reading.element)});
    };
    if (!reading.unresolved.empty()) {
        record(FindingRule::UnresolvedColor, reading.colorSource, reading.backgroundSource, std::nullopt, 0);
        return;
    }
    const double needs = textThreshold(reading.large, target);
    if (element.ratio && *element.ratio < needs)
        record(reading.link ? FindingRule::LinksOnBackground : FindingRule::TextOnBackground,
               reading.colorSource, reading.backgroundSource, element.ratio, needs);
    if (element.linkRatio && *element.linkRatio < kLinkTextRatio)
        record(FindingRule::LinksAgainstText, reading.colorSource, reading.surroundingSource,
               element.linkRatio, kLinkTextRatio);
}

std::string pageFindingTitle(const PageFinding& finding)
{
    switch (finding.rule) {
    case FindingRule::LinksOnBackground:
        return "Links on the background";
    case FindingRule::LinksAgainstText:
        return "Links against the text";
    case FindingRule::UnresolvedColor:
        return "Unresolved color";
    default:
        break;
    }
    return "Text on the background";
}

std::string pageFindingFile(const PageFinding& finding)
{
    return finding.color.file.empty() && !finding.examples.empty() ? finding.examples.front().file
                                                                   : finding.color.file;
}

SheetPlace pageFindingPlace(const PageFinding& finding)
{
    return finding.color.file.empty() && !finding.examples.empty() ? finding.examples.front().place
                                                                   : finding.color.place;
}

std::string pageFindingSentence(const PageFinding& finding, ReadableTarget target)
{
    const auto where = [](const WrittenAt& at, std::string_view what) {
        if (at.file.empty())
            return std::string("the browser's own ") + std::string(what);
        return at.declaration + " at " + at.file + ':' + std::to_string(at.place.line) + ':' +
               std::to_string(at.place.column);
    };
    std::string sentence;
    const std::string page = std::string(schemeWord(finding.scheme)) + " page";
    if (finding.rule == FindingRule::UnresolvedColor) {
        sentence = "color unresolved on the " + page + ": " + finding.unresolved;
    } else {
        const bool againstText = finding.rule == FindingRule::LinksAgainstText;
        sentence = std::string(againstText                                      ? "links against the text"
                               : finding.rule == FindingRule::LinksOnBackground ? "links on the background"
                                                                                : "text on the background") +
                   ' ' + ratioText(finding.ratio.value_or(1)) + ", needs " + ratioText(finding.needs) + " (" +
                   std::string(targetName(target)) + ", " + page + "): " + where(finding.color, "color") +
                   (againstText ? " against " : " on ") +
                   where(finding.background, againstText ? "text color" : "background");
    }
    sentence += "; " + std::to_string(finding.elements) + (finding.elements == 1 ? " element" : " elements") +
                " on " + std::to_string(finding.pages.size()) +
                (finding.pages.size() == 1 ? " page" : " pages") + ':';
    for (std::size_t index = 0; index < finding.examples.size(); ++index) {
        const PageExample& example = finding.examples[index];
        sentence += (index ? ", " : " ") + example.file + ':' + std::to_string(example.place.line) + ':' +
                    std::to_string(example.place.column) + ' ' + example.path;
    }
    if (static_cast<std::size_t>(finding.elements) > finding.examples.size())
        sentence += ", ...";
    if (finding.suggestion)
        sentence += "; nearest readable " + colorText(*finding.suggestion) + " (" +
                    ratioText(finding.suggestionRatio) + ")";
    return sentence;
}

FileCheck checkPage(std::string file, const PageRead& read, ReadableTarget target, SiteFindings& findings)
{
    FileCheck check = checkReading(file, pageColors(read), target);
    check.page = true;
    // The page's own three colours are summed up; its findings are its elements'.
    check.findings.clear();
    // What the page reader left out or read otherwise than a browser.
    for (const ReadingNote& note : read.document->notes()) {
        const TextPlace place = read.document->placeOf(note.offset);
        check.warnings.push_back({{static_cast<int>(place.line), static_cast<int>(place.column)},
                                  check.file + ':' + std::to_string(place.line) + ':' +
                                      std::to_string(place.column) + ": " + note.message});
    }
    for (const std::string& warning : read.style.warnings)
        check.warnings.push_back({{}, warning});
    for (const std::string& notice : read.style.notices)
        check.notFollowed.push_back({{}, notice});
    check.fails = false;
    const NthChildPaths paths(*read.document);
    for (const SchemeReading& scheme : read.schemes) {
        SchemeElements elements;
        elements.scheme = scheme.scheme;
        for (const ElementReading& reading : scheme.elements) {
            ElementCheck element = judged(*read.document, paths, reading, target);
            check.fails = check.fails || !element.passes;
            ++check.elementsChecked;
            check.elementsFailing += element.passes ? 0 : 1;
            findings.add(check.file, *read.document, read.style, scheme.scheme, element, target);
            elements.elements.push_back(std::move(element));
        }
        check.elements.push_back(std::move(elements));
    }
    return check;
}

} // namespace tinctor
