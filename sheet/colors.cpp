// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "sheet/colors.h"

#include "color/css_color.h"
#include "color/css_named_colors.h"
#include "css/characters.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace tinctor {

namespace {

using Kind = SheetToken::Kind;

// The legacy colour functions. read() sends these and the two below to function(), and only these
// have their alpha rounded through legacyAlpha(), as a hash code's is.
constexpr std::array<std::string_view, 5> kColorFunctions = {"rgb", "rgba", "hsl", "hsla", "hwb"};
// These are read by function() like the legacy ones, but their alpha is kept as the colour parser
// gives it.
constexpr std::array<std::string_view, 2> kOkFunctions = {"oklab", "oklch"};
// Pairs a lowercase keyword with a pointer to a SystemColors member, so single() can pick the same
// field out of whichever scheme's table systemColors() returns.
struct NamedSystemColor {
    std::string_view name;
    Color SystemColors::*color;
};
// Matched against the lowercased ident, so each name here must be written in lowercase.
constexpr std::array<NamedSystemColor, 9> kKnownSystemColors = {{
    {"canvas", &SystemColors::canvas},
    {"canvastext", &SystemColors::canvasText},
    {"linktext", &SystemColors::linkText},
    {"buttonface", &SystemColors::buttonFace},
    {"buttontext", &SystemColors::buttonText},
    {"field", &SystemColors::field},
    {"fieldtext", &SystemColors::fieldText},
    {"mark", &SystemColors::mark},
    {"marktext", &SystemColors::markText},
}};
// The other system colours: their values depend on the browser and the platform.
constexpr std::array<std::string_view, 18> kOtherSystemColors = {
    "accentcolor",   "accentcolortext", "activetext",       "buttonborder", "graytext",     "highlight",
    "highlighttext", "selecteditem",    "selecteditemtext", "visitedtext",  "activeborder", "activecaption",
    "appworkspace",  "background",      "buttonhighlight",  "buttonshadow", "captiontext",  "infobackground"};

// A calc() result and its type.
struct Calculated {
    // An Angle value is always in degrees, because term() converts every angle unit as it reads
    // it.
    enum class Type { Number, Percentage, Angle };
    double value = 0;
    Type type = Type::Number;
};

// Reads one span of substituted pieces at a time. A span counts pieces, and each piece names its
// token by index, so pieces that var() gathered need not be consecutive tokens. The reader keeps
// references to the sheet's text, tokens and places and to the pieces, so it must not outlive
// them; evaluateColor() builds one per call.
class ColorReader {
public:
    ColorReader(const ParsedSheet& sheet, const std::vector<ValuePiece>& pieces, ColorScheme used)
        : m_text(sheet.text), m_tokens(sheet.tokens.list), m_pieces(pieces), m_used(used),
          m_places(sheet.places)
    {}

    // depth counts the light-dark() calls around the span, and read() stops once it passes 16.
    ColorValue read(PieceSpan span, int depth);

private:
    const SheetToken& token(std::size_t piece) const { return m_tokens[m_pieces[piece].token]; }
    // read() accepts a function only when this match is the span's last piece, so trailing tokens
    // make the value invalid.
    std::size_t closeOf(std::size_t open, std::size_t end) const
    {
        return closingIndex(open, end, [&](std::size_t at) { return token(at).kind; });
    }
    // The colour stays at its defaults and only the kind and message are set; the message places
    // the piece in the sheet by its token's first byte.
    ColorValue notEvaluated(std::size_t piece, std::string what) const
    {
        ColorValue value;
        value.kind = ColorValue::Kind::NotEvaluated;
        value.notEvaluated =
            std::move(what) + " at " + m_places.written(token(piece).begin) + " is not evaluated";
        return value;
    }
    ColorValue single(std::size_t piece) const;
    ColorValue lightDark(PieceSpan span, std::size_t close, int depth);
    ColorValue function(PieceSpan span, std::size_t close, const std::string& name);
    std::string_view writtenOf(PieceSpan span) const;
    // calc(), product() and term() form a descent over sums, products and operands. Each moves
    // `at` past what it read and returns nothing on anything it cannot evaluate.
    std::optional<Calculated> calc(std::size_t& at, std::size_t end, int depth) const;
    std::optional<Calculated> product(std::size_t& at, std::size_t end, int depth) const;
    std::optional<Calculated> term(std::size_t& at, std::size_t end, int depth) const;
    std::size_t skipSpace(std::size_t at, std::size_t end) const
    {
        // Returns end when only white space remains.
        while (at < end && token(at).kind == Kind::Whitespace)
            ++at;
        return at;
    }

