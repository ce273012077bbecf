// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "cli/contrast_report.h"

#include "color/color_code.h"
#include "color/contrast.h"
#include "color/readable.h"
#include "css/characters.h"

#include <array>
#include <charconv>

namespace tinctor {

namespace {

// The shortest text that reads back as the same double, with a decimal
// point even for a whole number: 21.0, 4.530325016305493.
std::string jsonNumber(double value)
{
    std::array<char, 32> text{};
    const auto end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
    std::string number(text.data(), end);
    if (number.find_first_of(".e") == std::string::npos)
        number += ".0";
    return number;
}

std::string quoted(std::string_view text)
{
    return '"' + std::string(text) + '"';
}

// " (deuteranopia)" after a figure taken under another vision than the
// typical; nothing after the typical's.
std::string visionNote(Vision vision)
{
    return vision == Vision::Typical ? std::string() : " (" + visionWord(vision) + ')';
}

std::string plainAnswer(std::string_view side, const ReadableAnswer& answer)
{
    if (!answer.color)
        return std::string(side) + " none: " + std::string(pairName(answer.pair)) +
               visionNote(answer.vision) + '\n';
    return std::string(side) + ' ' + hashColorCode(*answer.color) + ' ' + ratioText(answer.ratio) +
           visionNote(answer.vision) + '\n';
}

std::string jsonAnswer(std::string_view side, const ReadableAnswer& answer, Readers readers)
{
    const bool every = readers == Readers::Every;
    if (!answer.color)
        return quoted(side) + ": null, " + quoted(std::string(side) + "_reason") + ": " +
               quoted(pairName(answer.pair)) +
               (every
                    ? ", " + quoted(std::string(side) + "_vision") + ": " + quoted(visionWord(answer.vision))
                    : std::string());
    return quoted(side) + ": {\"code\": " + quoted(hashColorCode(*answer.color)) +
           ", \"ratio\": " + jsonNumber(answer.ratio) + ", \"constraint\": " + quoted(pairName(answer.pair)) +
           (every ? ", \"vision\": " + quoted(visionWord(answer.vision)) : std::string()) + '}';
}

// Where a pair fails for every reader: the visions it fails under, in the
// order of kVisions.
std::string failingVisions(const Page& page, PagePair pair, ReadableTarget target)
{
    std::string names;
    for (const VisionRatio& seen : ratiosUnderVisions(page, pair)) {
        if (seen.ratio < pairThreshold(pair, target))
            names += (names.empty() ? "" : ", ") + visionWord(seen.vision);
    }
    return " (" + names + ')';
}

std::string plainPair(const ContrastReport& report, PagePair pair)
{
    const VisionRatio weakest = weakestRatio(report.page, pair, report.readers);
    const bool passes = pairPasses(report.page, pair, report.target, report.readers);
    std::string line =
        std::string(pairName(pair)) + ' ' + ratioText(weakest.ratio) + (passes ? " pass" : " fail");
    if (report.readers == Readers::Every)
        line += passes ? visionNote(weakest.vision) : failingVisions(report.page, pair, report.target);
    return line + '\n';
}

std::string jsonPair(const ContrastReport& report, PagePair pair)
{
    const VisionRatio weakest = weakestRatio(report.page, pair, report.readers);
    std::string json =
        quoted(pairName(pair)) + ": {\"ratio\": " + jsonNumber(weakest.ratio) +
        ", \"pass\": " + (pairPasses(report.page, pair, report.target, report.readers) ? "true" : "false");
    if (report.readers == Readers::Every) {
        json += ", \"visions\": {";
        for (const VisionRatio& seen : ratiosUnderVisions(report.page, pair)) {
            if (seen.vision != kVisions.front())
                json += ", ";
            json += quoted(visionWord(seen.vision)) + ": " + jsonNumber(seen.ratio);
        }
        json += "}, \"weakest\": " + quoted(visionWord(weakest.vision));
    }
    return json + '}';
}

std::string jsonNearer(std::optional<ReadableSide> side)
{
    if (!side)
        return "null";
    return quoted(*side == ReadableSide::Darker ? "darker" : "lighter");
}

} // namespace

std::string slotWord(int slot)
{
    return asciiLowerCase(slotName(slot));
}

std::string visionWord(Vision vision)
{
    return asciiLowerCase(visionName(vision));
}

std::string plainReport(const ContrastReport& report)
{
    std::string text;
    for (const PagePair pair : kPagePairs)
        text += plainPair(report, pair);
    if (!report.suggestSlot)
        return text;
    const ReadableSuggestion suggestion =
        readableSuggestion(report.page, *report.suggestSlot, report.target, report.readers);
    if (suggestion.alreadyPasses)
        return text + "already passes\n";
    return text + plainAnswer("darker", suggestion.darker) + plainAnswer("lighter", suggestion.lighter);
}

std::string jsonReport(const ContrastReport& report)
{
    std::string json = "{\"level\": " + quoted(targetName(report.target)) +
                       (report.readers == Readers::Every ? ", \"readers\": \"every\"" : "") +
                       ", \"colors\": {\"back\": " + quoted(hashColorCode(report.page.background)) +
                       ", \"text\": " + quoted(hashColorCode(report.page.text)) +
                       ", \"link\": " + quoted(hashColorCode(report.page.link)) + "}, \"pairs\": {";
    for (const PagePair pair : kPagePairs) {
        if (pair != kPagePairs.front())
            json += ", ";
        json += jsonPair(report, pair);
    }
    json += '}';
    if (report.suggestSlot) {
        const ReadableSuggestion suggestion =
            readableSuggestion(report.page, *report.suggestSlot, report.target, report.readers);
        json +=
            ", \"suggest\": {\"slot\": " + quoted(slotWord(*report.suggestSlot)) + ", \"already_passes\": ";
        if (suggestion.alreadyPasses)
            json += "true, \"darker\": null, \"lighter\": null, \"nearer\": null}";
        else
            json += "false, " + jsonAnswer("darker", suggestion.darker, report.readers) + ", " +
                    jsonAnswer("lighter", suggestion.lighter, report.readers) +
                    ", \"nearer\": " + jsonNearer(suggestion.nearer) + '}';
    }
    return json + "}\n";
}

} // namespace tinctor
