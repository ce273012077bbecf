// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "color/css_color.h"

#include "color/color_code.h"
#include "color/css_named_colors.h"
#include "color/hsl.h"
#include "color/oklab.h"
#include "color/srgb.h"
#include "color/utf8.h"
#include "css/characters.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace tinctor {

namespace {

using Kind = SheetToken::Kind;

// Longer than any colour anyone writes; a clipboard holding more is
// something else, and the message says so without reading it through.
constexpr std::size_t kLongestText = 1000;
// Quoted pieces of the text are cut to this many characters, so that a
// message fits a tooltip.
constexpr std::size_t kLongestQuote = 32;

// A piece of the user's text, fit to be quoted in a tooltip: in quotes, with
// control characters shown as spaces, and cut short with "…".
std::string quoted(std::string_view piece)
{
    std::string shown = "'";
    std::size_t characters = 0;
    for (std::size_t at = 0; at < piece.size(); ++at) {
        const char c = piece[at];
        if (startsCharacter(c) && ++characters == kLongestQuote && at + 1 < piece.size()) {
            shown += "…";
            break;
        }
        const auto byte = static_cast<unsigned char>(c);
        shown += byte < 0x20 || byte == 0x7F ? ' ' : c;
    }
    return shown + "'";
}

// The whole UTF-8 character that starts at a position.
std::string_view characterAt(std::string_view text, std::size_t at)
{
    std::size_t end = at + 1;
    while (end < text.size() && !startsCharacter(text[end]))
        ++end;
    return text.substr(at, end - at);
}

// "1 value", "2 values".
std::string counted(std::size_t count, std::string_view noun)
{
    return std::to_string(count) + " " + std::string(noun) + (count == 1 ? "" : "s");
}

CssColorParse refused(std::size_t position, std::string message)
{
    return {std::nullopt, position, std::move(message)};
}

// "#rgb", "#rgba", "#rrggbb" or "#rrggbbaa", the "#" already taken off.
CssColorParse readHexDigits(std::string_view digits, std::size_t position, std::string_view written,
                            bool translucent)
{
    for (std::size_t at = 0; at < digits.size(); ++at) {
        if (!isHexDigit(digits[at])) {
            return refused(position + at, "not a color: " + quoted(written) + " has " +
                                              quoted(characterAt(digits, at)) + ", which is not a hex digit");
        }
    }
    const std::size_t count = digits.size();
    if (count != 3 && count != 4 && count != 6 && count != 8) {
        return refused(position + std::min<std::size_t>(count, 8), "not a color: " + quoted(written) +
                                                                       " has " + counted(count, "hex digit") +
                                                                       ", not 3, 4, 6 or 8");
    }
    // Short forms stand for each digit written twice.
    std::string full;
    for (const char digit : digits)
        full += count <= 4 ? std::string(2, digit) : std::string(1, digit);
    CssColorParse read{parseColorCode(full.substr(0, 6)), 0, {}};
    if (full.size() == 8) {
        const auto hexValue = [](char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; };
        read.alpha = (hexValue(full[6]) * 16 + hexValue(full[7])) / 255.0;
        if (read.alpha < 1 && !translucent)
            return refused(position + count / 4 * 3,
                           quoted(written) + " is not opaque: a page color here must be");
    }
    return read;
}

// The functional notations this reader knows, and what each of their three
// components may be.
enum class Component { Channel, Hue, Percent, Lightness, Axis, Chroma, Alpha };

struct Notation {
    std::string_view name;
    std::array<Component, 3> components;
    bool commasAllowed; // the older comma-separated form
};

constexpr std::array<Notation, 7> kNotations = {{
    {"rgb", {Component::Channel, Component::Channel, Component::Channel}, true},
    {"rgba", {Component::Channel, Component::Channel, Component::Channel}, true},
    {"hsl", {Component::Hue, Component::Percent, Component::Percent}, true},
    {"hsla", {Component::Hue, Component::Percent, Component::Percent}, true},
    {"hwb", {Component::Hue, Component::Percent, Component::Percent}, false},
    {"oklab", {Component::Lightness, Component::Axis, Component::Axis}, false},
    {"oklch", {Component::Lightness, Component::Chroma, Component::Hue}, false},
}};

// CSS colour functions that are recognised but describe colours this program
// does not convert.
constexpr std::array<std::string_view, 5> kUnsupported = {"lab", "lch", "color", "color-mix", "light-dark"};

// An angle in degrees, from a number (degrees) or a dimension with an angle
// unit; nothing for any other unit.
std::optional<double> degrees(const SheetToken& token)
{
    if (token.kind == Kind::Number)
        return token.number;
    const std::string unit = asciiLowerCase(token.value);
    if (unit == "deg")
        return token.number;
    if (unit == "grad")
        return token.number * 0.9;
    if (unit == "rad")
        return token.number * 180 / std::numbers::pi;
    if (unit == "turn")
        return token.number * 360;
    return std::nullopt;
}

bool isNone(const SheetToken& token)
{
    return identIs(token, "none");
}

bool isSlash(const SheetToken& token)
{
    return token.kind == Kind::Delim && token.value == "/";
}

// Reads one functional notation from its name to its closing parenthesis,
// one token at a time, and stops at the first thing wrong.
class NotationReader {
public:
    NotationReader(const Notation& notation, std::string_view text, std::span<const SheetToken> tokens,
                   const CssColorReading& reading)
        : m_notation(notation), m_text(text), m_tokens(tokens), m_reading(reading)
    {}