    std::string_view m_text;
    const std::vector<SheetToken>& m_tokens;
    const std::vector<ValuePiece>& m_pieces;
    ColorScheme m_used;
    const SheetPlaces& m_places;
};

// The alpha of a legacy colour (a code, a name, rgb(), hsl(), hwb()) as the
// browser keeps and gives it: in 8 bits, written with two decimals where
// they give the same byte back and three where not (CSS Color 4,
// "serializing alpha values"). Pages blended from what the browser reports
// then come out the same.
double legacyAlpha(double alpha)
{
    // Worked numbers: 0.3 gives byte 77, and 0.30 times 255 rounds back to 77, so 0.3 is kept.
    // 0.004 gives byte 1, but 0.00 gives byte 0 back, so three decimals are used and give 0.004.
    // Alpha outside 0..1 is clamped first.
    const double byte = std::round(std::clamp(alpha, 0.0, 1.0) * 255);
    const double twoDecimals = std::round(byte / 255 * 100) / 100;
    if (std::round(twoDecimals * 255) == byte)
        return twoDecimals;
    return std::round(byte / 255 * 1000) / 1000;
}

// Reads a span of exactly one piece. A hash goes to the colour parser. An ident is tried, in
// order, as a CSS-wide keyword, transparent, currentcolor, a known system colour, another system
// colour and a named colour. Anything else, or a hash the parser rejects, stays Invalid.
ColorValue ColorReader::single(std::size_t piece) const
{
    const SheetToken& only = token(piece);
    ColorValue value;
    // Every outcome, an invalid one included, records the single piece as where the colour is
    // written.
    value.written = {piece, piece + 1};
    if (only.kind == Kind::Hash) {
        const std::string_view written = m_text.substr(only.begin, only.end - only.begin);
        const CssColorParse parse = readCssColor(m_text, {&only, 1}, {written, only.end, true});
        if (!parse.color)
            return value;
        value.kind = ColorValue::Kind::Color;
        value.rgba = rgbaOf(*parse.color, legacyAlpha(parse.alpha));
        return value;
    }
    if (only.kind != Kind::Ident)
        return value;
    // Keywords compare ASCII case-insensitively, so "CanvasText" and "canvastext" match alike.
    const std::string name = asciiLowerCase(only.value);
    // Written as such, these are the cascade's; here they come out of var().
    if (isWideKeyword(name))
        return notEvaluated(piece, "'" + name + "' from var()");
    if (name == "transparent") {
        value.kind = ColorValue::Kind::Color;
        // Transparent is black at alpha 0, so over() leaves whatever lies below unchanged.
        value.rgba = {0, 0, 0, 0};
    } else if (name == "currentcolor") {
        // The rgba stays at its default; only the kind says that the colour follows the color
        // property.
        value.kind = ColorValue::Kind::CurrentColor;
    } else if (const auto known = std::ranges::find(kKnownSystemColors, name, &NamedSystemColor::name);
               known != kKnownSystemColors.end()) {
        value.kind = ColorValue::Kind::Color;
        // The value comes from the used scheme's table. dependsOnScheme lets the style computer
        // drop it where it is inherited into another scheme.
        value.rgba = rgbaOf(systemColors(m_used).*(known->color));
        value.dependsOnScheme = true;
    } else if (std::find(kOtherSystemColors.begin(), kOtherSystemColors.end(), name) !=
                   kOtherSystemColors.end() ||
               name.starts_with("-webkit-") || name.starts_with("-internal-")) {
        // The message quotes the name as written, not lowercased.
        return notEvaluated(piece, "the system colour " + std::string(only.value));
    } else if (const auto named = cssNamedColor(name)) {
        value.kind = ColorValue::Kind::Color;
        // Tried last, so a named colour never shadows the keywords above; an unknown ident leaves
        // the value Invalid.
        value.rgba = rgbaOf(*named);
    }
    return value;
}

// Trims white space from both ends first. A lone piece goes to single(). Anything longer must be a
// single function whose closing parenthesis is the last piece, so "rgb(0 0 0) x" is invalid, and
// so is any other shape, such as "1 2".
ColorValue ColorReader::read(PieceSpan span, int depth)
{
    auto [begin, end] = span;
    begin = skipSpace(begin, end);
    while (end > begin && token(end - 1).kind == Kind::Whitespace)
        --end;
    ColorValue invalid;
    if (begin >= end)
        return invalid;
    if (end - begin == 1)
        return single(begin);
    const SheetToken& first = token(begin);
    if (first.kind != Kind::Function || closeOf(begin, end) != end - 1)
        return invalid;
    const std::string name = asciiLowerCase(first.value);
    // Each light-dark() level adds one to depth, so deeply nested arguments end here instead of
    // recursing further.
    if (depth > 16)
        return notEvaluated(begin, "colours nested this deep");
    if (name == "light-dark")
        return lightDark({begin, end}, end - 1, depth);
    if (std::find(kColorFunctions.begin(), kColorFunctions.end(), name) != kColorFunctions.end() ||
        std::find(kOkFunctions.begin(), kOkFunctions.end(), name) != kOkFunctions.end())
        return function({begin, end}, end - 1, name);
    // Any other function, such as color-mix() or lab(), is reported by its name.
    return notEvaluated(begin, name + "()");
}

// Finds the one comma at the top level, jumping over nested functions and brackets with closeOf().
// That way the commas in "light-dark(rgb(0, 0, 0), white)" inside rgb() don't count. No comma, or
// a second one, makes the whole value invalid.
ColorValue ColorReader::lightDark(PieceSpan span, std::size_t close, int depth)
{
    std::size_t comma = close;
    for (std::size_t at = span.first + 1; at < close; ++at) {
        const Kind k = token(at).kind;
        if (k == Kind::Function || k == Kind::OpenParen || k == Kind::OpenSquare || k == Kind::OpenCurly)
            at = closeOf(at, close);
        else if (k == Kind::Comma) {
            if (comma != close)
                return {};
            comma = at;
        }
    }
    if (comma == close)
        return {};
    const PieceSpan light{span.first + 1, comma};
    const PieceSpan dark{comma + 1, close};
    // Both arguments are read even though only one is used, so a bad argument spoils the value in
    // either scheme.
    const ColorValue lightValue = read(light, depth + 1);
    const ColorValue darkValue = read(dark, depth + 1);
    // The light argument is checked first, so its failure is the one returned when both fail.
    for (const ColorValue* each : {&lightValue, &darkValue}) {
        if (each->kind == ColorValue::Kind::Invalid || each->kind == ColorValue::Kind::NotEvaluated)
            return *each;
    }
    // The copy keeps the chosen argument's own written span, and the spans of both arguments are
    // recorded as well.
    ColorValue value = m_used == ColorScheme::Dark ? darkValue : lightValue;
    value.dependsOnScheme = true;
    value.lightArgument = lightValue.written;
    value.darkArgument = darkValue.written;
    return value;
}

// Reads one operand. A number or a percentage is taken as it is. An angle is turned into degrees,
// so 0.5turn gives 180 and 200grad gives 180. pi and e give numbers. A parenthesis, or calc(),
// min(), max() or clamp(), takes comma-separated sums up to its matching close, with depth capping
// that nesting at 32.
std::optional<Calculated> ColorReader::term(std::size_t& at, std::size_t end, int depth) const
{
    at = skipSpace(at, end);
    if (at >= end || depth > 32)
        return std::nullopt;
    const SheetToken& t = token(at);
    if (t.kind == Kind::Number || t.kind == Kind::Percentage) {
        ++at;
        return Calculated{t.number,
                          t.kind == Kind::Number ? Calculated::Type::Number : Calculated::Type::Percentage};
    }
    if (t.kind == Kind::Dimension) {
        ++at;
        const std::string unit = asciiLowerCase(t.value);
        const double factor = unit == "deg"    ? 1
                              : unit == "grad" ? 0.9
                              : unit == "rad"  ? 180 / std::numbers::pi
                              : unit == "turn" ? 360
                                               : 0;
        // A factor of 0 marks a unit that is not an angle, such as px, and that unit fails the
        // operand.
        if (factor == 0)
            return std::nullopt;
        return Calculated{t.number * factor, Calculated::Type::Angle};
    }
    if (t.kind == Kind::Ident) {
        ++at;
        const std::string name = asciiLowerCase(t.value);
        if (name == "pi")
            return Calculated{std::numbers::pi};
        if (name == "e")
            return Calculated{std::numbers::e};
        return std::nullopt;
    }
    // A plain parenthesis has an empty name and so is read like calc(), with one argument.
    const std::string name = t.kind == Kind::Function ? asciiLowerCase(t.value) : std::string();
    if (t.kind != Kind::OpenParen && name != "calc" && name != "min" && name != "max" && name != "clamp")
        return std::nullopt;
    const std::size_t close = closeOf(at, end);
    // An unmatched bracket fails the operand.
    if (close >= end)
        return std::nullopt;
    std::vector<Calculated> arguments;
    std::size_t inside = at + 1;
    for (;;) {
        auto argument = calc(inside, close, depth + 1);
        if (!argument)
            return std::nullopt;
        arguments.push_back(*argument);
        inside = skipSpace(inside, close);
        if (inside == close)
            break;
        if (token(inside).kind != Kind::Comma)
            return std::nullopt;
        ++inside;
    }
    at = close + 1;
    // All arguments must share one type, so min(10%, 5) fails.
    const bool oneType = std::all_of(arguments.begin(), arguments.end(),
                                     [&](const Calculated& each) { return each.type == arguments[0].type; });
    if (!oneType)
        return std::nullopt;
    if (name == "min" || name == "max") {
        // The fold starts from the first argument: max(10, 20, 5) gives 20.
        Calculated result = arguments[0];
        for (const Calculated& each : arguments)
            result.value =
                name == "min" ? std::min(result.value, each.value) : std::max(result.value, each.value);
        return result;
    }
    if (name == "clamp") {
        if (arguments.size() != 3)
            return std::nullopt;
        Calculated result = arguments[1];
        // clamp(0, 300, 255) gives max(0, min(300, 255)) = 255. Where the minimum exceeds the
        // maximum, the minimum wins. The result takes the middle argument's type, which equals the
        // others'.
        result.value = std::max(arguments[0].value, std::min(arguments[1].value, arguments[2].value));
        return result;
    }
    // calc() and a plain parenthesis take exactly one argument.
    if (arguments.size() != 1)
        return std::nullopt;
    return arguments[0];
}

// Folds left to right. A number times anything takes the other side's type, so 2 * 50% is a
// percentage of 100. Anything times or divided by a number keeps its own type. Any other pair,
// such as 10% * 10% or 1 / 2deg, fails. Dividing by 0 gives an infinity, which function() turns
// away.
std::optional<Calculated> ColorReader::product(std::size_t& at, std::size_t end, int depth) const
{
    auto result = term(at, end, depth);
    for (;;) {
        if (!result)
            return result;
        const std::size_t next = skipSpace(at, end);
        if (next >= end || token(next).kind != Kind::Delim ||
            (token(next).value != "*" && token(next).value != "/"))
            return result;
        const bool times = token(next).value == "*";
        at = next + 1;
        const auto other = term(at, end, depth);
        if (!other)
            return other;
        if (times && result->type == Calculated::Type::Number)
            result = Calculated{result->value * other->value, other->type};
        else if (other->type == Calculated::Type::Number)
            result->value = times ? result->value * other->value : result->value / other->value;
        else
            return std::nullopt;
    }
}

// A sum: "+" and "-" between products, with white space on both sides.
std::optional<Calculated> ColorReader::calc(std::size_t& at, std::size_t end, int depth) const
{
    auto result = product(at, end, depth);
    for (;;) {
        if (!result)
            return result;
        const std::size_t next = skipSpace(at, end);
        // Without white space before it, a sign is no operator, and the sum ends here.
        if (next >= end || next == at || token(next).kind != Kind::Delim ||
            (token(next).value != "+" && token(next).value != "-"))
            return result;
        // White space must also follow the sign, or the sum fails.
        if (next + 1 >= end || token(next + 1).kind != Kind::Whitespace)
            return std::nullopt;
        const bool plus = token(next).value == "+";
        at = next + 1;
        const auto other = product(at, end, depth);
        // Both sides of a sum must share a type, so 10% + 5 fails.
        if (!other || other->type != result->type)
            return std::nullopt;
        result->value = plus ? result->value + other->value : result->value - other->value;
    }
}

// The bytes of a span where it is written in one piece, for messages.
std::string_view ColorReader::writtenOf(PieceSpan span) const
{
    // Returns empty unless the span's pieces are consecutive tokens written in the same place.
    // function() then names the colour by its function name instead.
    for (std::size_t at = span.first + 1; at < span.second; ++at) {
        if (m_pieces[at].token != m_pieces[at - 1].token + 1 ||
            m_pieces[at].writtenIn != m_pieces[span.first].writtenIn)
            return {};
    }
    return m_text.substr(token(span.first).begin, token(span.second - 1).end - token(span.first).begin);
}

// rgb(), hsl(), hwb(), oklab(), oklch(): calc() inside evaluated into the
// token of its result, and the alpha taken apart, then read by the colour
// parser.
ColorValue ColorReader::function(PieceSpan span, std::size_t close, const std::string& name)
{
    ColorValue value;
    value.written = span;
    std::size_t firstArgument = skipSpace(span.first + 1, close);
    // Relative colours are turned away before anything is evaluated.
    if (firstArgument < close && identIs(token(firstArgument), "from"))
        return notEvaluated(span.first, "the relative colour " + name + "(from ...)");
    // parts is the token list the colour parser gets: the opening function token, then the
    // arguments, with the closing token last.
    std::vector<SheetToken> parts = {token(span.first)};
    for (std::size_t at = span.first + 1; at < close; ++at) {
        const SheetToken& t = token(at);
        // A nested function or parenthesis is evaluated by term(). It stands in parts as one token
        // of its result's kind, with an angle written as a dimension in deg, covering the source
        // bytes of the whole expression.
        if (t.kind == Kind::Function || t.kind == Kind::OpenParen) {
            std::size_t inner = at;
            const auto result = term(inner, close, 0);
            if (!result || !std::isfinite(result->value))
                return notEvaluated(at, asciiLowerCase(t.value) + "() inside " + name + "()");
            SheetToken calculated;
            calculated.kind = result->type == Calculated::Type::Number       ? Kind::Number
                              : result->type == Calculated::Type::Percentage ? Kind::Percentage
                                                                             : Kind::Dimension;
            calculated.value = result->type == Calculated::Type::Angle ? "deg" : "";
            calculated.number = result->value;
            calculated.begin = t.begin;
            calculated.end = token(inner - 1).end;
            parts.push_back(calculated);
            value.builtFromParts = true;
            // The loop's ++at then lands on the first piece after the evaluated expression.
            at = inner - 1;
            continue;
        }
        // Any token whose source bytes hold a backslash is reported as not evaluated.
        if (m_text.substr(t.begin, t.end - t.begin).find('\\') != std::string_view::npos)
            return notEvaluated(at, "an escape inside " + name + "()");
        parts.push_back(t);
    }
    parts.push_back(token(close));

    // The alpha, after "/" or the third comma, must be a number, a
    // percentage or none.
    int commas = 0;
    // After the function token, the first "/" or the third comma marks the alpha. The token after
    // it, past any white space, must be a number, a percentage or none; a calc() alpha is already
    // one of these tokens by now. The closing token ends parts and is no separator, so alpha stays
    // in range: "rgb(0 0 0 /)" finds the closing token and is not evaluated.
    for (std::size_t at = 1; at < parts.size(); ++at) {
        const SheetToken& separator = parts[at];
        if (!(separator.kind == Kind::Delim && separator.value == "/") &&
            !(separator.kind == Kind::Comma && ++commas == 3))
            continue;
        std::size_t alpha = at + 1;
        while (alpha < parts.size() && parts[alpha].kind == Kind::Whitespace)
            ++alpha;
        const SheetToken& a = parts[alpha];
        if (a.kind != Kind::Number && a.kind != Kind::Percentage && !identIs(a, "none"))
            return notEvaluated(span.first, "the alpha of " + name + "()");
        break;
    }
    // Messages quote the colour as written, or by its name where var() put it together.
    const std::string byName = name + "()";
    // Empty when var() put the pieces together from several places.
    const std::string_view written = writtenOf(span);
    const CssColorParse parse = readCssColor(
        m_text, parts, {written.empty() ? std::string_view(byName) : written, token(close).end, true});
    if (!parse.color)
        return notEvaluated(span.first, name + "() (" + parse.message + ")");
    value.kind = ColorValue::Kind::Color;
    // Only rgb(), rgba(), hsl(), hsla() and hwb() round their alpha; oklab() and oklch() keep it
    // exactly as parsed.
    const bool legacy =
        std::find(kColorFunctions.begin(), kColorFunctions.end(), name) != kColorFunctions.end();
    value.rgba = rgbaOf(*parse.color, legacy ? legacyAlpha(parse.alpha) : parse.alpha);
    return value;
}

} // namespace

