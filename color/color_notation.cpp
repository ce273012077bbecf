// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "color/color_notation.h"

#include "color/color_code.h"
#include "color/css_color.h"
#include "color/oklab.h"
#include "css/characters.h"
#include "css/tokens.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <optional>
#include <vector>

namespace tinctor {

namespace {

using Kind = SheetToken::Kind;

// More decimals than any colour of 8-bit channels needs to read back.
constexpr int kMostDecimals = 12;

std::string hexIn(std::string digits, HexCase letters)
{
    if (letters == HexCase::Lower)
        return asciiLowerCase(digits);
    return digits; // colorCode writes upper case
}

// "#abc" stays three digits and "#abcd" four where the colour allows it.
std::string hexLike(Color color, std::string_view digits, HexCase sheetCase)
{
    const bool lower = std::any_of(digits.begin(), digits.end(), [](char c) { return c >= 'a' && c <= 'f'; });
    const bool upper = std::any_of(digits.begin(), digits.end(), [](char c) { return c >= 'A' && c <= 'F'; });
    const HexCase letters = lower == upper ? sheetCase : lower ? HexCase::Lower : HexCase::Upper;
    const std::string full = colorCode(color);
    const bool shortens = full[0] == full[1] && full[2] == full[3] && full[4] == full[5];
    const std::size_t count = digits.size();
    std::string written;
    if ((count == 3 || count == 4) && shortens)
        written = std::string{full[0], full[2], full[4]} + (count == 4 ? "F" : "");
    else
        written = full + (count == 4 || count == 8 ? "FF" : "");
    return "#" + hexIn(written, letters);
}

// A number with at most `decimals` decimals, trailing zeros left out.
std::string decimal(double value, int decimals)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    std::string text = buffer;
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0')
            text.pop_back();
        if (text.back() == '.')
            text.pop_back();
    }
    if (text == "-0")
        text = "0";
    return text;
}

// A colour's components in the units each notation's numbers are written
// in (degrees for hues, 0..100 for percentages of hsl() and hwb()).
struct Components {
    std::array<double, 3> values{};
    // How a component written as a percentage scales: its value times this.
    std::array<double, 3> percentScale{};
    std::array<bool, 3> hue{};
};

double hueOf(double r, double g, double b, double max, double chroma)
{
    if (chroma <= 0)
        return 0;
    double hue = max == r   ? std::fmod((g - b) / chroma, 6)
                 : max == g ? (b - r) / chroma + 2
                            : (r - g) / chroma + 4;
    hue *= 60;
    return hue < 0 ? hue + 360 : hue;
}

std::optional<Components> componentsOf(Color color, std::string_view function)
{
    const double r = color.r / 255.0;
    const double g = color.g / 255.0;
    const double b = color.b / 255.0;
    const double max = std::max({r, g, b});
    const double min = std::min({r, g, b});
    const double hue = hueOf(r, g, b, max, max - min);
    Components c;
    if (function == "rgb" || function == "rgba") {
        c.values = {static_cast<double>(color.r), static_cast<double>(color.g), static_cast<double>(color.b)};
        c.percentScale = {100 / 255.0, 100 / 255.0, 100 / 255.0};
    } else if (function == "hsl" || function == "hsla") {
        const double lightness = (max + min) / 2;
        const double saturation = max == min ? 0 : (max - min) / (1 - std::abs(2 * lightness - 1));
        c.values = {hue, saturation * 100, lightness * 100};
        c.percentScale = {0, 1, 1};
        c.hue = {true, false, false};
    } else if (function == "hwb") {
        c.values = {hue, min * 100, (1 - max) * 100};
        c.percentScale = {0, 1, 1};
        c.hue = {true, false, false};
    } else if (function == "oklab") {
        const OkLab lab = okLab(color);
        c.values = {lab.L, lab.a, lab.b};
        c.percentScale = {100, 100 / kOkLabFullAxis, 100 / kOkLabFullAxis};
    } else if (function == "oklch") {
        const OkLch lch = okLch(color);
        c.values = {lch.L, lch.C, lch.C < kGreyChroma ? 0 : lch.h};
        c.percentScale = {100, 100 / kOkLabFullAxis, 0};
        c.hue = {false, false, true};
    } else {
        return std::nullopt;
    }
    return c;
}

// Degrees in the unit a hue was written in.
std::optional<double> inUnit(double degrees, std::string_view unit)
{
    const std::string lower = asciiLowerCase(unit);
    if (lower.empty() || lower == "deg")
        return degrees;
    if (lower == "grad")
        return degrees / 0.9;
    if (lower == "rad")
        return degrees * std::numbers::pi / 180;
    if (lower == "turn")
        return degrees / 360;
    return std::nullopt;
}

