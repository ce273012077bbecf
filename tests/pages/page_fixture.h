// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
// A page read with sheets that live in memory, by the names it links.

#pragma once

#include "pages/nth_child_paths.h"
#include "pages/page_reader.h"
#include "pages/page_writer.h"

#include <map>
#include <string>

namespace tinctor::fixture {

// Holds the site's sheet texts, aliases and fallback text, and hands readPage and writePage an
// input built from them. Parsed sheets are cached in m_files for the Site's whole life, so once a
// path has been read, a later add() for that path does not change what reads see.
class Site {
public:
    // A second add() for the same path replaces the earlier text.
    void add(const std::string& path, std::string text) { m_texts[path] = std::move(text); }
    // `path` leads to the same file as `real` (a symbolic link).
    void alias(const std::string& path, const std::string& real) { m_aliases[path] = real; }
    // Every path not added holds this text.
    void everywhere(std::string text) { m_everywhere = std::move(text); }

    // A non-null `styles` is passed through unchanged, so pages read one after another can share
    // parsed style.
    PageRead read(const std::string& page, std::string_view bytes, CarriedAttributes darkWhen = {},
                  ParsedStyleCache* styles = nullptr)
    {
        PageReadInput read = input(page, std::move(darkWhen));
        read.styles = styles;
        return readPage(bytes, read);
    }

    // The page saved with new colours; the sheets' bytes are their texts.
    std::variant<WrittenPage, SheetWriteRefusal> write(const std::string& page, std::string_view bytes,
                                                       const std::vector<WishedPage>& wished)
    {
        // Writing reads with no dark-when attributes. The bytes callback below sees only added
        // texts: it does not follow aliases and does not use the everywhere text.
        const PageReadInput read = input(page, {});
        return writePage({bytes, read,
                          [this](const std::string& path) -> std::optional<std::string> {
                              const auto text = m_texts.find(path);
                              return text == m_texts.end() ? std::nullopt : std::optional(text->second);
                          }},
                         wished);
    }

private:
    // The source lambda captures `this` and is kept in m_source, so the Site must outlive any use
    // of the returned input.
    PageReadInput input(const std::string& page, CarriedAttributes darkWhen)
    {
        AddressContext addresses;
        // Root-relative links resolve under this root. For example, "/css/a.css" becomes
        // "site/css/a.css" in the style tests.
        addresses.root = "site";
        m_source = [this](const std::string& path, const Encoding& environment) -> const SheetFile& {
            const auto alias = m_aliases.find(path);
            // Only one alias step is taken, so an alias of an alias is not followed further.
            const std::string real = alias == m_aliases.end() ? path : alias->second;
            // The cache is keyed by the real path, so an alias and its target share one SheetFile.
            // The encoding of the first read of a file is the one that is kept.
            auto found = m_files.find(real);
            if (found == m_files.end()) {
                const auto text = m_texts.find(real);
                const std::optional<std::string> written =
                    text != m_texts.end() ? std::optional(text->second) : m_everywhere;
                found = m_files
                            .emplace(real, written ? sheetFileOf(*written, environment)
                                                   : unreadableSheetFile("No such file or directory"))
                            .first;
            }
            // std::map nodes do not move on insertion, so the returned reference stays valid while
            // the Site lives.
            return found->second;
        };
        return {page, addresses, m_source, std::move(darkWhen)};
    }

    std::map<std::string, std::string> m_texts;
    std::map<std::string, std::string> m_aliases;
    std::optional<std::string> m_everywhere;
    std::map<std::string, SheetFile> m_files;
    SheetFileSource m_source;
};

// The reading of the element at a path such as "html > body:nth-child(2) > p:nth-child(1)".
inline const ElementReading* elementAt(const PageRead& read, std::size_t scheme, const std::string& path)
{
    // Builds the paths again on each call and scans the scheme's elements in order. at() throws
    // for a scheme that does not exist, and nullptr means no element has that path.
    const NthChildPaths paths(*read.document);
    for (const ElementReading& element : read.schemes.at(scheme).elements) {
        if (paths.of(element.element) == path)
            return &element;
    }
    return nullptr;
}

// Prints only r, g and b, as lowercase two-digit hex. The 8-byte buffer fits '#', six digits and
// the terminator, so r=255, g=0, b=16 gives "#ff0010".
inline std::string hex(const std::optional<Color>& color)
{
    if (!color)
        return "none";
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", color->r, color->g, color->b);
    return text;
}

} // namespace tinctor::fixture
