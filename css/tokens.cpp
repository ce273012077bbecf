// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "css/tokens.h"

#include "css/characters.h"

#include <cstdint>

namespace tinctor {

namespace {

using Kind = SheetToken::Kind;

bool isNewline(char c)
{
    return c == '\n' || c == '\r' || c == '\f';
}

bool isWhitespace(char c)
{
    return c == ' ' || c == '\t' || isNewline(c);
}

bool isNameStart(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' ||
           static_cast<unsigned char>(c) >= 0x80 || c == '\0';
}

bool isNameCharacter(char c)
{
    return isNameStart(c) || isDigit(c) || c == '-';
}

bool isNonPrintable(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return byte <= 0x08 || byte == 0x0B || (byte >= 0x0E && byte <= 0x1F) || byte == 0x7F;
}

// An escape's code point, NUL, a surrogate or one beyond Unicode reading as
// U+FFFD.
void appendEscaped(std::string& out, std::uint32_t code)
{
    if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        code = 0xFFFD;
    appendUtf8(out, static_cast<char32_t>(code));
}

class Tokenizer {
public:
    explicit Tokenizer(std::string_view text, std::deque<std::string>& unescaped)
        : m_text(text), m_unescaped(unescaped)
    {}

    std::vector<SheetToken> run();

private:
    char peek(std::size_t ahead = 0) const
    {
        return m_at + ahead < m_text.size() ? m_text[m_at + ahead] : '\0';
    }
    bool atEnd(std::size_t ahead = 0) const { return m_at + ahead >= m_text.size(); }

    // "Two code points are a valid escape", "would start an identifier",
    // "would start a number", looking `ahead` bytes on.
    bool validEscape(std::size_t ahead = 0) const
    {
        return peek(ahead) == '\\' && !atEnd(ahead + 1) && !isNewline(peek(ahead + 1));
    }
    bool startsIdent(std::size_t ahead = 0) const
    {
        const char c = peek(ahead);
        if (c == '-')
            return (!atEnd(ahead + 1) && isNameStart(peek(ahead + 1))) || peek(ahead + 1) == '-' ||
                   validEscape(ahead + 1);
        if (c == '\\')
            return validEscape(ahead);
        return !atEnd(ahead) && isNameStart(c);
    }
    bool startsNumber() const
    {
        const std::size_t sign = peek() == '+' || peek() == '-' ? 1 : 0;
        return isDigit(peek(sign)) || (peek(sign) == '.' && isDigit(peek(sign + 1)));
    }

    void consumeComments();
    void consumeEscape(std::string& out);
    std::string_view consumeName();
    // The text since `start` as the token's value, or what escapes made of it.
    std::string_view valueOf(std::size_t start, std::string& changed, bool escaped)
    {
        if (!escaped)
            return m_text.substr(start, m_at - start);
        m_unescaped.push_back(std::move(changed));
        return m_unescaped.back();
    }
    void consumeNumber(SheetToken& token);
    void consumeString(SheetToken& token, char quote);
    void consumeStringContents(SheetToken& token, char quote, std::string& contents);
    void consumeUrl(SheetToken& token);
    void consumeUrlContents(SheetToken& token, std::string& contents);
    void consumeBadUrlRemnants();
    void consumeNewline();

