// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "css/css_tokens.h"

#include <cfloat>
#include <charconv>
#include <cstdint>

namespace tinctor {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isNameStart(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' ||
           static_cast<unsigned char>(c) >= 0x80;
}

bool isNameCharacter(char c)
{
    return isNameStart(c) || isDigit(c) || c == '-';
}

class Scanner {
public:
    explicit Scanner(std::string_view text) : m_text(text) {}

    std::size_t at() const { return m_at; }
    bool atEnd() const { return m_at >= m_text.size(); }
    char peek(std::size_t ahead = 0) const
    {
        return m_at + ahead < m_text.size() ? m_text[m_at + ahead] : '\0';
    }
    void skip(std::size_t count = 1) { m_at += count; }
    void skipWhile(bool (*keep)(char))
    {
        while (!atEnd() && keep(peek()))
            ++m_at;
    }
    std::string_view since(std::size_t start) const { return m_text.substr(start, m_at - start); }

    bool startsName(std::size_t ahead = 0) const
    {
        if (peek(ahead) == '-')
            return isNameStart(peek(ahead + 1)) || peek(ahead + 1) == '-';
        return isNameStart(peek(ahead));
    }

    bool startsNumber() const
    {
        const std::size_t sign = peek() == '+' || peek() == '-' ? 1 : 0;
        return isDigit(peek(sign)) || (peek(sign) == '.' && isDigit(peek(sign + 1)));
    }

private:
    std::string_view m_text;
    std::size_t m_at = 0;
};

// Whether a number too large or too small for a double was too large: its
// decimal exponent, counted from the first significant digit, is positive.
bool overflows(std::string_view number)
{
    std::size_t at = number[0] == '+' || number[0] == '-' ? 1 : 0;
    std::int64_t exponent = 0;
    while (at < number.size() && number[at] == '0')
        ++at;
    const bool wholePart = at < number.size() && isDigit(number[at]);
    while (at < number.size() && isDigit(number[at])) {
        ++exponent;
        ++at;
    }
    if (!wholePart && at < number.size() && number[at] == '.') {
        for (++at; at < number.size() && number[at] == '0'; ++at)
            --exponent;
    }
    const std::size_t e = number.find_first_of("eE");
    if (e != std::string_view::npos) {
        const bool negative = number[e + 1] == '-';
        std::int64_t written = 0;
        for (std::size_t d = e + 1; d < number.size(); ++d) {
            if (isDigit(number[d]) && written < 100000)
                written = written * 10 + (number[d] - '0');
        }
        exponent += negative ? -written : written;
    }
    return exponent > 0;
}

// A number as CSS reads it: beyond what a double holds, it is the largest
// double of its sign (which every reader then clamps) or zero.
double numberValue(std::string_view number)
{
    const bool negative = number[0] == '-';
    const std::string_view digits = number[0] == '+' || number[0] == '-' ? number.substr(1) : number;
    double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    (void)end;
    if (error == std::errc::result_out_of_range)
        value = overflows(number) ? DBL_MAX : 0.0;
    return negative ? -value : value;
}

} // namespace

bool isCssSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

std::vector<CssToken> cssTokens(std::string_view text, std::size_t offset)
{
    std::vector<CssToken> tokens;
    Scanner in(text);
    while (!in.atEnd()) {
        CssToken token;
        const std::size_t start = in.at();
        const char c = in.peek();
        if (isCssSpace(c)) {
            token.kind = CssToken::Kind::Space;
            in.skipWhile(isCssSpace);
        } else if (in.startsNumber()) {
            if (c == '+' || c == '-')
                in.skip();
            in.skipWhile(isDigit);
            if (in.peek() == '.' && isDigit(in.peek(1))) {
                in.skip();
                in.skipWhile(isDigit);
            }
            const std::size_t sign = in.peek(1) == '+' || in.peek(1) == '-' ? 1 : 0;
            if ((in.peek() == 'e' || in.peek() == 'E') && isDigit(in.peek(1 + sign))) {
                in.skip(1 + sign);
                in.skipWhile(isDigit);
            }
            token.value = numberValue(in.since(start));
            token.kind = CssToken::Kind::Number;
            if (in.peek() == '%') {
                in.skip();
                token.kind = CssToken::Kind::Percentage;
            } else if (in.startsName()) {
                const std::size_t unit = in.at();
                in.skip();
                in.skipWhile(isNameCharacter);
                token.kind = CssToken::Kind::Dimension;
                token.name = in.since(unit);
            }
        } else if (in.startsName()) {
            in.skip();
            in.skipWhile(isNameCharacter);
            token.name = in.since(start);
            token.kind = CssToken::Kind::Ident;
            if (in.peek() == '(') {
                in.skip();
                token.kind = CssToken::Kind::Function;
            }
        } else if (c == '#') {
            in.skip();
            in.skipWhile(isNameCharacter);
            token.kind = CssToken::Kind::Hash;
            token.name = in.since(start + 1);
        } else {
            in.skip();
            token.kind = c == ','   ? CssToken::Kind::Comma
                         : c == '/' ? CssToken::Kind::Slash
                         : c == ')' ? CssToken::Kind::CloseParen
                                    : CssToken::Kind::Other;
        }
        token.text = in.since(start);
        token.position = offset + start;
        tokens.push_back(token);
    }
    return tokens;
}

double cssNumberValue(std::string_view number)
{
    return numberValue(number);
}

std::string asciiLowerCase(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

} // namespace tinctor
