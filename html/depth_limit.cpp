// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "html/depth_limit.h"

#include "html/ascii.h"

#include <algorithm>
#include <array>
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
    if (isOneOf(open, {"li"}))
        return isOneOf(name, {"li"});
    if (isOneOf(open, {"dt", "dd"}))
        return isOneOf(name, {"dt", "dd"});
    if (isOneOf(open, {"option"}))
        return isOneOf(name, {"option", "optgroup"});
    if (isOneOf(open, {"optgroup"}))
        return isOneOf(name, {"optgroup"});
    if (isOneOf(open, {"td", "th"}))
        return isOneOf(name, {"td", "th", "tr", "tbody", "thead", "tfoot"});
    if (isOneOf(open, {"tr"}))
        return isOneOf(name, {"tr", "tbody", "thead", "tfoot"});
    if (isOneOf(open, {"tbody", "thead", "tfoot"}))
        return isOneOf(name, {"tbody", "thead", "tfoot"});
    if (isOneOf(open, {"rb", "rt", "rp", "rtc"}))
        return isOneOf(name, {"rb", "rt", "rp", "rtc"});
    if (isOneOf(open, {"h1", "h2", "h3", "h4", "h5", "h6"}))
        return isOneOf(name, {"h1", "h2", "h3", "h4", "h5", "h6"});
    return isOneOf(open, {"a", "button", "nobr"}) && equalsIgnoringAsciiCase(name, open);
}

class DepthScan {
public:
    DepthScan(std::string_view text, std::size_t limit) : m_text(text), m_limit(limit) {}

    std::vector<TextSpan> run()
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
        return std::move(m_deeper);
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

    // Past the tag's '>', over attribute values in quotes; whether it ends
    // in "/>".
    bool skipAttributes()
    {
        bool afterEquals = false;
        for (; m_at < m_text.size(); ++m_at) {
            const char c = m_text[m_at];
            if (c == '>') {
                ++m_at;
                return m_text[m_at - 2] == '/';
            }
            if ((c == '"' || c == '\'') && afterEquals) {
                const std::size_t close = m_text.find(c, m_at + 1);
                m_at = close == std::string_view::npos ? m_text.size() : close;
            }
            if (!isAsciiWhitespace(c))
                afterEquals = c == '=';
        }
        return false;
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
        const bool deeper = m_open.size() + kDocumentLevels >= m_limit;
        if (deeper)
            m_deeper.push_back({open, m_at});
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
                m_deeper.push_back({open, m_at});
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
    std::size_t m_limit;
    std::size_t m_at = 0;
    std::size_t m_foreign = 0;
    std::vector<OpenElement> m_open;
    std::vector<TextSpan> m_deeper;
};

} // namespace

std::vector<TextSpan> tagsDeeperThan(std::string_view text, std::size_t limit)
{
    return DepthScan(text, limit).run();
}

} // namespace tinctor