    std::string_view m_text;
    std::deque<std::string>& m_unescaped;
    std::size_t m_at = 0;
};

void Tokenizer::consumeComments()
{
    while (peek() == '/' && peek(1) == '*') {
        const std::size_t close = m_text.find("*/", m_at + 2);
        m_at = close == std::string_view::npos ? m_text.size() : close + 2;
    }
}

void Tokenizer::consumeNewline()
{
    if (peek() == '\r' && peek(1) == '\n')
        ++m_at;
    ++m_at;
}

// After the backslash: up to six hex digits and one white space, or the
// character itself; at the end of the text, U+FFFD.
void Tokenizer::consumeEscape(std::string& out)
{
    ++m_at; // the backslash
    if (atEnd()) {
        appendEscaped(out, 0xFFFD);
        return;
    }
    if (isHexDigit(peek())) {
        std::uint32_t code = 0;
        for (int digits = 0; digits < 6 && isHexDigit(peek()); ++digits, ++m_at) {
            const char c = peek();
            code = code * 16 + static_cast<std::uint32_t>(isDigit(c) ? c - '0' : (c | 0x20) - 'a' + 10);
        }
        if (isWhitespace(peek()))
            consumeNewline();
        appendEscaped(out, code);
        return;
    }
    // One whole character, as many bytes as it takes.
    const std::size_t start = m_at++;
    while (!atEnd() && (static_cast<unsigned char>(peek()) & 0xC0) == 0x80)
        ++m_at;
    if (m_text[start] == '\0')
        appendEscaped(out, 0xFFFD);
    else
        out += m_text.substr(start, m_at - start);
}

std::string_view Tokenizer::consumeName()
{
    const std::size_t start = m_at;
    std::string changed;
    bool escaped = false;
    for (;;) {
        if (validEscape()) {
            if (!escaped)
                changed = std::string(m_text.substr(start, m_at - start));
            escaped = true;
            consumeEscape(changed);
        } else if (!atEnd() && isNameCharacter(peek())) {
            if (peek() == '\0' && !escaped) {
                changed = std::string(m_text.substr(start, m_at - start));
                escaped = true;
            }
            if (escaped) {
                if (peek() == '\0')
                    appendUtf8(changed, 0xFFFD);
                else
                    changed += peek();
            }
            ++m_at;
        } else {
            return valueOf(start, changed, escaped);
        }
    }
}

void Tokenizer::consumeNumber(SheetToken& token)
{
    const std::size_t start = m_at;
    token.integer = true;
    if (peek() == '+' || peek() == '-')
        ++m_at;
    while (isDigit(peek()))
        ++m_at;
    if (peek() == '.' && isDigit(peek(1))) {
        token.integer = false;
        m_at += 2;
        while (isDigit(peek()))
            ++m_at;
    }
    const std::size_t sign = peek(1) == '+' || peek(1) == '-' ? 1 : 0;
    if ((peek() == 'e' || peek() == 'E') && isDigit(peek(1 + sign))) {
        token.integer = false;
        m_at += 2 + sign;
        while (isDigit(peek()))
            ++m_at;
    }
    token.number = cssNumberValue(m_text.substr(start, m_at - start));
    token.kind = Kind::Number;
    if (startsIdent()) {
        token.kind = Kind::Dimension;
        token.value = consumeName();
    } else if (peek() == '%') {
        ++m_at;
        token.kind = Kind::Percentage;
    }
}

void Tokenizer::consumeString(SheetToken& token, char quote)
{
    ++m_at;
    token.kind = Kind::String;
    std::string contents;
    consumeStringContents(token, quote, contents);
    token.value = valueOf(0, contents, true);
}

void Tokenizer::consumeStringContents(SheetToken& token, char quote, std::string& contents)
{
    while (!atEnd()) {
        const char c = peek();
        if (c == quote) {
            ++m_at;
            return;
        }
        if (isNewline(c)) {
            // Left for the next token: the string ends badly here.
            token.kind = Kind::BadString;
            return;
        }
        if (c == '\\') {
            if (atEnd(1))
                ++m_at;
            else if (isNewline(peek(1))) {
                ++m_at;
                consumeNewline();
            } else
                consumeEscape(contents);
            continue;
        }
        if (c == '\0')
            appendUtf8(contents, 0xFFFD);
        else
            contents += c;
        ++m_at;
    }
}

void Tokenizer::consumeBadUrlRemnants()
{
    while (!atEnd()) {
        if (peek() == ')') {
            ++m_at;
            return;
        }
        if (validEscape()) {
            std::string ignored;
            consumeEscape(ignored);
        } else {
            ++m_at;
        }
    }
}

// After "url(" and any white space.
void Tokenizer::consumeUrl(SheetToken& token)
{
    token.kind = Kind::Url;
    std::string contents;
    consumeUrlContents(token, contents);
    token.value = valueOf(0, contents, true);
}

void Tokenizer::consumeUrlContents(SheetToken& token, std::string& contents)
{
    while (!atEnd()) {
        const char c = peek();
        if (c == ')') {
            ++m_at;
            return;
        }
        if (isWhitespace(c)) {
            while (isWhitespace(peek()))
                ++m_at;
            if (atEnd() || peek() == ')') {
                if (!atEnd())
                    ++m_at;
                return;
            }
            token.kind = Kind::BadUrl;
            consumeBadUrlRemnants();
            return;
        }
        if (c == '"' || c == '\'' || c == '(' || isNonPrintable(c) || (c == '\\' && !validEscape())) {
            token.kind = Kind::BadUrl;
            consumeBadUrlRemnants();
            return;
        }
        if (c == '\\')
            consumeEscape(contents);
        else {
            contents += c;
            ++m_at;
        }
    }
}

std::vector<SheetToken> Tokenizer::run()
{
    std::vector<SheetToken> tokens;
    // Style sheets as written average more than two bytes a token; what is
    // reserved and not used is never touched.
    tokens.reserve(m_text.size() / 2 + 16);
    // A byte-order mark is no part of the sheet's text.
    if (m_text.starts_with("\xEF\xBB\xBF"))
        m_at = 3;
    for (;;) {
        consumeComments();
        if (atEnd())
            return tokens;
        SheetToken token;
        token.begin = m_at;
        const char c = peek();
        if (isWhitespace(c)) {
            token.kind = Kind::Whitespace;
            while (isWhitespace(peek()))
                ++m_at;
        } else if (c == '"' || c == '\'') {
            consumeString(token, c);
        } else if (c == '#') {
            if (isNameCharacter(peek(1)) && !atEnd(1)) {
                token.hashIsId = startsIdent(1);
                ++m_at;
                token.kind = Kind::Hash;
                token.value = consumeName();
            } else if (validEscape(1)) {
                token.hashIsId = true;
                ++m_at;
                token.kind = Kind::Hash;
                token.value = consumeName();
            } else {
                ++m_at;
                token.value = m_text.substr(token.begin, 1);
            }
        } else if (startsNumber()) {
            consumeNumber(token);
        } else if (c == '-' && peek(1) == '-' && peek(2) == '>') {
            token.kind = Kind::Cdc;
            m_at += 3;
        } else if (startsIdent()) {
            token.value = consumeName();
            token.kind = Kind::Ident;
            if (peek() == '(') {
                ++m_at;
                token.kind = Kind::Function;
                if (asciiLowerCase(token.value) == "url") {
                    std::size_t ahead = 0;
                    while (isWhitespace(peek(ahead)))
                        ++ahead;
                    if (peek(ahead) != '"' && peek(ahead) != '\'') {
                        m_at += ahead;
                        consumeUrl(token);
                    }
                }
            }
        } else if (c == '<' && m_text.substr(m_at, 4) == "<!--") {
            token.kind = Kind::Cdo;
            m_at += 4;
        } else if (c == '@' && startsIdent(1)) {
            ++m_at;
            token.kind = Kind::AtKeyword;
            token.value = consumeName();
        } else {
            ++m_at;
            switch (c) {
            case ':':
                token.kind = Kind::Colon;
                break;
            case ';':
                token.kind = Kind::Semicolon;
                break;
            case ',':
                token.kind = Kind::Comma;
                break;
            case '[':
                token.kind = Kind::OpenSquare;
                break;
            case ']':
                token.kind = Kind::CloseSquare;
                break;
            case '(':
                token.kind = Kind::OpenParen;
                break;
            case ')':
                token.kind = Kind::CloseParen;
                break;
            case '{':
                token.kind = Kind::OpenCurly;
                break;
            case '}':
                token.kind = Kind::CloseCurly;
                break;
            default:
                // A whole character, so that a delim is never half of one.
                while (!atEnd() && (static_cast<unsigned char>(peek()) & 0xC0) == 0x80)
                    ++m_at;
                token.value = m_text.substr(token.begin, m_at - token.begin);
                break;
            }
        }
        token.end = m_at;
        tokens.push_back(std::move(token));
    }
}

} // namespace

SheetTokens sheetTokens(std::string_view text)
{
    SheetTokens tokens;
    tokens.list = Tokenizer(text, tokens.unescaped).run();
    return tokens;
}

std::optional<SheetToken::Kind> closerOf(SheetToken::Kind kind)
{
    switch (kind) {
    case Kind::Function:
    case Kind::OpenParen:
        return Kind::CloseParen;
    case Kind::OpenSquare:
        return Kind::CloseSquare;
    case Kind::OpenCurly:
        return Kind::CloseCurly;
    default:
        return std::nullopt;
    }
}

bool identIs(const SheetToken& token, std::string_view lowerName)
{
    return token.kind == SheetToken::Kind::Ident && token.value.size() == lowerName.size() &&
           asciiLowerCase(token.value) == lowerName;
}

bool functionIs(const SheetToken& token, std::string_view lowerName)
{
    return token.kind == SheetToken::Kind::Function && token.value.size() == lowerName.size() &&
           asciiLowerCase(token.value) == lowerName;
}

} // namespace tinctor