const SystemColors& systemColors(ColorScheme used)
{
    return used == ColorScheme::Dark ? kDarkSystemColors : kLightSystemColors;
}

// An ident is used as it is. A number, or a number with a unit, must be a non-negative integer
// below 1000000 that starts with a digit. Its digits are printed again, the unit is added, and the
// whole is left-padded with zeros to six. "00aa00" is the number 0 with the unit "aa00", and "0"
// plus "aa00" pads to "00aa00". The code must then be three or six hex digits.
std::optional<Rgba> hashlessHexColor(const ParsedSheet& sheet, const SheetToken& token)
{
    std::string code;
    if (token.kind == SheetToken::Kind::Ident) {
        code = std::string(token.value);
    } else if (token.kind == SheetToken::Kind::Number || token.kind == SheetToken::Kind::Dimension) {
        const std::string_view written = sheet.text.substr(token.begin, token.end - token.begin);
        if (!token.integer || token.number < 0 || token.number >= 1000000 || !isDigit(written.front()))
            return std::nullopt;
        code = std::to_string(static_cast<long>(token.number));
        if (token.kind == SheetToken::Kind::Dimension)
            code += token.value;
        code.insert(0, code.size() < 6 ? 6 - code.size() : 0, '0');
    } else {
        return std::nullopt;
    }
    if ((code.size() != 3 && code.size() != 6) || !std::ranges::all_of(code, isHexDigit))
        return std::nullopt;
    const auto channel = [&](std::size_t at) {
        // A three-digit code doubles each digit, so "fe0" gives ff, ee and 00.
        const std::string pair = code.size() == 3 ? std::string(2, code[at]) : code.substr(at * 2, 2);
        // stoi cannot fail here, since every character was checked to be a hex digit.
        return static_cast<double>(std::stoi(pair, nullptr, 16));
    };
    return Rgba{channel(0), channel(1), channel(2), 1};
}

