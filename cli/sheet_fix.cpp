// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "cli/sheet_fix.h"

#include "cli/sheet_check.h"
#include "cli/sheet_files.h"
#include "cli/sheet_formats.h"
#include "color/contrast.h"
#include "color/readable_joint.h"
#include "sheet/reader.h"

#include <algorithm>

namespace tinctor {

namespace {

std::optional<Color> nearerColor(const ReadableSuggestion& suggestion)
{
    if (suggestion.alreadyPasses || !suggestion.nearer)
        return std::nullopt;
    return *suggestion.nearer == ReadableSide::Darker ? suggestion.darker.color : suggestion.lighter.color;
}

// A foreground's nearest readable colour on the background alone.
std::optional<Color> readableOn(Color back, Color foreground, ReadableTarget target)
{
    return nearerColor(readableSuggestion({back, foreground, back}, kTextSlot, target));
}

struct FileOutcome {
    FileCheck check;
    std::string lines; // "site.css:3:10: fixed: ..." and refusals
    bool unwritable = false;
};

std::string fixedLine(const std::string& file, const FixedColor& fixed)
{
    std::string line = file + ':';
    if (fixed.place)
        line += std::to_string(fixed.place->line) + ':' + std::to_string(fixed.place->column) + ':';
    return line + " fixed: " + colorText(fixed.from) + " -> " + colorText(fixed.to) + " (" +
           ratioText(fixed.ratio) + ")\n";
}

FileOutcome fixFile(const std::string& path, const SheetArguments& arguments)
{
    FileOutcome outcome;
    const SheetFileRead file = readSheetFile(path);
    if (!file.bytes) {
        outcome.check = unreadableFile(path, file.problem, std::nullopt);
        return outcome;
    }
    const auto read = readStyleSheet(*file.bytes, arguments.options);
    if (const auto* error = std::get_if<SheetReadError>(&read)) {
        outcome.check = unreadableFile(path, error->message, error->place);
        return outcome;
    }
    const SheetReading& reading = std::get<SheetReading>(read);
    const SheetFixPlan plan = planSheetFix(reading, arguments.target);
    outcome.check = checkReading(path, reading, arguments.target);
    if (plan.fixed.empty())
        return outcome;
    const auto written = writeStyleSheet(*file.bytes, reading, plan.wished, arguments.options);
    if (const auto* refusal = std::get_if<SheetWriteRefusal>(&written)) {
        for (const std::string& reason : refusal->reasons)
            outcome.lines += path + ": not fixed: " + reason + '\n';
        return outcome;
    }
    const WrittenSheet& sheet = std::get<WrittenSheet>(written);
    if (const auto problem = replaceSheetFile(path, sheet.text)) {
        outcome.lines += path + ": not fixed: " + *problem + '\n';
        outcome.unwritable = true;
        return outcome;
    }
    for (const FixedColor& fixed : plan.fixed)
        outcome.lines += fixedLine(path, fixed);
    for (const std::string& note : sheet.notes)
        outcome.lines += path + ": note: " + note + '\n';
    // The writer has read the new text and found the colours wished.
    outcome.check = checkReading(path, std::get<SheetReading>(readStyleSheet(sheet.text, arguments.options)),
                                 arguments.target);
    return outcome;
}

} // namespace

SheetFixPlan planSheetFix(const SheetReading& reading, ReadableTarget target)
{
    SheetFixPlan plan;
    for (const PageReading& page : reading.pages) {
        WishedPage wish{page.scheme, {}};
        if (!page.back.color || !page.text.color || !page.link.color) {
            plan.wished.push_back(wish);
            continue;
        }
        const Color back = *page.back.color;
        Color text = *page.text.color;
        Color link = *page.link.color;
        if (!pairPasses({back, text, link}, PagePair::TextBackground, target))
            text = readableOn(back, text, target).value_or(text);
        // Links told from the text by more than colour need not stand out from it.
        const bool againstText = page.linkCue == LinkCue::None;
        const Page withText{back, text, link};
        if (!pairPasses(withText, PagePair::LinkBackground, target) ||
            (againstText && !pairPasses(withText, PagePair::LinkText, target))) {
            if (!againstText) {
                link = readableOn(back, link, target).value_or(link);
            } else if (const auto alone = nearerColor(readableSuggestion(withText, kLinkSlot, target))) {
                link = *alone;
            } else if (const auto joint = jointTextAndLink(withText, target)) {
                text = joint->text;
                link = joint->link;
            }
        }
        const auto change = [&](int slot, const SlotReading& was, Color color) {
            if (color == *was.color)
                return;
            wish.slots[static_cast<std::size_t>(slot - 1)] = color;
            FixedColor fixed{std::nullopt, *was.color, color, contrastRatio(color, back)};
            if (was.source)
                fixed.place = was.source->valuePlace;
            // A value both pages take is fixed once.
            const bool listed = std::ranges::any_of(plan.fixed, [&](const FixedColor& other) {
                return fixed.place && other.place == fixed.place && other.from == fixed.from &&
                       other.to == fixed.to;
            });
            if (!listed)
                plan.fixed.push_back(fixed);
        };
        change(kTextSlot, page.text, text);
        change(kLinkSlot, page.link, link);
        plan.wished.push_back(wish);
    }
    return plan;
}

CommandOutcome runSheetFix(const SheetArguments& arguments)
{
    SheetCheck check;
    check.target = arguments.target;
    std::string lines;
    bool unwritable = false;
    for (const std::string& path : arguments.files) {
        FileOutcome outcome = fixFile(path, arguments);
        lines += outcome.lines;
        unwritable = unwritable || outcome.unwritable;
        check.files.push_back(std::move(outcome.check));
    }
    const int status = unwritable ? kBadArguments : checkStatus(check);
    return {lines + sheetTextReport(check), {}, status};
}

} // namespace tinctor
