// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "mainwin/page_document.h"

#include "html/html_reader.h"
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

tinctor::PageReadInput readInputOf(const PageOpeningInput& input)
{
    tinctor::AddressContext addresses;
    addresses.root = input.folder;
    return {input.fileName, addresses, input.sheets, darkPageCarries(input.options)};
}

} // namespace

bool isWebPage(const QString& path)
{
    return path.endsWith(QStringLiteral(".html"), Qt::CaseInsensitive) ||
           path.endsWith(QStringLiteral(".htm"), Qt::CaseInsensitive);
}

PageOpening openingOfPage(std::string_view bytes, const PageOpeningInput& input)
{
    const tinctor::PageRead read = tinctor::readPage(bytes, readInputOf(input));
    std::vector<tinctor::PageReading> readings = tinctor::pageReadingsOf(read);
    // A page with no elements at all: one light page, nothing known.
    if (readings.empty()) {
        tinctor::PageReading nothing;
        nothing.back.unresolved = nothing.text.unresolved = nothing.link.unresolved = "the page has no body";
        readings.push_back(nothing);
    }
    return {pagesOfReadings(readings), differentLinksOf(read, input.fileName)};
}

std::variant<tinctor::WrittenPage, tinctor::SheetWriteRefusal>
pageToSave(std::string_view bytes, const PageOpeningInput& input,
           const std::function<std::optional<std::string>(const std::string& path)>& sheetBytes,
           const std::vector<DocumentPage>& pages)
{
    if (pages.empty())
        return tinctor::SheetWriteRefusal{{"there is no page to save"}};
    const tinctor::PageReadInput read = readInputOf(input);
    // The page's schemes as it was read; a page added in the window is dark.
    const std::vector<tinctor::ColorScheme> schemes = {tinctor::ColorScheme::Light};
    if (std::vector<std::string> unset = unknownSlotsUnset(pages, schemes); !unset.empty())
        return tinctor::SheetWriteRefusal{std::move(unset)};
    return tinctor::writePage({bytes, read, sheetBytes}, wishedPages(pages, schemes));
}

std::vector<std::string> sheetsLinkedBy(std::string_view bytes, const std::string& fileName,
                                        const std::string& folder)
{
    const tinctor::HtmlDocument document = tinctor::readHtmlDocument(bytes);
    std::vector<std::string> asked;
    const tinctor::SheetFile nothing = tinctor::unreadableSheetFile("not read");
    const tinctor::SheetFileSource record = [&](const std::string& path,
                                                const tinctor::Encoding&) -> const tinctor::SheetFile& {
        asked.push_back(path);
        return nothing;
    };
    tinctor::AddressContext addresses;
    addresses.root = folder;
    tinctor::pageStyleOf({document, fileName, addresses, record});
    return asked;
}
