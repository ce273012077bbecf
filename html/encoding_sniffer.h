// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// Which encoding a page's bytes are read in, decided as a browser decides
// for a file with no HTTP header: a byte-order mark; else what a <meta> in
// the first 1024 bytes declares (charset, or http-equiv Content-Type with
// a charset in its content), found by the HTML standard's prescan, or an
// XML declaration's encoding; else UTF-8 where every byte is valid UTF-8,
// else windows-1252. A label no browser knows is passed over as browsers
// pass it over. It does not decode.

#include "html/encoding.h"

#include <cstddef>
#include <string_view>

namespace tinctor {

enum class EncodingSource {
    ByteOrderMark,
    MetaElement,
    XmlDeclaration,
    ValidUtf8,   // nothing declared, and the bytes are valid UTF-8
    Windows1252, // nothing declared, and they are not
};

struct EncodingDecision {
    Encoding encoding;
    EncodingSource source = EncodingSource::ValidUtf8;
    // The byte-order mark's bytes, which are no part of the text.
    std::size_t byteOrderMarkLength = 0;
};

EncodingDecision sniffEncoding(std::string_view bytes);

bool isValidUtf8(std::string_view bytes);

} // namespace tinctor
