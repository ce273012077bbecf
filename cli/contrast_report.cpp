// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "cli/contrast_report.h"

#include "editor/contrast.h"

#include <array>
#include <charconv>
#include <cstdio>

namespace tinctor {

namespace {

std::string upperCode(Color color)
{
    std::array<char, 8> code{};
    std::snprintf(code.data(), code.size(), "#%02X%02X%02X", color.r, color.g, color.b);
    return code.data();
}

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
        return std::string(side) + " none: " + std::string(constraintName(answer.constraint)) + '\n';
    return std::string(side) + ' ' + upperCode(*answer.color) + ' ' + ratioText(answer.ratio) + '\n';
}

std::string jsonAnswer(std::string_view side, const ReadableAnswer& answer)
{
    if (!answer.color)
        return quoted(side) + ": null, " + quoted(std::string(side) + "_reason") + ": " +
               quoted(constraintName(answer.constraint));
    return quoted(side) + ": {\"code\": " + quoted(upperCode(*answer.color)) +
           ", \"ratio\": " + jsonNumber(answer.ratio) +
           ", \"constraint\": " + quoted(constraintName(answer.constraint)) + '}';
}

std::string jsonNearer(std::optional<ReadableSide> side)
{
    if (!side)
        return "null";
    return quoted(*side == ReadableSide::Darker ? "darker" : "lighter");
}

} // namespace

std::string_view slotWord(int slot)
{
    switch (slot) {
    case 2:
        return "text";
    case 3:
        return "link";
    }
    return "back";
}

std::string plainReport(const ContrastReport& report)
{
    std::string text;
    for (const PageConstraint constraint : kPageConstraints) {
        text += std::string(constraintName(constraint)) + ' ' +
                ratioText(constraintRatio(report.page, constraint)) +
                (constraintPasses(report.page, constraint, report.target) ? " pass\n" : " fail\n");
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
                       ", \"colors\": {\"back\": " + quoted(upperCode(report.page.background)) +
                       ", \"text\": " + quoted(upperCode(report.page.text)) +
                       ", \"link\": " + quoted(upperCode(report.page.link)) + "}, \"pairs\": {";
    for (const PageConstraint constraint : kPageConstraints) {
        if (constraint != kPageConstraints.front())
            json += ", ";
        json += quoted(constraintName(constraint)) +
                ": {\"ratio\": " + jsonNumber(constraintRatio(report.page, constraint)) + ", \"pass\": " +
                (constraintPasses(report.page, constraint, report.target) ? "true" : "false") + '}';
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
