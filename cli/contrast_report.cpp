// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "cli/contrast_report.h"

#include "editor/color_code.h"
#include "editor/contrast.h"
#include "editor/css_tokens.h"
#include "editor/readable.h"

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

std::string plainAnswer(std::string_view side, const ReadableAnswer& answer)
{
    if (!answer.color)
        return std::string(side) + " none: " + std::string(pairName(answer.pair)) + '\n';
    return std::string(side) + ' ' + hashColorCode(*answer.color) + ' ' + ratioText(answer.ratio) + '\n';
}

std::string jsonAnswer(std::string_view side, const ReadableAnswer& answer)
{
    if (!answer.color)
        return quoted(side) + ": null, " + quoted(std::string(side) + "_reason") + ": " +
               quoted(pairName(answer.pair));
    return quoted(side) + ": {\"code\": " + quoted(hashColorCode(*answer.color)) +
           ", \"ratio\": " + jsonNumber(answer.ratio) + ", \"constraint\": " + quoted(pairName(answer.pair)) +
           '}';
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

std::string plainReport(const ContrastReport& report)
{
    std::string text;
    for (const PagePair pair : kPagePairs) {
        text += std::string(pairName(pair)) + ' ' + ratioText(pairRatio(report.page, pair)) +
                (pairPasses(report.page, pair, report.target) ? " pass\n" : " fail\n");
    }
    if (!report.suggestSlot)
        return text;
    const ReadableSuggestion suggestion = readableSuggestion(report.page, *report.suggestSlot, report.target);
    if (suggestion.alreadyPasses)
        return text + "already passes\n";
    return text + plainAnswer("darker", suggestion.darker) + plainAnswer("lighter", suggestion.lighter);
}

std::string jsonReport(const ContrastReport& report)
{
    std::string json = "{\"level\": " + quoted(targetName(report.target)) +
                       ", \"colors\": {\"back\": " + quoted(hashColorCode(report.page.background)) +
                       ", \"text\": " + quoted(hashColorCode(report.page.text)) +
                       ", \"link\": " + quoted(hashColorCode(report.page.link)) + "}, \"pairs\": {";
    for (const PagePair pair : kPagePairs) {
        if (pair != kPagePairs.front())
            json += ", ";
        json += quoted(pairName(pair)) + ": {\"ratio\": " + jsonNumber(pairRatio(report.page, pair)) +
                ", \"pass\": " + (pairPasses(report.page, pair, report.target) ? "true" : "false") + '}';
    }
    json += '}';
    if (report.suggestSlot) {
        const ReadableSuggestion suggestion =
            readableSuggestion(report.page, *report.suggestSlot, report.target);
        json +=
            ", \"suggest\": {\"slot\": " + quoted(slotWord(*report.suggestSlot)) + ", \"already_passes\": ";
        if (suggestion.alreadyPasses)
            json += "true, \"darker\": null, \"lighter\": null, \"nearer\": null}";
        else
            json += "false, " + jsonAnswer("darker", suggestion.darker) + ", " +
                    jsonAnswer("lighter", suggestion.lighter) +
                    ", \"nearer\": " + jsonNearer(suggestion.nearer) + '}';
    }
    return json + "}\n";
}

} // namespace tinctor