    // The components in the units the conversions take (channels and
    // fractions in 0..1, degrees, OKLab's own units), the alpha last; or the
    // refusal. Leaves the index after the closing parenthesis.
    std::optional<std::array<double, 4>> read(std::size_t& index);
    const CssColorParse& problem() const { return m_problem; }
    std::size_t alphaPosition() const { return m_alphaPosition; }

private:
    // "rgb()", for messages.
    std::string function() const { return std::string(m_notation.name) + "()"; }
    std::string_view textOf(const SheetToken& token) const
    {
        return m_text.substr(token.begin, token.end - token.begin);
    }
    std::size_t skipSpace(std::size_t index) const;
    std::nullopt_t fail(std::size_t position, std::string message);
    std::optional<double> readComponent(const SheetToken& token, std::size_t slot);
    bool startCommas(const SheetToken& comma);

    const Notation& m_notation;
    std::string_view m_text;
    std::span<const SheetToken> m_tokens;
    const CssColorReading& m_reading;
    CssColorParse m_problem;

    const SheetToken* m_first = nullptr;
    bool m_commas = false;
    std::size_t m_alphaPosition = 0;
};

std::size_t NotationReader::skipSpace(std::size_t index) const
{
    while (index < m_tokens.size() && m_tokens[index].kind == Kind::Whitespace)
        ++index;
    return index;
}

std::nullopt_t NotationReader::fail(std::size_t position, std::string message)
{
    m_problem = refused(position, "not a color: " + std::move(message));
    return std::nullopt;
}

// One component in the slot it fills (3 is the alpha), in the units the
// conversions take; "none" reads as zero.
std::optional<double> NotationReader::readComponent(const SheetToken& token, std::size_t slot)
{
    if (slot == 0)
        m_first = &token;
    if (slot == 3)
        m_alphaPosition = token.begin;
    if (token.kind == Kind::Function)
        return fail(token.begin, std::string(token.value) + "() inside " + function() + " is not supported");
    if (isNone(token)) {
        if (m_commas && !(slot == 3 && m_reading.translucent))
            return fail(token.begin, "'none' cannot appear in comma-separated " + function());
        return 0.0;
    }
    const Component component = slot < 3 ? m_notation.components[slot] : Component::Alpha;
    const bool number = token.kind == Kind::Number;
    const bool percentage = token.kind == Kind::Percentage;
    if (m_commas && component == Component::Channel && (number || percentage) && token.kind != m_first->kind)
        return fail(token.begin, "comma-separated " + function() + " cannot mix numbers and percentages");
    if (m_commas && component == Component::Percent && number)
        return fail(token.begin,
                    quoted(textOf(token)) + " in comma-separated " + function() + " must be a percentage");

    const auto where = [&] { return quoted(textOf(token)) + " in " + function(); };
    if (component == Component::Hue) {
        const auto angle = number || token.kind == Kind::Dimension ? degrees(token) : std::nullopt;
        if (!angle)
            return fail(token.begin, where() + " is not an angle");
        return std::isfinite(*angle) ? *angle : 0.0;
    }
    if (!number && !percentage)
        return fail(token.begin, where() + " is not a number");
    const double v = token.number;
    switch (component) {
    case Component::Channel:
        return number ? std::clamp(v, 0.0, 255.0) / 255 : std::clamp(v, 0.0, 100.0) / 100;
    case Component::Lightness:
    case Component::Alpha:
        return number ? std::clamp(v, 0.0, 1.0) : std::clamp(v, 0.0, 100.0) / 100;
    case Component::Percent:
        return std::clamp(v, 0.0, 100.0) / 100;
    case Component::Axis:
        return number ? v : v / 100 * kOkLabFullAxis;
    case Component::Chroma:
        return std::max(number ? v : v / 100 * kOkLabFullAxis, 0.0);
    case Component::Hue:
        break;
    }
    return std::nullopt;
}

// The first comma decides that the notation is the comma-separated one, where
// "none" has no place.
bool NotationReader::startCommas(const SheetToken& comma)
{
    if (!m_notation.commasAllowed)
        fail(comma.begin, function() + " takes no commas");
    else if (isNone(*m_first))
        fail(m_first->begin, "'none' cannot appear in comma-separated " + function());
    else
        m_commas = true;
    return m_commas;
}

std::optional<std::array<double, 4>> NotationReader::read(std::size_t& index)
{
    std::array<double, 4> values = {0, 0, 0, 1};
    std::size_t count = 0;
    bool slash = false;
    // The separator just read, after which a component must come.
    std::string_view pending = "(";
    for (index = skipSpace(index + 1);; index = skipSpace(index + 1)) {
        if (index >= m_tokens.size())
            return fail(m_reading.end, quoted(m_reading.written) + " is missing its closing ')'");
        const SheetToken& token = m_tokens[index];
        const bool separator = token.kind == Kind::Comma || isSlash(token) || token.kind == Kind::CloseParen;
        if (separator && !pending.empty())
            return fail(token.begin, function() + " needs a value after '" + std::string(pending) + "'");
        if (token.kind == Kind::CloseParen)
            break;
        if (token.kind == Kind::Comma) {
            if (!m_commas && count != 1)
                return fail(token.begin, function() + " mixes commas and spaces");
            if (!m_commas && !startCommas(token))
                return std::nullopt;
        } else if (isSlash(token)) {
            if (m_commas)
                return fail(token.begin, "comma-separated " + function() + " cannot take '/'");
            if (slash)
                return fail(token.begin, function() + " takes one '/' only");
            if (count < 3)
                break;
            slash = true;
        } else {
            if (m_commas && pending.empty())
                return fail(token.begin, function() + " needs a comma before " + quoted(textOf(token)));
            if (count == (m_commas || slash ? 4 : 3))
                return fail(token.begin, quoted(textOf(token)) + " is one value too many for " + function());
            const auto value = readComponent(token, count);
            if (!value)
                return std::nullopt;
            values[count++] = *value;
        }
        pending = separator ? textOf(token) : std::string_view();
    }
    if (count < 3) {
        return fail(m_tokens[index].begin, quoted(m_reading.written) + " has " + counted(count, "value") +
                                               " where " + function() + " needs 3");
    }
    ++index;
    return values;
}

CssColorParse readNotation(const Notation& notation, std::string_view text,
                           std::span<const SheetToken> tokens, std::size_t& index,
                           const CssColorReading& reading)
{
    NotationReader reader(notation, text, tokens, reading);
    const auto values = reader.read(index);
    if (!values)
        return reader.problem();
    const auto [first, second, third, alpha] = *values;
    if (alpha < 1 && !reading.translucent)
        return refused(reader.alphaPosition(),
                       quoted(reading.written) + " is not opaque: a page color here must be");

    std::optional<Color> color;
    if (notation.name.starts_with("rgb"))
        color = colorFromEncoded({first, second, third});
    else if (notation.name.starts_with("hsl"))
        color = colorFromEncoded(rgbFromHsl(first, second, third));
    else if (notation.name == "hwb")
        color = colorFromEncoded(rgbFromHwb(first, second, third));
    else if (notation.name == "oklab")
        color = colorNearGamut({first, second, third});
    else
        color = colorNearGamut(okLabFromOkLch({first, second, third}));
    if (!color)
        return refused(tokens[0].begin, quoted(reading.written) + " is outside sRGB");
    return {color, 0, {}, alpha};
}

// The tokens of a colour typed or pasted, [start, end) of the text. What is
// no colour syntax (a comment, a string, an escape, a url(), "@" and the
// markup brackets, a NUL) is not read on: the tokens stop with its first
// character as a token of its own, which every reading refuses.
std::vector<SheetToken> colorTextTokens(std::string_view text, std::size_t start, std::size_t end)
{
    std::size_t cut = end;
    for (std::size_t at = start; at < end && cut == end; ++at) {
        const char c = text[at];
        if (c == '\\' || c == '"' || c == '\'' || c == '@' || c == '<' || c == '>' || c == '\0' ||
            (c == '*' && at > start && text[at - 1] == '/') || (at == 0 && text.starts_with("\xEF\xBB\xBF")))
            cut = at;
    }
    const SheetTokens read = sheetTokens(text.substr(0, cut));
    std::vector<SheetToken> tokens;
    for (const SheetToken& token : read.list) {
        if (token.end <= start)
            continue;
        if (token.kind == Kind::Url || token.kind == Kind::BadUrl) {
            // Read as the function "url(" it begins with, never on.
            SheetToken function = token;
            function.kind = Kind::Function;
            function.end = token.begin + 4;
            function.value = text.substr(token.begin, 3);
            tokens.push_back(function);
            return tokens;
        }
        tokens.push_back(token);
    }
    if (cut < end) {
        SheetToken stop;
        stop.begin = cut;
        stop.end = cut == 0 && text.starts_with("\xEF\xBB\xBF") ? 3 : cut + 1;
        stop.value = text.substr(stop.begin, stop.end - stop.begin);
        tokens.push_back(stop);
    }
    return tokens;
}

CssColorParse readColor(std::string_view text, std::size_t start, std::size_t end)
{
    const std::string_view body = text.substr(start, end - start);
    if (body.empty())
        return refused(start, "not a color: the text is empty");
    if (std::all_of(body.begin(), body.end(), isHexDigit))
        return readHexDigits(body, start, body, false);
    const std::vector<SheetToken> tokens = colorTextTokens(text, start, end);
    return readCssColor(text, tokens, {body, end, false});
}

} // namespace

