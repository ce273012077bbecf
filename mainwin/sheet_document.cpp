// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "mainwin/sheet_document.h"

#include "color/page_css.h"
#include "sheet/colors.h"
#include "sheet/reader.h"
#include "words/document_words.h"

#include <QFileInfo>

using tinctor::ColorScheme;

namespace {

tinctor::Color browserDefault(ColorScheme scheme, int slot)
{
    const tinctor::SystemColors& system = tinctor::systemColors(scheme);
    return slot == tinctor::kBackSlot   ? system.canvas
           : slot == tinctor::kTextSlot ? system.canvasText
                                        : system.linkText;
}

std::vector<ColorScheme> schemesOf(const tinctor::SheetReading& reading)
{
    std::vector<ColorScheme> schemes;
    for (const tinctor::PageReading& page : reading.pages)
        schemes.push_back(page.scheme);
    return schemes;
}

ColorScheme schemeOf(const std::vector<ColorScheme>& schemes, std::size_t page)
{
    return page < schemes.size() ? schemes[page] : ColorScheme::Dark;
}

} // namespace

std::variant<OpenSheet, tinctor::SheetReadError> readOpenSheet(const QString& path,
                                                               const tinctor::SheetOptions& options,
                                                               std::string text, platform::FileStamp stamp)
{
    auto read = tinctor::readStyleSheet(text, options);
    if (auto* error = std::get_if<tinctor::SheetReadError>(&read))
        return std::move(*error);
    return OpenSheet{path, options, std::move(text), std::get<tinctor::SheetReading>(std::move(read)), stamp};
}

std::vector<DocumentPage> pagesOfSheet(const tinctor::SheetReading& reading)
{
    return pagesOfReadings(reading.pages);
}

std::vector<DocumentPage> pagesOfReadings(const std::vector<tinctor::PageReading>& readings)
{
    std::vector<DocumentPage> pages;
    for (const tinctor::PageReading& read : readings) {
        DocumentPage page;
        page.linkCue = read.linkCue;
        for (int slot = tinctor::kFirstSlot; slot <= tinctor::kLastSlot; ++slot) {
            const tinctor::SlotReading& reading = tinctor::slotReading(read, slot);
            page.colors =
                page.colors.withSlot(slot, reading.color.value_or(browserDefault(read.scheme, slot)));
            if (!reading.color)
                page.unknown[static_cast<std::size_t>(slot - 1)] = reading.unresolved;
        }
        pages.push_back(page);
    }
    return pages;
}

std::variant<tinctor::WrittenSheet, tinctor::SheetWriteRefusal>
sheetToSave(const OpenSheet* sheet, const std::vector<DocumentPage>& pages)
{
    if (pages.empty())
        return tinctor::SheetWriteRefusal{{"there is no page to save"}};
    if (!sheet) {
        // A new sheet declares the first page's three colours; the writer
        // adds a dark page to it as to any sheet.
        const std::string text = tinctor::pageStyleSheet(pages[0].colors);
        if (pages.size() == 1)
            return tinctor::WrittenSheet{text, {}};
        const auto read = readOpenSheet({}, {}, text, {});
        const auto* fresh = std::get_if<OpenSheet>(&read);
        if (!fresh)
            return tinctor::SheetWriteRefusal{{std::get<tinctor::SheetReadError>(read).message}};
        return tinctor::writeStyleSheet(fresh->text, fresh->reading,
                                        wishedPages(pages, schemesOf(fresh->reading)), fresh->options);
    }
    const std::vector<ColorScheme> schemes = schemesOf(sheet->reading);
    if (std::vector<std::string> unset = unknownSlotsUnset(pages, schemes); !unset.empty())
        return tinctor::SheetWriteRefusal{std::move(unset)};
    return tinctor::writeStyleSheet(sheet->text, sheet->reading, wishedPages(pages, schemes), sheet->options);
}

std::vector<tinctor::WishedPage> wishedPages(const std::vector<DocumentPage>& pages,
                                             const std::vector<ColorScheme>& schemes)
{
    std::vector<tinctor::WishedPage> wished;
    for (std::size_t k = 0; k < pages.size(); ++k) {
        tinctor::WishedPage wish{schemeOf(schemes, k), {}};
        for (int slot = tinctor::kFirstSlot; slot <= tinctor::kLastSlot; ++slot) {
            const auto index = static_cast<std::size_t>(slot - 1);
            if (pages[k].unknown[index].empty())
                wish.slots[index] = pages[k].colors.slot(slot);
        }
        wished.push_back(wish);
    }
    return wished;
}

std::vector<std::string> unknownSlotsUnset(const std::vector<DocumentPage>& pages,
                                           const std::vector<ColorScheme>& schemes)
{
    std::vector<std::string> unset;
    for (std::size_t k = 0; k < pages.size(); ++k) {
        for (int slot = tinctor::kFirstSlot; slot <= tinctor::kLastSlot; ++slot) {
            const std::string& reason = pages[k].unknown[static_cast<std::size_t>(slot - 1)];
            if (!reason.empty())
                unset.push_back(words::unknownNotSet(schemeOf(schemes, k), slot, reason));
        }
    }
    return unset;
}

SaveForm saveFormOf(const QString& path)
{
    if (path.endsWith(QStringLiteral(".tokens.json"), Qt::CaseInsensitive))
        return SaveForm::DesignTokens;
    if (path.endsWith(QStringLiteral(".css"), Qt::CaseInsensitive))
        return SaveForm::StyleSheet;
    return SaveForm::Unknown;
}

std::string fileNameOf(const QString& path)
{
    return QFileInfo(path).fileName().toStdString();
}

std::string writeFailureMessage(const std::string& fileName, const platform::WriteFailure& failure)
{
    switch (failure.problem) {
    case platform::WriteProblem::ReadOnly:
        return words::readOnly(fileName);
    case platform::WriteProblem::FolderRefuses:
        return words::folderRefuses(fileName, failure.detail.toStdString());
    case platform::WriteProblem::Failed:
        break;
    }
    return words::writeFailed(fileName, failure.detail.toStdString());
}

bool asksBeforeClosing(bool hasSheet, bool modified, int pageCount)
{
    return modified && (hasSheet || pageCount > 1);
}
