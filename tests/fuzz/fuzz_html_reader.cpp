// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
// Feeds the page reader whatever a file can hold and stops at the first
// page for which it breaks a promise: a tree whose links agree, every
// offset, span and note inside the decoded text, the decoded text valid
// UTF-8, and every place on a line and column from 1 and inside the file.
// The legacy colour reader gets every attribute value on the way.

#include "html/encoding_sniffer.h"
#include "html/html_reader.h"
#include "html/legacy_color.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace tinctor;

namespace {

[[noreturn]] void fail(const char* why)
{
    std::fprintf(stderr, "the page reader broke a promise: %s\n", why);
    std::abort();
}

void checkOffset(const HtmlDocument& document, std::size_t offset, std::size_t fileSize)
{
    if (offset > document.text().size())
        fail("an offset past the decoded text");
    const TextPlace place = document.placeOf(offset);
    if (place.line < 1 || place.column < 1 || place.fileOffset > fileSize)
        fail("a place before the first line or column, or past the file");
}

void checkSpan(const HtmlDocument& document, TextSpan span, std::size_t fileSize)
{
    if (span.begin > span.end)
        fail("a span that ends before it begins");
    checkOffset(document, span.end, fileSize);
}

void checkLinks(const std::vector<HtmlElement>& elements, ElementIndex index)
{
    const HtmlElement& element = elements[index];
    const auto valid = [&](ElementIndex link) { return link == kNoElement || link < elements.size(); };
    if (!valid(element.parent) || !valid(element.firstChild) || !valid(element.lastChild) ||
        !valid(element.previousSibling) || !valid(element.nextSibling))
        fail("a link to no element");
    if ((index == 0) != (element.parent == kNoElement) ||
        (element.parent != kNoElement && element.parent >= index))
        fail("a parent that does not come before its child");
    if (element.nextSibling != kNoElement && elements[element.nextSibling].previousSibling != index)
        fail("siblings that disagree");
    if (element.firstChild != kNoElement && elements[element.firstChild].parent != index)
        fail("a first child of another parent");
    if ((element.firstChild == kNoElement) != (element.lastChild == kNoElement))
        fail("a first child without a last one");
    if (element.tag.empty())
        fail("an element without a name");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const HtmlDocument document = readHtmlDocument(bytes);
    if (!isValidUtf8(document.text()))
        fail("decoded text that is not UTF-8");
    const auto& elements = document.elements();
    if (elements.empty() || elements.front().tag != "html")
        fail("a tree without its html element");
    for (ElementIndex index = 0; index < elements.size(); ++index) {
        const HtmlElement& element = elements[index];
        checkLinks(elements, index);
        checkOffset(document, element.offset, size);
        if (element.styleText)
            checkSpan(document, *element.styleText, size);
        for (const HtmlAttribute& attribute : element.attributes) {
            checkSpan(document, attribute.written, size);
            (void)parseLegacyColor(attribute.value);
        }
    }
    for (const ReadingNote& note : document.notes())
        checkOffset(document, note.offset, size);
    return 0;
}
