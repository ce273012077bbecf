// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "cli/contrast_command.h"

#include "cli/command_options.h"
#include "cli/contrast_report.h"
#include "cli/sheet_arguments.h"
#include "cli/sheet_command.h"
#include "color/css_color.h"
#include "identity/identity.h"
#include "words/command_line.h"

#include <algorithm>
#include <array>

namespace tinctor {

using words::isOption;
using words::optionValue;

namespace {

constexpr std::string_view kProgram = "tinctor-contrast";

constexpr std::string_view kHelp =
    "Usage: tinctor-contrast BACK TEXT LINK [--level AA|AAA] [--suggest back|text|link] [--json]\n"
    "                        [--every-reader]\n"
    "       tinctor-contrast [--level AA|AAA] [--scope SELECTOR] [--dark-when SELECTOR]\n"
    "                        [--root DIR] [--map URL-PREFIX=FOLDER]...\n"
    "                        [--format text|json|sarif|github|junit] PATH...\n"
    "       tinctor-contrast --fix [--level AA|AAA] [--scope SELECTOR] [--dark-when SELECTOR]\n"
    "                        FILE.css...\n"
    "\n"
    "Checks the contrast of a web page's background, text and link colors\n"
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
    "Style sheets (arguments ending in .css, or - for standard input) are read\n"
    "as a browser reads them for the page html > body > p > a, light and dark\n"
    "(dark when the sheet has a dark scheme), and each finding points at the\n"
    "declaration to change. Links against the text are required only where\n"
    "color alone tells the links apart; visited, hover, focus and active links\n"
    "only warn. A color the reader cannot be sure of is reported unresolved.\n"
    "\n"
    "Pages (PATH ending in .html or .htm) are read as a browser with scripting\n"
    "off shows them, with their linked sheets, <style> blocks, style attributes\n"
    "and old color attributes; a folder means every page under it. Every text\n"
    "on a page is checked on the background behind it (large text needs less),\n"
    "and links against the text around them; findings are grouped by the pair\n"
    "of declarations they come from. Remote sheets are not fetched: what they\n"
    "could change is unresolved.\n"
    "\n"
    "  --root DIR         where addresses such as /css/site.css start (by\n"
    "                     default the folder given, or the page's own folder)\n"
    "  --map PREFIX=DIR   read sheets under the address PREFIX from DIR:\n"
    "                     https://cdn.example/lib/=node_modules/lib/\n"
    "  --scope SELECTOR   put a div carrying SELECTOR (classes, an id,\n"
    "                     attributes) between body and p: .markdown-body\n"
    "  --dark-when SEL    the dark page's html carries SEL: '[data-theme=dark]'\n"
    "  --format FORMAT    text (the default; compiler-style lines), json, sarif\n"
    "                     (SARIF 2.1.0), github (workflow commands) or junit\n"
    "  --fix              write each failing text or link color's nearest\n"
    "                     readable color into the file, in the author's\n"
    "                     notation (the background never changes); where the\n"
    "                     link alone has none, the text steps away from the\n"
    "                     background first. All or nothing per file: a value\n"
    "                     shared with another slot, or built from parts, is\n"
    "                     left for a person, and the file stays as it was\n"
    "\n"
    "Exit status: 0 when every pair passes, 1 when one fails or a color is\n"
    "unresolved, 2 when the arguments or a file cannot be read (2 wins).\n";

std::string upper(std::string_view text)
{
    std::string result(text);
    std::ranges::transform(result, result.begin(), [](char c) {
        return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    });
    return result;
}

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

} // namespace

CommandOutcome runContrastCommand(const std::vector<std::string>& arguments, const OutputStream& stream)
{
    for (const std::string& argument : arguments) {
        if (argument == "--help" || argument == "-h")
            return {std::string(kHelp), {}, kAllPass};
        if (argument == "--version")
            return {std::string(kProgram) + ' ' + std::string(identity::kVersion) + '\n', {}, kAllPass};
    }
    if (asksForSheets(arguments))
        return runSheetCommand(arguments, stream);
    ContrastReport report;
    bool json = false;
    std::vector<Color> colors;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string& argument = arguments[index];
        if (argument == "--json") {
            json = true;
        } else if (argument == "--every-reader") {
            report.readers = Readers::Every;
        } else if (isOption(argument, "--level")) {
            const std::optional<std::string> value = optionValue(arguments, index, "--level");
            if (!value)
                return refuse("--level needs a value: AA or AAA");
            const std::optional<ReadableTarget> target = levelNamed(*value);
            if (!target)
                return refuse("--level '" + *value + "': expected AA or AAA");
            report.target = *target;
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
