// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "html/encoding_sniffer.h"

#include "html/ascii.h"

#include <algorithm>
#include <string>
#include <vector>

namespace tinctor {

namespace {

// Browsers prescan no further than this; a <meta> after it goes unseen.
constexpr std::size_t kPrescanLength = 1024;

bool startsWithNoCase(std::string_view text, std::size_t at, std::string_view prefix)
{
    return at <= text.size() && equalsIgnoringAsciiCase(text.substr(at, prefix.size()), prefix);
}

// A <meta> that names UTF-16 was read as ASCII, so it cannot be UTF-16.
Encoding asDeclaredInAsciiBytes(Encoding encoding)
{
    if (encoding == utf16LittleEndianEncoding() || encoding == utf16BigEndianEncoding())
        return utf8Encoding();
    if (encoding.name == "x-user-defined")
        return windows1252Encoding();
    return encoding;
}

// The prescan's walk over the bytes, one step at a time. Running out of
// bytes anywhere ends it without an answer.
class Prescan {
public:
    explicit Prescan(std::string_view bytes) : m_bytes(bytes) {}

    std::optional<Encoding> run()
    {
        while (m_at < m_bytes.size()) {
            if (startsWithNoCase(m_bytes, m_at, "<!--")) {
                // The "-->" may share its dashes with the "<!--".
                const std::size_t end = m_bytes.find("-->", m_at + 2);
                if (end == std::string_view::npos)
                    return std::nullopt;
                m_at = end + 3;
                continue;
            }
            if (startsWithNoCase(m_bytes, m_at, "<meta") && m_at + 5 < m_bytes.size() &&
                (isAsciiWhitespace(m_bytes[m_at + 5]) || m_bytes[m_at + 5] == '/')) {
                m_at += 6;
                if (auto found = meta())
                    return found;
                continue;
            }
            if (m_bytes[m_at] == '<' && m_at + 1 < m_bytes.size()) {
                const std::size_t nameAt = m_bytes[m_at + 1] == '/' ? m_at + 2 : m_at + 1;
                if (nameAt < m_bytes.size() && isAsciiLetter(m_bytes[nameAt])) {
                    skipTag(nameAt);
                    continue;
                }
                if (m_bytes[m_at + 1] == '!' || m_bytes[m_at + 1] == '/' || m_bytes[m_at + 1] == '?') {
                    const std::size_t end = m_bytes.find('>', m_at + 2);
                    m_at = end == std::string_view::npos ? m_bytes.size() : end + 1;
                    continue;
                }
            }
            ++m_at;
        }
        return std::nullopt;
    }

private:
    struct Attribute {
        std::string name;
        std::string value;
    };

    bool atEnd() const { return m_at >= m_bytes.size(); }

    void skipTag(std::size_t nameAt)
    {
        m_at = nameAt;
        while (!atEnd() && !isAsciiWhitespace(m_bytes[m_at]) && m_bytes[m_at] != '>')
            ++m_at;
        while (attribute()) {
        }
        ++m_at; // past the '>', or past the end
    }

    // The attributes of a <meta>, and what they declare once its '>' is
    // reached: a charset, or a Content-Type pragma's charset.
    std::optional<Encoding> meta()
    {
        std::vector<std::string> seen;
        bool gotPragma = false;
        enum class NeedPragma { Unknown, Yes, No } needPragma = NeedPragma::Unknown;
        std::optional<Encoding> charset;
        while (auto found = attribute()) {
            if (std::ranges::find(seen, found->name) != seen.end())
                continue;
            seen.push_back(found->name);
            if (found->name == "http-equiv") {
                gotPragma = gotPragma || found->value == "content-type";
            } else if (found->name == "content") {
                if (!charset) {
                    if (auto fromContent = charsetInContent(found->value)) {
                        charset = fromContent;
                        needPragma = NeedPragma::Yes;
                    }
                }
            } else if (found->name == "charset") {
                charset = encodingForLabel(found->value);
                needPragma = NeedPragma::No;
            }
        }
        if (atEnd())
            return std::nullopt; // the <meta> goes on past the bytes scanned
        if (needPragma == NeedPragma::Unknown || (needPragma == NeedPragma::Yes && !gotPragma) || !charset)
            return std::nullopt;
        return asDeclaredInAsciiBytes(*charset);
    }

    // The HTML standard's "get an attribute": names and values are read in
    // lower case; nothing once the tag's '>' or the bytes' end is reached.
    std::optional<Attribute> attribute()
    {
        while (!atEnd() && (isAsciiWhitespace(m_bytes[m_at]) || m_bytes[m_at] == '/'))
            ++m_at;
        if (atEnd() || m_bytes[m_at] == '>')
            return std::nullopt;
        Attribute found;
        for (;; ++m_at) {
            if (atEnd())
                return std::nullopt;
            const char c = m_bytes[m_at];
            if (c == '=' && !found.name.empty())
                break;
            if (isAsciiWhitespace(c)) {
                while (!atEnd() && isAsciiWhitespace(m_bytes[m_at]))
                    ++m_at;
                if (atEnd())
                    return std::nullopt;
                if (m_bytes[m_at] != '=')
                    return found;
                break;
            }
            if (c == '/' || c == '>')
                return found;
            found.name += asciiLower(c);
        }
        ++m_at; // past the '='
        while (!atEnd() && isAsciiWhitespace(m_bytes[m_at]))
            ++m_at;
        if (atEnd())
            return std::nullopt;
        const char first = m_bytes[m_at];
        if (first == '"' || first == '\'') {
            for (++m_at; !atEnd(); ++m_at) {
                if (m_bytes[m_at] == first) {
                    ++m_at;
                    return found;
                }
                found.value += asciiLower(m_bytes[m_at]);
            }
            return std::nullopt;
        }
        if (first == '>')
            return found;
        for (; !atEnd(); ++m_at) {
            const char c = m_bytes[m_at];
            if (isAsciiWhitespace(c) || c == '>')
                return found;
            found.value += asciiLower(c);
        }
        return std::nullopt;
    }

