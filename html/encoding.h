// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// The character encodings a page can be written in, by the names and labels
// browsers give them: "latin1" and "us-ascii" name windows-1252, "sjis"
// names Shift_JIS, and a label no browser knows names nothing. It does not
// decode; text_decoder.h does.

#include <optional>
#include <string_view>

namespace tinctor {

struct Encoding {
    // The browsers' name ("UTF-8", "windows-1252", "Shift_JIS").
    std::string_view name;
    // What the C library's iconv calls it; empty where the program decodes
    // the bytes itself.
    std::string_view iconvName;

    friend constexpr bool operator==(const Encoding& a, const Encoding& b) { return a.name == b.name; }
};

// The encoding a label names, the label trimmed of ASCII white space and
// read in any case; nothing for a label no browser knows.
std::optional<Encoding> encodingForLabel(std::string_view label);

// The encodings the program itself decodes, named for the decisions that
// single them out.
Encoding utf8Encoding();
Encoding windows1252Encoding();
Encoding utf16LittleEndianEncoding();
Encoding utf16BigEndianEncoding();

} // namespace tinctor
