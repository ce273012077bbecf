// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "css/css_tokens.h"

#include "css/characters.h"

namespace tinctor {

namespace {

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

} // namespace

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
            token.value = cssNumberValue(in.since(start));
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

} // namespace tinctor
