// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
// Feeds the page reader a page and a style sheet in one input: the bytes
// before the first NUL are the page, the bytes after it the sheet found at
// every address the page or the sheet itself links; without a NUL every
// sheet is missing. It stops at the first page for which the reader breaks
// a promise: a light reading and at most a dark one, elements in document
// order, a colour only where nothing is unresolved, the page's style made
// of segments that follow each other and stay inside their sources, and
// every place it names on a line and column from 1 inside its file. Each
// page is then saved with new colours on both pages, which must not break
// (the writer itself reads every new text again).

#include "pages/nth_child_paths.h"
#include "pages/page_reader.h"
#include "pages/page_writer.h"
#include "pages/sheet_files.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>

using namespace tinctor;

namespace {

[[noreturn]] void fail(const char* why)
{
    std::fprintf(stderr, "the page reader broke a promise: %s\n", why);
    std::abort();
}

void checkPlace(const PageStyle& style, std::size_t byte)
{
    const SourcePlace place = style.placeOf(byte);
    if (place.source < 0 || static_cast<std::size_t>(place.source) >= style.sources.size())
        fail("a place in no source");
    if (place.offset > style.sources[static_cast<std::size_t>(place.source)].text.size())
        fail("a place past the end of its source");
    if (place.place.line < 1 || place.place.column < 1)
        fail("a place before the first line or column");
}

void checkStyle(const PageStyle& style, std::size_t elementCount)
{
    std::size_t end = 0;
    for (const StyleSegment& segment : style.segments) {
        if (segment.begin != end || segment.end < segment.begin)
            fail("segments that do not follow each other");
        end = segment.end;
        if (segment.source < 0 || static_cast<std::size_t>(segment.source) >= style.sources.size())
            fail("a segment from no source");
        const std::size_t sourceSize = style.sources[static_cast<std::size_t>(segment.source)].text.size();
        if (segment.sourceBegin > sourceSize ||
            (segment.verbatim && segment.end - segment.begin > sourceSize - segment.sourceBegin))
            fail("a segment past the end of its source");
        checkPlace(style, segment.begin);
    }
    if (end != style.text.size())
        fail("segments that do not cover the style");
    for (const AttachedDeclarations& attached : style.attached) {
        if (attached.ruleBegin >= style.text.size() || attached.element < 0 ||
            static_cast<std::size_t>(attached.element) >= elementCount)
            fail("declarations attached to no element or no rule");
    }
}

void checkSource(const PageStyle& style, const std::optional<ValueSource>& source)
{
    if (!source)
        return;
    if (source->value.begin > source->value.end || source->value.end > style.text.size())
        fail("a value outside the page's style");
    checkPlace(style, source->value.begin);
    checkPlace(style, source->value.end);
}

void checkScheme(const PageRead& read, const SchemeReading& scheme)
{
    const HtmlDocument& document = *read.document;
    const std::size_t count = document.elements().size();
    const NthChildPaths paths(document);
    ElementIndex last = kNoElement;
    for (const ElementReading& element : scheme.elements) {
        if (element.element >= count || (last != kNoElement && element.element <= last))
            fail("readings out of document order");
        last = element.element;
        if (!element.unresolved.empty() && (element.color || element.background))
            fail("a colour beside a reason it is unresolved");
        checkSource(read.style, element.colorSource);
        checkSource(read.style, element.backgroundSource);
        checkSource(read.style, element.surroundingSource);
        if (shortPath(document, element.element).empty() || paths.of(element.element).empty())
            fail("an element without a path");
    }
    for (const SlotReading* slot : {&scheme.page.back, &scheme.page.text, &scheme.page.link}) {
        if (slot->color.has_value() == !slot->unresolved.empty())
            fail("a page colour with a reason, or neither");
        checkSource(read.style, slot->source);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find('\0');
    const std::string_view page = input.substr(0, split);
    const SheetFile sheet = split == std::string_view::npos
                                ? unreadableSheetFile("No such file or directory")
                                : sheetFileOf(std::string(input.substr(split + 1)));
    // A file of its own at every path, as on a site where each address
    // holds the same bytes: an @import leads back only by its own path.
    std::map<std::string, SheetFile> files;
    const SheetFileSource sheets = [&](const std::string& path, const Encoding&) -> const SheetFile& {
        return files.try_emplace(path, sheet).first->second;
    };
    AddressContext addresses;
    addresses.root = "site/";
    addresses.maps = {{"https://example.com/", "site/"}};
    const PageRead read = readPage(page, {"site/page.html", addresses, sheets, {{"class", "dark"}}});
    if (!read.document)
        fail("no document");
    if (read.schemes.empty() || read.schemes.size() > 2 || read.schemes[0].scheme != ColorScheme::Light)
        fail("not a light reading and at most a dark one");
    checkStyle(read.style, read.document->elements().size());
    for (const SchemeReading& scheme : read.schemes)
        checkScheme(read, scheme);
    (void)mainLink(*read.document);

    const std::string sheetBytes(split == std::string_view::npos ? "" : input.substr(split + 1));
    const PageReadInput again{"site/page.html", addresses, sheets, {{"class", "dark"}}};
    const std::vector<WishedPage> wished = {
        {ColorScheme::Light, {Color{0x12, 0x34, 0x56}, Color{0xFE, 0xDC, 0xBA}, Color{0x0B, 0x3D, 0x91}}},
        {ColorScheme::Dark, {Color{0x11, 0x11, 0x11}, Color{0xEE, 0xEE, 0xEE}, Color{0x99, 0xCC, 0xFF}}}};
    (void)writePage({page, again,
                     [&](const std::string&) -> std::optional<std::string> {
                         if (split == std::string_view::npos)
                             return std::nullopt;
                         return sheetBytes;
                     }},
                    wished);
    return 0;
}
