// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// A style sheet's bytes as they are on disk or on standard input: no
// decoding and no line-end translation, so that every byte offset the reader
// gives points into the file itself.

#include <optional>
#include <string>

namespace tinctor {

struct SheetFileRead {
    std::optional<std::string> bytes; // the whole file
    std::string problem;              // without bytes: "No such file or directory"
};

// The file's bytes, "-" meaning standard input.
SheetFileRead readSheetFile(const std::string& path);

} // namespace tinctor