// The text without its comments, for the colour parser, which takes none.
std::string withoutComments(std::string_view text)
{
    std::string plain;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text.substr(at, 2) == "/*") {
            const std::size_t close = text.find("*/", at + 2);
            at = close == std::string_view::npos ? text.size() : close + 1;
            plain += ' ';
            continue;
        }
        plain += text[at];
    }
    return plain;
}

// One number of the function to rewrite: its bytes, and how to write a
// value into them.
struct Slot {
    std::size_t begin = 0;
    std::size_t end = 0;
    double value = 0;   // in the token's own unit
    std::string suffix; // "%", a unit, or nothing
    bool fixed = false; // the alpha: written as it must be, "1" or "100%"
};

std::optional<std::string> functionLike(Color color, std::string_view old,
                                        const std::vector<SheetToken>& tokens)
{
    const std::string function = asciiLowerCase(tokens[0].value);
    const auto components = componentsOf(color, function);
    if (!components || tokens.back().kind != Kind::CloseParen)
        return std::nullopt;
    std::vector<Slot> slots;
    for (std::size_t at = 1; at + 1 < tokens.size(); ++at) {
        const SheetToken& token = tokens[at];
        if (token.kind == Kind::Whitespace || token.kind == Kind::Comma ||
            (token.kind == Kind::Delim && token.value == "/"))
            continue;
        const std::size_t index = slots.size();
        if (index > 3)
            return std::nullopt;
        Slot slot{token.begin, token.end, 0, {}, index == 3};
        const bool none = token.kind == Kind::Ident && identIs(token, "none");
        if (index == 3) {
            slot.suffix = token.kind == Kind::Percentage ? "%" : "";
            slot.value = token.kind == Kind::Percentage ? 100 : 1;
            if (token.kind != Kind::Number && token.kind != Kind::Percentage && !none)
                return std::nullopt;
            slots.push_back(slot);
            continue;
        }
        const double value = components->values[index];
        if (components->hue[index]) {
            if (token.kind != Kind::Number && token.kind != Kind::Dimension && !none)
                return std::nullopt;
            const std::string_view unit = token.kind == Kind::Dimension ? token.value : std::string_view();
            const auto converted = inUnit(value, unit);
            if (!converted)
                return std::nullopt;
            slot.value = *converted;
            slot.suffix = std::string(unit);
        } else if (token.kind == Kind::Percentage ||
                   (none && (function.starts_with("hsl") || function == "hwb"))) {
            slot.value = value * components->percentScale[index];
            slot.suffix = "%";
        } else if (token.kind == Kind::Number || none) {
            // hsl() and hwb() read a bare number as a percentage's.
            slot.value = value;
        } else {
            return std::nullopt;
        }
        slots.push_back(slot);
    }
    if (slots.size() < 3)
        return std::nullopt;

    const auto written = [&](const std::array<int, 3>& decimals) {
        std::string text(old);
        for (std::size_t index = slots.size(); index-- > 0;) {
            const Slot& slot = slots[index];
            const std::string number =
                slot.fixed ? decimal(slot.value, 0) : decimal(slot.value, decimals[index]);
            text.replace(slot.begin, slot.end - slot.begin, number + slot.suffix);
        }
        return text;
    };
    const auto readsBack = [&](const std::string& text) {
        return parseCssColor(withoutComments(text)).color == color;
    };
    // The fewest decimals for all three numbers, then each one cut further
    // on its own while the colour still reads back.
    for (int most = 0; most <= kMostDecimals; ++most) {
        std::array<int, 3> decimals = {most, most, most};
        if (!readsBack(written(decimals)))
            continue;
        for (std::size_t index = 0; index < 3; ++index) {
            for (int fewer = 0; fewer < most; ++fewer) {
                std::array<int, 3> trial = decimals;
                trial[index] = fewer;
                if (readsBack(written(trial))) {
                    decimals = trial;
                    break;
                }
            }
        }
        return written(decimals);
    }
    return std::nullopt;
}

} // namespace

std::string colorInNotationOf(Color color, std::string_view old, HexCase sheetCase)
{
    const SheetTokens read = sheetTokens(old);
    std::vector<SheetToken> tokens;
    for (const SheetToken& token : read.list) {
        if (token.kind != Kind::Whitespace || !tokens.empty())
            tokens.push_back(token);
    }
    while (!tokens.empty() && tokens.back().kind == Kind::Whitespace)
        tokens.pop_back();
    if (tokens.size() == 1 && tokens[0].kind == Kind::Hash) {
        const std::string_view digits = tokens[0].value;
        const std::size_t count = digits.size();
        if ((count == 3 || count == 4 || count == 6 || count == 8) &&
            std::all_of(digits.begin(), digits.end(), isHexDigit))
            return hexLike(color, digits, sheetCase);
    }
    if (tokens.size() > 1 && tokens[0].kind == Kind::Function) {
        if (auto written = functionLike(color, old, tokens))
            return *written;
    }
    return "#" + hexIn(colorCode(color), sheetCase);
}

} // namespace tinctor
