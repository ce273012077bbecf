// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "html/page_text.h"

#include "color/utf8.h"

#include <algorithm>

namespace tinctor {

PageText::PageText(DecodedText decoded)
    : m_text(std::move(decoded.text)), m_anchors(std::move(decoded.anchors))
{
    const std::string_view text = m_text;
    m_lineStarts.push_back(0);
    m_codePointsEvery64.reserve(text.size() / 64 + 1);
    std::uint32_t codePoints = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (at % 64 == 0)
            m_codePointsEvery64.push_back(codePoints);
        const char c = text[at];
        codePoints += startsCharacter(c) ? 1 : 0;
        if (c == '\n' || (c == '\r' && (at + 1 == text.size() || text[at + 1] != '\n')))
            m_lineStarts.push_back(at + 1);
    }
    if (text.size() % 64 == 0)
        m_codePointsEvery64.push_back(codePoints);
}

std::size_t PageText::codePointsBefore(std::size_t textOffset) const
{
    const std::size_t block = textOffset / 64;
    return m_codePointsEvery64[block] + characterCount(text().substr(block * 64, textOffset - block * 64));
}

std::size_t PageText::fileOffsetOf(std::size_t textOffset) const
{
    textOffset = std::min(textOffset, m_text.size());
    const auto after = std::ranges::upper_bound(m_anchors, textOffset, {}, &OffsetAnchor::textOffset);
    if (after == m_anchors.begin())
        return textOffset;
    const OffsetAnchor& anchor = *std::prev(after);
    return anchor.fileOffset + (textOffset - anchor.textOffset);
}

TextPlace PageText::placeOf(std::size_t textOffset) const
{
    textOffset = std::min(textOffset, m_text.size());
    const auto after = std::ranges::upper_bound(m_lineStarts, textOffset);
    const std::size_t line = std::size_t(after - m_lineStarts.begin());
    const std::size_t lineStart = *std::prev(after);
    return {line, codePointsBefore(textOffset) - codePointsBefore(lineStart) + 1, fileOffsetOf(textOffset)};
}

} // namespace tinctor
