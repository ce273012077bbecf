// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "cli/sheet_check.h"

#include "color/color_code.h"
#include "color/contrast.h"
#include "words/window_words.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

namespace tinctor {

namespace {

// The rest of the finding stays at its defaults: no place, no slot, no replacement.
Finding findingOf(FindingRule rule, FindingSeverity severity)
{
    Finding finding;
    finding.rule = rule;
    finding.severity = severity;
    return finding;
}

// The foreground of each pair: the text for text on the background, the
// link for both link pairs.
int foregroundSlot(PagePair constraint)
{
    // The first slot of a pair is its foreground: 2 for text, 3 for the link.
    return pairSlots(constraint)[0];
}

// Gives nothing when the colour already passes, when neither side is nearer, or when the nearer
// side found no colour. Otherwise it gives that colour and its ratio, tagged with the side it came
// from.
std::optional<ColorSuggestion> nearerAnswer(const ReadableSuggestion& suggestion)
{
    if (suggestion.alreadyPasses || !suggestion.nearer)
        return std::nullopt;
    const ReadableAnswer& answer =
        *suggestion.nearer == ReadableSide::Darker ? suggestion.darker : suggestion.lighter;
    if (!answer.color)
        return std::nullopt;
    return ColorSuggestion{*answer.color, answer.ratio, *suggestion.nearer};
}

} // namespace

// The nearest readable colour for a foreground that only has to stand out
// from the background. The walk of the text slot on the page {back,
// foreground, back} judges exactly that: its link/text constraint then
// measures the foreground against the background at 3:1, which the 4.5:1
// or 7:1 of text/background already implies.
std::optional<ColorSuggestion> suggestionOnBackground(Color back, Color foreground, ReadableTarget target)
{
    return nearerAnswer(readableSuggestion({back, foreground, back}, 2, target));
}

namespace {

// Called only when all three page colours are resolved, because it dereferences each of them.
std::optional<ColorSuggestion> pairSuggestion(const PageReading& page, const PairCheck& pair,
                                              ReadableTarget target)
{
    const int slot = foregroundSlot(pair.constraint);
    const Color back = *page.back.color;
    const Color foreground = *slotReading(page, slot).color;
    // Where links are told from the text by more than colour, link/text
    // does not bind the suggestion either.
    if (page.linkCue != LinkCue::None && pair.constraint != PagePair::LinkText)
        return suggestionOnBackground(back, foreground, target);
    // Otherwise the suggestion is worked out on the real page, so a new link colour must also keep
    // its distance from the text.
    return nearerAnswer(readableSuggestion({back, *page.text.color, *page.link.color}, slot, target));
}

// A pair needs both sides resolved to get a ratio. A required pair with no ratio fails. A
// link/text pair is not required when links have a cue besides colour, so it passes whatever its
// ratio.
PairCheck checkPair(const PageReading& page, PagePair constraint, ReadableTarget target)
{
    PairCheck pair;
    pair.constraint = constraint;
    pair.needs = pairThreshold(constraint, target);
    pair.required = constraint != PagePair::LinkText || page.linkCue == LinkCue::None;
    const std::optional<Color> foreground = slotReading(page, foregroundSlot(constraint)).color;
    // Links against the text are measured against the text colour; the other two pairs against the
    // background.
    const std::optional<Color> under = constraint == PagePair::LinkText ? page.text.color : page.back.color;
    if (foreground && under)
        pair.ratio = contrastRatio(*foreground, *under);
    pair.passes = !pair.required || (pair.ratio && *pair.ratio >= pair.needs);
    // A suggestion is sought only for a measured failure with all three colours known, which
    // pairSuggestion needs.
    if (!pair.passes && pair.ratio && page.back.color && page.text.color && page.link.color)
        pair.suggestion = pairSuggestion(page, pair, target);
    return pair;
}

StateCheck checkState(const PageReading& page, const LinkStateReading& state, ReadableTarget target)
{
    // Starts as passing with no ratio, so a state with an unresolved link colour or background
    // passes here; addPageFindings still reports an unresolved state colour.
    StateCheck check{state, std::nullopt, true, std::nullopt};
    if (!state.link.color || !page.back.color)
        return check;
    check.ratio = contrastRatio(*state.link.color, *page.back.color);
    // Link states use the same threshold as links on the background.
    check.passes = *check.ratio >= pairThreshold(PagePair::LinkBackground, target);
    if (!check.passes)
        check.suggestion = suggestionOnBackground(*page.back.color, *state.link.color, target);
    return check;
}

LinkCue stateCue(const PageReading& page, std::string_view state)
{
    const auto found = std::ranges::find_if(
        page.states, [&](const LinkStateReading& reading) { return reading.state == state; });
    // A state the page does not list falls back to the page's own link cue.
    return found == page.states.end() ? page.linkCue : found->cue;
}

std::string pageWords(const PageReading& page)
{
    return std::string(schemeWord(page.scheme)) + " page";
}

// Through var() the colour is written elsewhere than the declaration that
// uses it: that is where to change it.
std::string valueWords(const SlotReading& slot)
{
    // Only lines are compared, so a value written through var() on the declaration's own line adds
    // no words.
    if (!slot.source || slot.source->valuePlace.line == slot.source->declaration.line)
        return {};
    return "; the color is written at " + std::to_string(slot.source->valuePlace.line) + ':' +
           std::to_string(slot.source->valuePlace.column);
}

std::string suggestionWords(const std::optional<ColorSuggestion>& suggestion)
{
    // Also reached when a pair fails but nearerAnswer finds nothing on the nearer side.
    if (!suggestion)
        return "; no color of its hue meets every pair it is in";
    return "; nearest readable " + colorText(suggestion->color) + " (" + ratioText(suggestion->ratio) + ')';
}

// Where a finding about a slot points: the declaration that won, if the
// sheet set the slot at all.
void placeAtSource(Finding& finding, const SlotReading& slot,
                   const std::optional<ColorSuggestion>& suggestion)
{
    // With no source the slot keeps the browser's colour, and the finding gets no place.
    if (!slot.source)
        return;
    finding.place = slot.source->declaration;
    // A value built from parts cannot be swapped as one byte range, so it gets a place but no
    // replacement.
    if (suggestion && !slot.source->builtFromParts) {
        finding.replacement = suggestion->color;
        finding.replacedBytes = slot.source->value;
    }
}

std::string_view slotTitle(int slot)
{
    // Slot 1, or any other number, is the background.
    switch (slot) {
    case 2:
        return "Text color unresolved";
    case 3:
        return "Link color unresolved";
    }
    return "Background unresolved";
}

std::string_view stateTitle(std::string_view state)
{
    if (state == "visited")
        return "Visited links on the background";
    if (state == "hover")
        return "Hovered links on the background";
    if (state == "focus")
        return "Focused links on the background";
    if (state == "active")
        return "Active links on the background";
    return "Links in a state on the background";
}

// Findings are added in this order: unresolved slots, failing or merely noted pairs, the
// colour-alone note, then link states. All of them are stamped with the page's index, which is
// file.pages.size() only because checkReading pushes the page after this call.
void addPageFindings(FileCheck& file, const PageCheck& check, ReadableTarget target)
{
    const std::size_t firstFinding = file.findings.size();
    const PageReading& page = check.page;
    const std::string where = " (" + std::string(targetName(target)) + ", " + pageWords(page) + ')';
    for (const int slot : {1, 2, 3}) {
        const SlotReading& reading = slotReading(page, slot);
        if (reading.color)
            continue;
        Finding finding = findingOf(FindingRule::UnresolvedColor, FindingSeverity::Error);
        finding.slot = slot;
        placeAtSource(finding, reading, std::nullopt);
        finding.title = slotTitle(slot);
        finding.detail = reading.unresolved + " (" + pageWords(page) + ')';
        file.findings.push_back(std::move(finding));
    }
    for (const PairCheck& pair : check.pairs) {
        // A pair with an unresolved side is skipped here: the unresolved-slot finding above
        // already covers it.
        if (!pair.ratio)
            continue;
        const SlotReading& foreground = slotReading(page, foregroundSlot(pair.constraint));
        Finding finding = findingOf(pairRule(pair.constraint), FindingSeverity::Error);
        finding.title = pairTitle(pair.constraint);
        if (!pair.passes) {
            placeAtSource(finding, foreground, pair.suggestion);
            finding.detail = ratioText(*pair.ratio) + ", needs " + thresholdText(pair.needs) + where +
                             suggestionWords(pair.suggestion) + valueWords(foreground);
            file.findings.push_back(std::move(finding));
        } else if (!pair.required && *pair.ratio < pair.needs) {
            placeAtSource(finding, foreground, std::nullopt);
            finding.severity = FindingSeverity::Note;
            finding.detail = ratioText(*pair.ratio) + " (" + pageWords(page) +
                             "), not required: links stand out by " + words::linkCue(page.linkCue);
            file.findings.push_back(std::move(finding));
        }
    }
    // Links with no cue besides colour get a note even when every pair passes, saying what hover
    // and focus show instead.
    if (page.linkCue == LinkCue::None && page.link.color) {
        Finding finding = findingOf(FindingRule::LinksAgainstText, FindingSeverity::Note);
        placeAtSource(finding, page.link, std::nullopt);
        finding.title = "Links told from the text by color alone";
        finding.detail = "on hover they show " + words::linkCue(check.hoverCue) + ", on focus " +
                         words::linkCue(check.focusCue) + " (" + pageWords(page) + ')';
        file.findings.push_back(std::move(finding));
    }
    // A state in the link's own colour fails with the link, which is
    // reported already.
    for (const StateCheck& state : check.states) {
        Finding finding = findingOf(FindingRule::LinkStateOnBackground, FindingSeverity::Warning);
        finding.title = stateTitle(state.state.state);
        if (!state.state.link.color) {
            placeAtSource(finding, state.state.link, std::nullopt);
            finding.detail = "unresolved: " + state.state.link.unresolved + " (" + pageWords(page) + ')';
        } else if (state.ratio && !state.passes && state.state.link.color != page.link.color) {
            placeAtSource(finding, state.state.link, state.suggestion);
            finding.detail = ratioText(*state.ratio) + ", needs " +
                             thresholdText(pairThreshold(PagePair::LinkBackground, target)) + where +
                             suggestionWords(state.suggestion) + valueWords(state.state.link);
        } else {
            continue;
        }
        file.findings.push_back(std::move(finding));
    }
    // Only the findings this page added get its index; notices added earlier in checkReading keep
    // none.
    for (std::size_t index = firstFinding; index < file.findings.size(); ++index)
        file.findings[index].page = file.pages.size();
}

// Each notice becomes a warning at the notice's own place; warnings never set fails.
void addNotices(FileCheck& file, const std::vector<SheetNotice>& notices, FindingRule rule,
                std::string_view title)
{
    for (const SheetNotice& notice : notices) {
        Finding finding = findingOf(rule, FindingSeverity::Warning);
        finding.place = notice.place;
        finding.title = title;
        finding.detail = notice.message;
        file.findings.push_back(std::move(finding));
    }
}

} // namespace

// Reader notices come first, then each page's checks and findings in the order the reader gave
// them. A file fails when any page has an unresolved colour or a failing pair. State failures and
// notes do not make it fail.
FileCheck checkReading(std::string file, const SheetReading& reading, ReadableTarget target)
{
    FileCheck check;
    check.file = std::move(file);
    check.notFollowed = reading.notFollowed;
    check.warnings = reading.warnings;
    addNotices(check, reading.notFollowed, FindingRule::ImportNotFollowed, "@import not followed");
    addNotices(check, reading.warnings, FindingRule::ReaderWarning, "Reading the sheet");
    for (const PageReading& page : reading.pages) {
        PageCheck pageCheck;
        pageCheck.page = page;
        for (std::size_t index = 0; index < kPagePairs.size(); ++index)
            pageCheck.pairs[index] = checkPair(page, kPagePairs[index], target);
        for (const LinkStateReading& state : page.states)
            pageCheck.states.push_back(checkState(page, state, target));
        pageCheck.hoverCue = stateCue(page, "hover");
        pageCheck.focusCue = stateCue(page, "focus");
        // This counts on its own: a link/text pair that is not required passes with no ratio, yet
        // an unresolved text colour still fails the file.
        const bool unresolved = !page.back.color || !page.text.color || !page.link.color;
        check.fails =
            check.fails || unresolved ||
            std::ranges::any_of(pageCheck.pairs, [](const PairCheck& pair) { return !pair.passes; });
        addPageFindings(check, pageCheck, target);
        check.pages.push_back(std::move(pageCheck));
    }
    return check;
}

// The problem is kept both as an error finding, for the reports, and in problem, which checkStatus
// reads.
FileCheck unreadableFile(std::string file, std::string problem, std::optional<SheetPlace> place)
{
    FileCheck check;
    check.file = std::move(file);
    Finding finding = findingOf(FindingRule::UnreadableFile, FindingSeverity::Error);
    finding.place = place;
    finding.title = "Cannot read";
    finding.detail = problem;
    check.findings.push_back(std::move(finding));
    check.problem = std::move(problem);
    check.problemPlace = place;
    return check;
}

// An unreadable file gives 2 even when other files fail, so 2 outranks 1.
int checkStatus(const SheetCheck& check)
{
    if (std::ranges::any_of(check.files, [](const FileCheck& file) { return file.problem.has_value(); }))
        return 2;
    if (std::ranges::any_of(check.files, [](const FileCheck& file) { return file.fails; }))
        return 1;
    return 0;
}

// The title's first ASCII capital is lowered. A detail that starts with a digit follows after a
// space, so "Text on the background" and "2.85:1, needs 4.5:1" give "text on the background
// 2.85:1, needs 4.5:1". Any other detail follows after ": ".
std::string findingSentence(const Finding& finding)
{
    // The reader's notices say what they are about on their own.
    if (finding.rule == FindingRule::ImportNotFollowed || finding.rule == FindingRule::ReaderWarning)
        return finding.detail;
    std::string sentence = finding.title;
    if (!sentence.empty() && sentence.front() >= 'A' && sentence.front() <= 'Z')
        sentence.front() = static_cast<char>(sentence.front() - 'A' + 'a');
    const bool measured =
        !finding.detail.empty() && finding.detail.front() >= '0' && finding.detail.front() <= '9';
    return sentence + (measured ? " " : ": ") + finding.detail;
}

// Link/text, and any value not listed, map to the links-against-text rule.
FindingRule pairRule(PagePair constraint)
{
    switch (constraint) {
    case PagePair::TextBackground:
        return FindingRule::TextOnBackground;
    case PagePair::LinkBackground:
        return FindingRule::LinksOnBackground;
    case PagePair::LinkText:
        break;
    }
    return FindingRule::LinksAgainstText;
}

// Error, and any value not listed, give "error".
std::string_view severityWord(FindingSeverity severity)
{
    switch (severity) {
    case FindingSeverity::Warning:
        return "warning";
    case FindingSeverity::Note:
        return "note";
    case FindingSeverity::Error:
        break;
    }
    return "error";
}

std::string_view schemeWord(ColorScheme scheme)
{
    return scheme == ColorScheme::Dark ? "dark" : "light";
}

// None gives an empty view.
std::string_view cueWord(LinkCue cue)
{
    switch (cue) {
    case LinkCue::Underline:
        return "underline";
    case LinkCue::Border:
        return "border";
    case LinkCue::Weight:
        return "weight";
    case LinkCue::Style:
        return "style";
    case LinkCue::None:
        break;
    }
    return {};
}

// colorCode's text with '#' in front.
std::string colorText(Color color)
{
    return '#' + colorCode(color);
}

// A value outside the three pairs gives an empty title.
std::string_view pairTitle(PagePair constraint)
{
    switch (constraint) {
    case PagePair::TextBackground:
        return "Text on the background";
    case PagePair::LinkBackground:
        return "Links on the background";
    case PagePair::LinkText:
        return "Links against the text";
    }
    return {};
}

} // namespace tinctor
