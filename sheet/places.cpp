// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "sheet/places.h"

#include <algorithm>

namespace tinctor {

SheetPlaces::SheetPlaces(std::string_view text) : m_text(text)
{}

SheetPlace SheetPlaces::at(std::size_t offset) const
{
    if (m_lineStarts.empty()) {
        m_lineStarts.push_back(0);
        for (std::size_t at = 0; at < m_text.size(); ++at) {
            if (m_text[at] == '\r' && at + 1 < m_text.size() && m_text[at + 1] == '\n')
                ++at;
            if (m_text[at] == '\n' || m_text[at] == '\r')
                m_lineStarts.push_back(at + 1);
        }
    }
    offset = std::min(offset, m_text.size());
    const auto next = std::upper_bound(m_lineStarts.begin(), m_lineStarts.end(), offset);
    std::size_t lineStart = *(next - 1);
    if (lineStart == 0 && m_text.starts_with("\xEF\xBB\xBF") && offset >= 3)
        lineStart = 3;
    int column = 1;
    for (std::size_t at = lineStart; at < offset; ++at) {
        if ((static_cast<unsigned char>(m_text[at]) & 0xC0) != 0x80)
            ++column;
    }
    return {static_cast<int>(next - m_lineStarts.begin()), column};
}

std::string SheetPlaces::written(std::size_t offset) const
{
    if (m_namer)
        return m_namer(offset);
    const SheetPlace place = at(offset);
    return std::to_string(place.line) + ":" + std::to_string(place.column);
}

} // namespace tinctor