CssColorParse readCssColor(std::string_view text, std::span<const SheetToken> tokens,
                           const CssColorReading& reading)
{
    const SheetToken& first = tokens[0];
    const std::string_view firstText = text.substr(first.begin, first.end - first.begin);
    std::size_t index = 0;
    CssColorParse result;
    if (first.kind == Kind::Hash || (first.kind == Kind::Delim && first.value == "#")) {
        const std::string_view digits = first.kind == Kind::Hash ? first.value : std::string_view();
        result = readHexDigits(digits, first.begin + 1, firstText, reading.translucent);
        ++index;
    } else if (first.kind == Kind::Ident) {
        const std::string name = asciiLowerCase(first.value);
        if (name == "transparent")
            return refused(first.begin, "'transparent' is not opaque: a page color here must be");
        if (name == "currentcolor")
            return refused(first.begin, "not a color: 'currentcolor' stands for another color");
        result.color = cssNamedColor(name);
        if (!result.color)
            return refused(first.begin, "not a color: " + quoted(first.value) + " is not a color name");
        ++index;
    } else if (first.kind == Kind::Function) {
        const std::string name = asciiLowerCase(first.value);
        const auto notation = std::find_if(kNotations.begin(), kNotations.end(),
                                           [&](const Notation& known) { return known.name == name; });
        if (notation != kNotations.end()) {
            result = readNotation(*notation, text, tokens, index, reading);
        } else if (std::find(kUnsupported.begin(), kUnsupported.end(), name) != kUnsupported.end()) {
            return refused(first.begin, name + "() colors are not supported");
        } else {
            return refused(first.begin, "not a color: " + quoted(std::string(first.value) + "()") +
                                            " is not a color function");
        }
    } else {
        return refused(first.begin,
                       "not a color: " + quoted(firstText) + " is not a color code, name or function");
    }
    if (!result.color)
        return result;

    while (index < tokens.size() && tokens[index].kind == Kind::Whitespace)
        ++index;
    if (index < tokens.size()) {
        const SheetToken& extra = tokens[index];
        return refused(extra.begin, "not a color: unexpected " +
                                        quoted(text.substr(extra.begin, extra.end - extra.begin)) +
                                        " after the color");
    }
    return result;
}

CssColorParse parseCssColor(std::string_view text)
{
    if (text.size() > kLongestText) {
        return refused(kLongestText, "not a color: the text is longer than " + std::to_string(kLongestText) +
                                         " characters");
    }
    // White space around the colour and one ';' after it, as a declaration ends.
    std::size_t start = 0;
    std::size_t end = text.size();
    const auto trim = [&] {
        while (start < end && isCssSpace(text[start]))
            ++start;
        while (end > start && isCssSpace(text[end - 1]))
            --end;
    };
    trim();
    if (end > start && text[end - 1] == ';') {
        --end;
        trim();
    }
    return readColor(text, start, end);
}

} // namespace tinctor