ColorValue evaluateColor(const ParsedSheet& sheet, const std::vector<ValuePiece>& pieces, PieceSpan span,
                         ColorScheme used)
{
    // Each call builds a fresh reader and starts at depth 0.
    return ColorReader(sheet, pieces, used).read(span, 0);
}

ColorValue evaluatePropertyColor(const ParsedSheet& sheet, const std::vector<ValuePiece>& pieces,
                                 ColorScheme used)
{
    // The quirk is tried only in quirks mode and only where the ordinary read found no colour at
    // all; a not-evaluated value is returned as it is.
    ColorValue value = evaluateColor(sheet, pieces, {0, pieces.size()}, used);
    if (value.kind != ColorValue::Kind::Invalid || !sheet.quirks)
        return value;
    auto begin = std::size_t{0};
    auto end = pieces.size();
    const auto tokenAt = [&](std::size_t at) -> const SheetToken& {
        return sheet.tokens.list[pieces[at].token];
    };
    while (begin < end && tokenAt(begin).kind == SheetToken::Kind::Whitespace)
        ++begin;
    while (end > begin && tokenAt(end - 1).kind == SheetToken::Kind::Whitespace)
        --end;
    // Only a lone non-space token qualifies, and its trimmed span becomes where the colour is
    // written.
    if (end != begin + 1)
        return value;
    if (const std::optional<Rgba> rgba = hashlessHexColor(sheet, tokenAt(begin))) {
        value.kind = ColorValue::Kind::Color;
        value.rgba = *rgba;
        value.written = {begin, end};
    }
    return value;
}

} // namespace tinctor
