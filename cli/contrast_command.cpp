// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "cli/contrast_command.h"

#include "cli/contrast_report.h"
#include "editor/css_color.h"
#include "identity/identity.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace tinctor {

namespace {

constexpr std::string_view kProgram = "tinctor-contrast";

constexpr std::string_view kHelp =
    "Usage: tinctor-contrast BACK TEXT LINK [--level AA|AAA] [--suggest back|text|link] [--json]\n"
    "                        [--every-reader]\n"
    "\n"
    "Checks the contrast of a web page's background, text and link colours\n"
    "by WCAG 2: text and links on the background, and links against the text.\n"
    "\n"
    "BACK, TEXT and LINK are six-digit codes such as ff8000 or #FF8000, or any\n"
    "CSS color such as red, rgb(255 128 0) or oklch(0.7 0.2 50).\n"
    "\n"
    "  --level AA|AAA     the level to meet (AA by default): text and links on\n"
    "                     the background 4.5:1 at AA, 7:1 at AAA; links against\n"
    "                     the text 3:1 at both\n"
    "  --suggest SLOT     also the nearest readable colors for one slot, darker\n"
    "                     and lighter, with its hue and chroma kept\n"
    "  --every-reader     readable for every reader: each pair must pass under\n"
    "                     typical vision, protanopia, deuteranopia, tritanopia\n"
    "                     and achromatopsia; ratios are the weakest vision's,\n"
    "                     and the visions a pair fails under are named\n"
    "  --json             one JSON object, with exact ratios\n"
    "  --help             this help\n"
    "  --version          the program's version\n"
    "\n"
    "Exit status: 0 when every pair passes, 1 when one fails, 2 when the\n"
    "arguments cannot be read.\n";

std::string upper(std::string_view text)
{
    std::string result(text);
    std::ranges::transform(result, result.begin(), [](char c) {
        return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    });
    return result;
}

constexpr std::array<ReadableTarget, 2> kTargets = {ReadableTarget::AA, ReadableTarget::AAA};

// "BACK", "TEXT", "LINK": the colour arguments as the usage line names them,
// the first being the background's.
std::string placeholder(std::size_t argument)
{
    return upper(slotName(kFirstSlot + static_cast<int>(argument)));
}

CommandOutcome refuse(const std::string& problem)
{
    return {{}, std::string(kProgram) + ": " + problem + '\n', kBadArguments};
}

// "--level AA" or "--level=AA": the value, taken from the argument itself or
// from the next one.
std::optional<std::string> optionValue(const std::vector<std::string>& arguments, std::size_t& index,
                                       std::string_view option)
{
    const std::string& argument = arguments[index];
    if (argument.size() > option.size())
        return argument.substr(option.size() + 1);
    if (index + 1 >= arguments.size())
        return std::nullopt;
    return arguments[++index];
}

bool isOption(std::string_view argument, std::string_view option)
{
    return argument == option || (argument.starts_with(option) && argument.size() > option.size() &&
                                  argument[option.size()] == '=');
}

} // namespace

CommandOutcome runContrastCommand(const std::vector<std::string>& arguments)
{
    ContrastReport report;
    bool json = false;
    std::vector<Color> colors;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string& argument = arguments[index];
        if (argument == "--help" || argument == "-h")
            return {std::string(kHelp), {}, kAllPass};
        if (argument == "--version")
            return {std::string(kProgram) + ' ' + std::string(identity::kVersion) + '\n', {}, kAllPass};
        if (argument == "--json") {
            json = true;
        } else if (argument == "--every-reader") {
            report.readers = Readers::Every;
        } else if (isOption(argument, "--level")) {
            const std::optional<std::string> value = optionValue(arguments, index, "--level");
            if (!value)
                return refuse("--level needs a value: AA or AAA");
            const auto level = std::ranges::find_if(
                kTargets, [&](ReadableTarget target) { return upper(*value) == targetName(target); });
            if (level == kTargets.end())
                return refuse("--level '" + *value + "': expected AA or AAA");
            report.target = *level;
        } else if (isOption(argument, "--suggest")) {
            const std::optional<std::string> value = optionValue(arguments, index, "--suggest");
            if (!value)
                return refuse("--suggest needs a value: back, text or link");
            report.suggestSlot.reset();
            for (int slot = kFirstSlot; slot <= kLastSlot; ++slot) {
                if (*value == slotWord(slot))
                    report.suggestSlot = slot;
            }
            if (!report.suggestSlot)
                return refuse("--suggest '" + *value + "': expected back, text or link");
        } else if (argument.size() > 1 && argument.starts_with('-')) {
            return refuse("unknown option '" + argument + "'");
        } else if (colors.size() == kLastSlot) {
            return refuse("one argument too many: '" + argument + "'");
        } else {
            // Any CSS colour, a six-digit code with or without "#" among them.
            const CssColorParse color = parseCssColor(argument);
            if (!color.color)
                return refuse(placeholder(colors.size()) + ": " + color.message);
            colors.push_back(*color.color);
        }
    }
    if (colors.size() < kLastSlot)
        return refuse(placeholder(colors.size()) + " is missing: give three colors, BACK TEXT LINK");
    report.page = {colors[0], colors[1], colors[2]};
    return {json ? jsonReport(report) : plainReport(report),
            {},
            pagePasses(report.page, report.target, report.readers) ? kAllPass : kSomeFail};
}

} // namespace tinctor
