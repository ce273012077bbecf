// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "mainwin/page_document.h"

#include "mainwin/sheet_document.h"
#include "pages/page_reader.h"
#include "sheet/reader.h"

namespace {

// The light page's a[href] elements whose colour is known and not the
// main link's. Links whose colour is unresolved are not counted: nobody
// knows that they differ.
std::optional<DifferentLinks> differentLinksOf(const tinctor::PageRead& read, const std::string& fileName)
{
    if (read.schemes.empty() || !read.schemes.front().page.link.color)
        return std::nullopt;
    const tinctor::SchemeReading& light = read.schemes.front();
    const tinctor::HtmlDocument& document = *read.document;
    DifferentLinks found;
    for (const tinctor::ElementReading& reading : light.elements) {
        const tinctor::HtmlElement& element = document.elements()[reading.element];
        if (element.tag != "a" || !element.attribute("href") || !reading.color ||
            *reading.color == *light.page.link.color)
            continue;
        if (found.count++ == 0) {
            const tinctor::TextPlace place = document.placeOf(element.offset);
            found.firstAt = fileName + ':' + std::to_string(place.line) + ':' + std::to_string(place.column);
        }
    }
    if (found.count == 0)
        return std::nullopt;
    return found;
}

} // namespace

bool isWebPage(const QString& path)
{
    return path.endsWith(QStringLiteral(".html"), Qt::CaseInsensitive) ||
           path.endsWith(QStringLiteral(".htm"), Qt::CaseInsensitive);
}

PageOpening openingOfPage(std::string_view bytes, const PageOpeningInput& input)
{
    tinctor::AddressContext addresses;
    addresses.root = input.folder;
    const tinctor::PageRead read =
        tinctor::readPage(bytes, {input.fileName, addresses, input.sheets, darkPageCarries(input.options)});
    std::vector<tinctor::PageReading> readings;
    for (const tinctor::SchemeReading& scheme : read.schemes)
        readings.push_back(scheme.page);
    // A page with no elements at all: one light page, nothing known.
    if (readings.empty()) {
        tinctor::PageReading nothing;
        nothing.back.unresolved = nothing.text.unresolved = nothing.link.unresolved = "the page has no body";
        readings.push_back(nothing);
    }
    return {pagesOfReadings(readings), differentLinksOf(read, input.fileName)};
}
