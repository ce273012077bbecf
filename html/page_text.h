// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// A page's decoded text (UTF-8), and where each of its offsets lies in the
// file: its line and column, from 1, and its byte in the file. A line ends at a line feed, a
// carriage return or the two together, as HTML reads them. A column counts
// the characters (Unicode code points) before it on its line, a tab as one,
// whatever the file's encoding spends on each.

#include "html/text_decoder.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tinctor {

struct TextPlace {
    std::size_t line = 1;
    std::size_t column = 1;
    std::size_t fileOffset = 0;

    friend bool operator==(const TextPlace&, const TextPlace&) = default;
};

class PageText {
public:
    PageText() : PageText(DecodedText{{}, {{0, 0}}}) {}
    explicit PageText(DecodedText decoded);

    std::string_view text() const { return m_text; }

    TextPlace placeOf(std::size_t textOffset) const;
    std::size_t fileOffsetOf(std::size_t textOffset) const;

private:
    std::size_t codePointsBefore(std::size_t textOffset) const;

    std::string m_text;
    std::vector<OffsetAnchor> m_anchors;
    std::vector<std::size_t> m_lineStarts;
    // The code points before every 64th byte, so that a column is counted
    // over at most 63 bytes however long its line.
    std::vector<std::uint32_t> m_codePointsEvery64;
};

} // namespace tinctor
