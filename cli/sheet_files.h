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

// Replaces the file's bytes all at once: they go to a new file in the same
// folder, with the old file's permission bits, which is then renamed over
// it (over a symbolic link's target, not the link). Nothing, or why not;
// the old file is untouched then.
std::optional<std::string> replaceSheetFile(const std::string& path, const std::string& bytes);

} // namespace tinctor
