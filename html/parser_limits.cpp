// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "html/parser_limits.h"

#include "html/ascii.h"

#include <algorithm>
#include <initializer_list>

namespace tinctor {

namespace {

// How far down the open elements an end tag looks for its start tag; one
// that matches none of them is ignored, as the parser mostly ignores it.
constexpr std::size_t kEndTagReach = 64;

// <html> and <body> are always there, written or not: the scan keeps them
// off its stack and counts them here.
constexpr std::size_t kDocumentLevels = 2;

bool isOneOf(std::string_view name, std::initializer_list<std::string_view> names)
{
    return std::ranges::any_of(
        names, [&](std::string_view candidate) { return equalsIgnoringAsciiCase(name, candidate); });
}

bool isVoid(std::string_view name)
{
    return isOneOf(name, {"area", "base", "basefont", "bgsound", "br", "col", "embed", "frame", "hr", "img",
                          "input", "keygen", "link", "meta", "param", "source", "track", "wbr"});
}

bool isRawText(std::string_view name)
{
    return isOneOf(name, {"script", "style", "textarea", "title", "xmp", "iframe", "noembed", "noframes"});
}

// Whether a start tag `name` closes an open element `open` just above it.
bool closes(std::string_view name, std::string_view open)
{
    if (equalsIgnoringAsciiCase(open, "p"))
        return isOneOf(name,
                       {"p",          "div",     "ul",     "ol",         "dl",      "table",   "h1",
                        "h2",         "h3",      "h4",     "h5",         "h6",      "section", "article",
                        "aside",      "header",  "footer", "nav",        "main",    "form",    "pre",
                        "blockquote", "address", "figure", "figcaption", "details", "dialog",  "fieldset",
                        "hr",         "menu",    "center", "dir",        "hgroup",  "listing", "search",
                        "summary",    "li",      "dd",     "dt"});
    if (equalsIgnoringAsciiCase(open, "li"))
        return equalsIgnoringAsciiCase(name, "li");
    if (isOneOf(open, {"dt", "dd"}))
        return isOneOf(name, {"dt", "dd"});
    if (equalsIgnoringAsciiCase(open, "option"))
        return isOneOf(name, {"option", "optgroup"});
    if (equalsIgnoringAsciiCase(open, "optgroup"))
        return equalsIgnoringAsciiCase(name, "optgroup");
    if (isOneOf(open, {"td", "th"}))
        return isOneOf(name, {"td", "th", "tr", "tbody", "thead", "tfoot"});
    if (equalsIgnoringAsciiCase(open, "tr"))
        return isOneOf(name, {"tr", "tbody", "thead", "tfoot"});
    if (isOneOf(open, {"tbody", "thead", "tfoot"}))
        return isOneOf(name, {"tbody", "thead", "tfoot"});
    if (isOneOf(open, {"rb", "rt", "rp", "rtc"}))
        return isOneOf(name, {"rb", "rt", "rp", "rtc"});
    if (isOneOf(open, {"h1", "h2", "h3", "h4", "h5", "h6"}))
        return isOneOf(name, {"h1", "h2", "h3", "h4", "h5", "h6"});
    return isOneOf(open, {"a", "button", "nobr"}) && equalsIgnoringAsciiCase(name, open);
}

class LimitScan {
public:
    LimitScan(std::string_view text, std::size_t deepest, std::size_t most)
        : m_text(text), m_deepest(deepest), m_most(most)
    {}

    ParserLimitCuts run()
    {
        while (m_at < m_text.size()) {
            const std::size_t open = m_text.find('<', m_at);
            if (open == std::string_view::npos)
                break;
            m_at = open + 1;
            const std::string_view rest = m_text.substr(open);
            if (rest.starts_with("<!--"))
                skipPast("-->", open + 2);
            else if (rest.starts_with("<!") || rest.starts_with("<?"))
                skipPast(">", open);
            else if (rest.starts_with("</") && rest.size() > 2 && isAsciiLetter(rest[2]))
                endTag(open);
            else if (rest.starts_with("</"))
                skipPast(">", open);
            else if (rest.size() > 1 && isAsciiLetter(rest[1]))
                startTag(open);
        }
        return std::move(m_cuts);
    }

private:
    struct OpenElement {
        std::string_view name;
        bool deeper = false;
    };

    void skipPast(std::string_view end, std::size_t from)
    {
        const std::size_t found = m_text.find(end, from);
        m_at = found == std::string_view::npos ? m_text.size() : found + end.size();
    }

