// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "html/text_decoder.h"

#include "css/characters.h"

#include <array>
#include <cerrno>
#include <iconv.h>

namespace tinctor {

namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

// windows-1252's 0x80 to 0x9F in the Encoding Standard's index; the rest of
// its upper half is U+00A0 to U+00FF.
constexpr std::array<char32_t, 32> kWindows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Appends characters, each with the bytes of the file it was read from,
// and sets an anchor wherever the text and the file stop advancing in step
// (bytes that give no character, such as an escape sequence, included).
class Writer {
public:
    Writer(std::size_t start, std::size_t sizeHint)
    {
        m_decoded.anchors.push_back({0, start});
        m_decoded.text.reserve(sizeHint);
    }

    void put(char32_t c, std::size_t fileBegin, std::size_t fileEnd)
    {
        anchorAt(fileBegin);
        appendUtf8(m_decoded.text, c);
        anchorAt(fileEnd);
    }

    void putUtf8(std::string_view encoded, std::size_t fileBegin, std::size_t fileEnd)
    {
        anchorAt(fileBegin);
        m_decoded.text += encoded;
        anchorAt(fileEnd);
    }

    DecodedText take() { return std::move(m_decoded); }

private:
    void anchorAt(std::size_t fileOffset)
    {
        OffsetAnchor& last = m_decoded.anchors.back();
        if (last.fileOffset + (m_decoded.text.size() - last.textOffset) == fileOffset)
            return;
        if (last.textOffset == m_decoded.text.size())
            last.fileOffset = fileOffset;
        else
            m_decoded.anchors.push_back({m_decoded.text.size(), fileOffset});
    }

    DecodedText m_decoded;
};

// The Encoding Standard's UTF-8 decoder: each maximal invalid part of a
// sequence becomes one U+FFFD, and the byte that broke it is read again.
void decodeUtf8(std::string_view bytes, std::size_t at, Writer& out)
{
    while (at < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[at]);
        if (lead < 0x80) {
            out.put(lead, at, at + 1);
            ++at;
            continue;
        }
        std::size_t length = 0;
        char32_t c = 0;
        unsigned char low = 0x80, high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            c = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            c = lead & 0x0F;
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            c = lead & 0x07;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            out.put(kReplacementCharacter, at, at + 1);
            ++at;
            continue;
        }
        std::size_t read = 1;
        for (; read < length && at + read < bytes.size(); ++read) {
            const auto next = static_cast<unsigned char>(bytes[at + read]);
            if (next < low || next > high)
                break;
            c = (c << 6) | (next & 0x3F);
            low = 0x80;
            high = 0xBF;
        }
        out.put(read == length ? c : kReplacementCharacter, at, at + read);
        at += read;
    }
}

void decodeUtf16(std::string_view bytes, std::size_t at, bool bigEndian, Writer& out)
{
    const auto unitAt = [&](std::size_t i) -> char32_t {
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        return bigEndian ? (first << 8) | second : (second << 8) | first;
    };
    while (bytes.size() - at >= 2) {
        const char32_t unit = unitAt(at);
        if (unit >= 0xD800 && unit <= 0xDBFF && bytes.size() - at >= 4) {
            const char32_t trail = unitAt(at + 2);
            if (trail >= 0xDC00 && trail <= 0xDFFF) {
                out.put(0x10000 + ((unit - 0xD800) << 10) + (trail - 0xDC00), at, at + 4);
                at += 4;
                continue;
            }
        }
        out.put(unit >= 0xD800 && unit <= 0xDFFF ? kReplacementCharacter : unit, at, at + 2);
        at += 2;
    }
    if (at < bytes.size())
        out.put(kReplacementCharacter, at, bytes.size());
}

void decodeSingleByte(std::string_view bytes, std::size_t at, bool userDefined, Writer& out)
{
    for (; at < bytes.size(); ++at) {
        const auto byte = static_cast<unsigned char>(bytes[at]);
        if (byte < 0x80)
            out.put(byte, at, at + 1);
        else if (userDefined)
            out.put(0xF780 + byte - 0x80, at, at + 1);
        else
            out.put(byte < 0xA0 ? kWindows1252High[byte - 0x80] : char32_t(byte), at, at + 1);
    }
}

// One character at a time, so that each keeps its place in the file: the
// bytes given to iconv grow until they hold a whole character.
bool decodeWithIconv(std::string_view bytes, std::size_t at, std::string_view iconvName, Writer& out)
{
    const iconv_t converter = iconv_open("UTF-8", std::string(iconvName).c_str());
    if (converter == reinterpret_cast<iconv_t>(-1))
        return false;
    // No encoding that iconv knows needs more bytes for one character.
    constexpr std::size_t kLongestCharacter = 8;
    std::array<char, 32> buffer{};
    while (at < bytes.size()) {
        std::size_t take = 1;
        for (;;) {
            char* in = const_cast<char*>(bytes.data() + at);
            std::size_t inLeft = take;
            char* written = buffer.data();
            std::size_t outLeft = buffer.size();
            const bool converted = iconv(converter, &in, &inLeft, &written, &outLeft) != std::size_t(-1);
            const int error = errno;
            const std::size_t consumed = take - inLeft;
            if (converted || consumed > 0) {
                if (written != buffer.data())
                    out.putUtf8({buffer.data(), std::size_t(written - buffer.data())}, at, at + consumed);
                at += consumed;
                break;
            }
            if (error == EINVAL && at + take < bytes.size() && take < kLongestCharacter) {
                ++take; // a character begun, not ended
                continue;
            }
            const std::size_t skipped = error == EINVAL && at + take >= bytes.size() ? bytes.size() - at : 1;
            out.put(kReplacementCharacter, at, at + skipped);
            at += skipped;
            break;
        }
    }
    // A converter that holds a character back, waiting for a combining mark.
    char* written = buffer.data();
    std::size_t outLeft = buffer.size();
    iconv(converter, nullptr, nullptr, &written, &outLeft);
    if (written != buffer.data())
        out.putUtf8({buffer.data(), std::size_t(written - buffer.data())}, bytes.size(), bytes.size());
    iconv_close(converter);
    return true;
}

} // namespace

std::optional<DecodedText> decodeText(std::string_view bytes, std::size_t skip, const Encoding& encoding)
{
    Writer out(skip, bytes.size());
    if (encoding == utf8Encoding())
        decodeUtf8(bytes, skip, out);
    else if (encoding == windows1252Encoding() || encoding.name == "x-user-defined")
        decodeSingleByte(bytes, skip, encoding.name == "x-user-defined", out);
    else if (encoding == utf16LittleEndianEncoding() || encoding == utf16BigEndianEncoding())
        decodeUtf16(bytes, skip, encoding == utf16BigEndianEncoding(), out);
    else if (encoding.name == "replacement") {
        if (bytes.size() > skip)
            out.put(kReplacementCharacter, skip, bytes.size());
    } else if (!decodeWithIconv(bytes, skip, encoding.iconvName, out))
        return std::nullopt;
    return out.take();
}

} // namespace tinctor
