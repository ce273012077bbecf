// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// The sheet files of a site made up in a test: each path's text, and paths
// that lead to the same file as another (a symbolic link), each file read
// once as the command reads them.

#include "pages/page_reader.h"
#include "pages/sheet_files.h"

#include <map>
#include <string>

namespace tinctor {

class FakeSite {
public:
    std::map<std::string, std::string> files;   // path -> text
    std::map<std::string, std::string> aliases; // path -> the path of the same file
    // Every path not in `files` holds this text, when set.
    std::optional<std::string> everywhere;

    SheetFileSource source()
    {
        return [this](const std::string& path, const Encoding&) -> const SheetFile& {
            const auto alias = aliases.find(path);
            const std::string real = alias == aliases.end() ? path : alias->second;
            auto found = m_read.find(real);
            if (found == m_read.end()) {
                const auto file = files.find(real);
                const std::optional<std::string> text =
                    file != files.end() ? std::optional(file->second) : everywhere;
                found = m_read.emplace(real, text ? sheetFileOf(*text) : unreadableSheetFile("No such file"))
                            .first;
            }
            return found->second;
        };
    }

    PageRead read(const std::string& page)
    {
        const SheetFileSource sheets = source();
        AddressContext addresses;
        addresses.root = "site/";
        return readPage(page, {"site/page.html", addresses, sheets, {}});
    }

private:
    std::map<std::string, SheetFile> m_read;
};

} // namespace tinctor