    // "Extracting a character encoding from a meta element": the value
    // after the first "charset" that an '=' follows.
    static std::optional<Encoding> charsetInContent(std::string_view content)
    {
        std::size_t at = 0;
        for (;;) {
            const std::size_t found = content.find("charset", at);
            if (found == std::string_view::npos)
                return std::nullopt;
            at = found + 7;
            while (at < content.size() && isAsciiWhitespace(content[at]))
                ++at;
            if (at < content.size() && content[at] == '=')
                break;
        }
        ++at;
        while (at < content.size() && isAsciiWhitespace(content[at]))
            ++at;
        if (at == content.size())
            return std::nullopt;
        if (content[at] == '"' || content[at] == '\'') {
            const std::size_t close = content.find(content[at], at + 1);
            if (close == std::string_view::npos)
                return std::nullopt;
            return encodingForLabel(content.substr(at + 1, close - at - 1));
        }
        std::size_t end = at;
        while (end < content.size() && !isAsciiWhitespace(content[end]) && content[end] != ';')
            ++end;
        return encodingForLabel(content.substr(at, end - at));
    }

    std::string_view m_bytes;
    std::size_t m_at = 0;
};

// "Get an XML encoding": the encoding="..." of a declaration at the start.
std::optional<Encoding> xmlDeclarationEncoding(std::string_view bytes)
{
    if (!bytes.starts_with("<?xml"))
        return std::nullopt;
    const std::size_t end = bytes.find('>');
    if (end == std::string_view::npos)
        return std::nullopt;
    const std::string_view declaration = bytes.substr(0, end);
    std::size_t at = declaration.find("encoding");
    if (at == std::string_view::npos)
        return std::nullopt;
    at += 8;
    const auto skipSpace = [&] {
        while (at < declaration.size() && static_cast<unsigned char>(declaration[at]) <= 0x20)
            ++at;
    };
    skipSpace();
    if (at == declaration.size() || declaration[at] != '=')
        return std::nullopt;
    ++at;
    skipSpace();
    if (at == declaration.size() || (declaration[at] != '"' && declaration[at] != '\''))
        return std::nullopt;
    const std::size_t close = declaration.find(declaration[at], at + 1);
    if (close == std::string_view::npos)
        return std::nullopt;
    const auto encoding = encodingForLabel(declaration.substr(at + 1, close - at - 1));
    if (!encoding)
        return std::nullopt;
    return asDeclaredInAsciiBytes(*encoding);
}

} // namespace

bool isValidUtf8(std::string_view bytes)
{
    std::size_t at = 0;
    while (at < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[at]);
        if (lead < 0x80) {
            ++at;
            continue;
        }
        // The second byte's range shuts out overlong forms, surrogates and
        // what lies past U+10FFFF.
        std::size_t length = 0;
        unsigned char low = 0x80, high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF)
            length = 2;
        else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else
            return false;
        if (bytes.size() - at < length)
            return false;
        const auto second = static_cast<unsigned char>(bytes[at + 1]);
        if (second < low || second > high)
            return false;
        for (std::size_t i = 2; i < length; ++i)
            if ((static_cast<unsigned char>(bytes[at + i]) & 0xC0) != 0x80)
                return false;
        at += length;
    }
    return true;
}

EncodingDecision sniffEncoding(std::string_view bytes)
{
    if (bytes.starts_with("\xEF\xBB\xBF"))
        return {utf8Encoding(), EncodingSource::ByteOrderMark, 3};
    if (bytes.starts_with("\xFF\xFE"))
        return {utf16LittleEndianEncoding(), EncodingSource::ByteOrderMark, 2};
    if (bytes.starts_with("\xFE\xFF"))
        return {utf16BigEndianEncoding(), EncodingSource::ByteOrderMark, 2};
    // An XML declaration written in UTF-16 is the one way to declare it.
    using namespace std::string_view_literals;
    if (bytes.starts_with("<\0?\0x\0"sv))
        return {utf16LittleEndianEncoding(), EncodingSource::XmlDeclaration};
    if (bytes.starts_with("\0<\0?\0x"sv))
        return {utf16BigEndianEncoding(), EncodingSource::XmlDeclaration};
    const std::string_view head = bytes.substr(0, kPrescanLength);
    if (auto declared = Prescan(head).run())
        return {*declared, EncodingSource::MetaElement};
    if (auto declared = xmlDeclarationEncoding(head))
        return {*declared, EncodingSource::XmlDeclaration};
    if (isValidUtf8(bytes))
        return {utf8Encoding(), EncodingSource::ValidUtf8};
    return {windows1252Encoding(), EncodingSource::Windows1252};
}

} // namespace tinctor