    std::string_view nameAt(std::size_t at) const
    {
        std::size_t end = at;
        while (end < m_text.size() && !isAsciiWhitespace(m_text[end]) && m_text[end] != '/' &&
               m_text[end] != '>')
            ++end;
        return m_text.substr(at, end - at);
    }

    void skipWhitespace()
    {
        while (m_at < m_text.size() && isAsciiWhitespace(m_text[m_at]))
            ++m_at;
    }

    // Past the tag's attributes, as the tokenizer reads them, and its '>';
    // whether it ends in "/>". Attributes past the limit are cut.
    bool skipAttributes()
    {
        std::size_t count = 0;
        std::size_t surplusFrom = 0;
        bool slash = false;
        while (m_at < m_text.size()) {
            const char c = m_text[m_at];
            if (c == '>') {
                if (count > m_most)
                    m_cuts.surplusAttributes.push_back({surplusFrom, m_at});
                ++m_at;
                return slash;
            }
            slash = c == '/';
            if (isAsciiWhitespace(c) || c == '/') {
                ++m_at;
                continue;
            }
            if (++count == m_most + 1)
                surplusFrom = m_at;
            // The name (whose first character may be '='), then its value.
            for (++m_at; m_at < m_text.size(); ++m_at) {
                const char next = m_text[m_at];
                if (isAsciiWhitespace(next) || next == '/' || next == '>' || next == '=')
                    break;
            }
            skipWhitespace();
            if (m_at == m_text.size() || m_text[m_at] != '=')
                continue;
            ++m_at;
            skipWhitespace();
            if (m_at < m_text.size() && (m_text[m_at] == '"' || m_text[m_at] == '\'')) {
                const std::size_t close = m_text.find(m_text[m_at], m_at + 1);
                m_at = close == std::string_view::npos ? m_text.size() : close + 1;
                continue;
            }
            while (m_at < m_text.size() && !isAsciiWhitespace(m_text[m_at]) && m_text[m_at] != '>')
                ++m_at;
        }
        return false; // a tag cut off by the end of the text, which the parser drops
    }

    bool inForeignContent() const { return m_foreign > 0; }

    void pop()
    {
        if (isOneOf(m_open.back().name, {"svg", "math"}))
            --m_foreign;
        m_open.pop_back();
    }

    void startTag(std::size_t open)
    {
        const std::string_view name = nameAt(open + 1);
        m_at = open + 1 + name.size();
        const bool selfClosing = skipAttributes();
        if (inForeignContent() ? selfClosing : isVoid(name) || isOneOf(name, {"html", "head", "body"}))
            return;
        if (!inForeignContent() && isRawText(name)) {
            skipRawText(name);
            return;
        }
        if (!inForeignContent() && equalsIgnoringAsciiCase(name, "plaintext")) {
            m_at = m_text.size();
            return;
        }
        while (!inForeignContent() && !m_open.empty() && closes(name, m_open.back().name))
            pop();
        const bool deeper = m_open.size() + kDocumentLevels >= m_deepest;
        if (deeper)
            m_cuts.deeperTags.push_back({open, m_at});
        if (isOneOf(name, {"svg", "math"}))
            ++m_foreign;
        m_open.push_back({name, deeper});
    }

    void endTag(std::size_t open)
    {
        const std::string_view name = nameAt(open + 2);
        skipPast(">", open);
        const std::size_t reach = std::min(m_open.size(), kEndTagReach);
        for (std::size_t i = 1; i <= reach; ++i) {
            if (!equalsIgnoringAsciiCase(m_open[m_open.size() - i].name, name))
                continue;
            if (m_open[m_open.size() - i].deeper)
                m_cuts.deeperTags.push_back({open, m_at});
            for (std::size_t popped = 0; popped < i; ++popped)
                pop();
            return;
        }
    }

    // A raw-text element's content, up to its end tag, holds no tags.
    void skipRawText(std::string_view name)
    {
        for (;;) {
            const std::size_t close = m_text.find("</", m_at);
            if (close == std::string_view::npos) {
                m_at = m_text.size();
                return;
            }
            m_at = close + 2;
            if (equalsIgnoringAsciiCase(m_text.substr(close + 2, name.size()), name))
                return;
        }
    }

    std::string_view m_text;
    std::size_t m_deepest;
    std::size_t m_most;
    std::size_t m_at = 0;
    std::size_t m_foreign = 0;
    std::vector<OpenElement> m_open;
    ParserLimitCuts m_cuts;
};

} // namespace

ParserLimitCuts findParserLimitCuts(std::string_view text, std::size_t deepest, std::size_t most)
{
    return LimitScan(text, deepest, most).run();
}

} // namespace tinctor
