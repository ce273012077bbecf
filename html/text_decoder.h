// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// A page's bytes decoded to UTF-8 as a browser decodes them in a given
// encoding: UTF-8, UTF-16 and windows-1252 (with the web's own table, in
// which 0x81, 0x8D, 0x8F, 0x90 and 0x9D are U+0081 and so on) by the program,
// the others through the C library's iconv. Bytes that cannot be decoded
// become U+FFFD. The text keeps the way back to the file's bytes.

#include "html/encoding.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tinctor {

// From here on in the text, each byte of text is one byte of the file,
// until the next anchor.
struct OffsetAnchor {
    std::size_t textOffset = 0;
    std::size_t fileOffset = 0;
};

struct DecodedText {
    std::string text;                  // UTF-8
    std::vector<OffsetAnchor> anchors; // in order; the first at text offset 0
};

// The bytes from `skip` on (past a byte-order mark) decoded; nothing where
// the C library has no converter for the encoding.
std::optional<DecodedText> decodeText(std::string_view bytes, std::size_t skip, const Encoding& encoding);

} // namespace tinctor
