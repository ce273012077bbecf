// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "mainwin/file_commands.h"

#include "mainwin/color_history.h"
#include "mainwin/dialog_prompts.h"
#include "mainwin/page_document.h"
#include "mainwin/page_model.h"
#include "mainwin/slot_commands.h"
#include "tokens/design_tokens.h"
#include "words/document_words.h"

#include <QFileInfo>
#include <QMainWindow>
#include <QMenu>

FileCommands::FileCommands(QMainWindow& window, PageModel& page, ColorHistory& history,
                           SlotCommands& commands, QMenu* mnuFile)
    : QObject(&window), m_window(window), m_page(page), m_history(history), m_commands(commands),
      m_dialogs(std::make_unique<DialogPrompts>(window)), m_prompts(m_dialogs.get())
{
    setObjectName(QStringLiteral("fileCommands"));
    QAction* first = mnuFile->actions().value(0);
    const auto add = [&](const char* name, const QString& caption, const QKeySequence& keys, auto handler) {
        auto* item = new QAction(caption, mnuFile);
        item->setObjectName(QLatin1String(name));
        item->setShortcut(keys);
        connect(item, &QAction::triggered, this, handler);
        mnuFile->insertAction(first, item);
    };
    add("mnuOpen", QStringLiteral("&Open\u2026"), QKeySequence::Open, [this] {
        const QString path = m_prompts->openPath();
        if (!path.isEmpty())
            openFile(path);
    });
    add("mnuSave", QStringLiteral("&Save"), QKeySequence::Save, [this] { save(); });
    add("mnuSaveAs", QStringLiteral("Save &As\u2026"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
        [this] { saveAs(); });
    mnuFile->insertSeparator(first);

    connect(&history.group(), &QUndoGroup::indexChanged, this, &FileCommands::updateCaption);
    connect(&history.group(), &QUndoGroup::cleanChanged, this, &FileCommands::updateCaption);
    connect(&page, &PageModel::pageAdded, this, &FileCommands::updateCaption);
    connect(&page, &PageModel::pageRemoved, this, &FileCommands::updateCaption);
    updateCaption();
}

FileCommands::~FileCommands() = default;

void FileCommands::setPrompts(DocumentPrompts* prompts)
{
    m_prompts = prompts ? prompts : m_dialogs.get();
}

bool FileCommands::hasUnsavedChanges() const
{
    const bool modified = !m_history.isClean() || m_page.pageCount() != m_savedPages;
    return asksBeforeClosing(hasDocument(), modified, m_page.pageCount());
}

bool FileCommands::openFile(const QString& path)
{
    return openFile(path, m_options);
}

bool FileCommands::openFile(const QString& path, const tinctor::SheetOptions& options)
{
    if (!mayClose())
        return false;
    const std::string name = fileNameOf(path);
    platform::FileRead file = platform::readWholeFile(path);
    if (!file.bytes) {
        m_prompts->tell(QString::fromStdString(words::cannotOpen(name, file.problem.toStdString())));
        return false;
    }
    const QString absolute = QFileInfo(path).absoluteFilePath();
    std::vector<DocumentPage> pages;
    QString linkNotice;
    if (isWebPage(path)) {
        m_webPage = std::make_unique<WebPageFile>(absolute, *file.bytes, file.stamp, options);
        const PageOpening& opening = m_webPage->opening();
        if (opening.differentLinks)
            linkNotice = QString::fromStdString(
                words::linksDiffer(opening.differentLinks->count, opening.differentLinks->firstAt));
        pages = opening.pages;
        m_sheet.reset();
    } else {
        auto read = readOpenSheet(absolute, options, file.bytes->toStdString(), file.stamp);
        if (const auto* error = std::get_if<tinctor::SheetReadError>(&read)) {
            m_prompts->tell(QString::fromStdString(words::cannotOpen(name, *error)));
            return false;
        }
        m_sheet = std::get<OpenSheet>(std::move(read));
        m_webPage.reset();
        pages = pagesOfSheet(m_sheet->reading);
    }
    m_options = options;
    m_savedPages = static_cast<int>(pages.size());
    m_page.replacePages(pages);
    updateCaption();
    Q_EMIT linkNoticeChanged(linkNotice);
    for (int slot = tinctor::kFirstSlot; slot <= tinctor::kLastSlot; ++slot) {
        if (!m_page.slotKnown(slot))
            m_commands.showSlotMessage(
                slot, QString::fromStdString(words::unknownColor(slot, m_page.unknownReason(slot))));
    }
    return true;
}

bool FileCommands::save()
{
    if (m_webPage)
        return savePage();
    if (!m_sheet)
        return saveAs();
    return saveSheetTo(m_sheet->path);
}

bool FileCommands::savePage()
{
    if (!m_webPage->save(pages(), *m_prompts))
        return false;
    markSaved();
    return true;
}

bool FileCommands::saveAs()
{
    const QString suggested = m_sheet ? m_sheet->path : QStringLiteral("colors.css");
    const QString path = m_prompts->savePath(suggested);
    if (path.isEmpty())
        return false;
    if (m_webPage && isWebPage(path)) {
        m_prompts->tell(QString::fromStdString(words::pageCopyNotMade(fileNameOf(path))));
        return false;
    }
    switch (saveFormOf(path)) {
    case SaveForm::StyleSheet:
        return saveSheetTo(path);
    case SaveForm::DesignTokens:
        return exportTokens(path);
    case SaveForm::Unknown:
        break;
    }
    m_prompts->tell(QString::fromStdString(words::unknownEnding(fileNameOf(path))));
    return false;
}

bool FileCommands::saveSheetTo(const QString& path)
{
    const std::string name = fileNameOf(path);
    const auto written = sheetToSave(m_sheet ? &*m_sheet : nullptr, pages());
    if (const auto* refusal = std::get_if<tinctor::SheetWriteRefusal>(&written)) {
        m_prompts->tell(QString::fromStdString(words::notSaved(name, refusal->reasons)));
        return false;
    }
    const tinctor::WrittenSheet& sheet = std::get<tinctor::WrittenSheet>(written);
    const bool sameFile = m_sheet && QFileInfo(path).absoluteFilePath() == m_sheet->path;
    if (sameFile) {
        const auto now = platform::fileStampOf(path);
        if (now && *now != m_sheet->stamp &&
            !m_prompts->askOverwrite(QString::fromStdString(words::changedOnDisk(name))))
            return false;
    }
    platform::FileStamp stamp;
    if (!writeFile(path, sheet.text, &stamp))
        return false;
    auto read = readOpenSheet(QFileInfo(path).absoluteFilePath(), m_sheet ? m_sheet->options : m_options,
                              sheet.text, stamp);
    // The writer has read its text back and found the window's colours.
    if (auto* again = std::get_if<OpenSheet>(&read))
        m_sheet = std::move(*again);
    m_webPage.reset();
    markSaved();
    if (!sheet.notes.empty())
        m_prompts->tell(QString::fromStdString(words::savedWithNotes(name, sheet.notes)));
    return true;
}

bool FileCommands::exportTokens(const QString& path)
{
    std::vector<tinctor::Page> colors;
    for (const DocumentPage& page : pages())
        colors.push_back(page.colors);
    platform::FileStamp stamp;
    return writeFile(path, designTokensJson(colors), &stamp);
}

bool FileCommands::writeFile(const QString& path, const std::string& text, platform::FileStamp* stamp)
{
    const auto result = platform::replaceWholeFile(path, QByteArray::fromStdString(text));
    if (const auto* failure = std::get_if<platform::WriteFailure>(&result)) {
        m_prompts->tell(QString::fromStdString(writeFailureMessage(fileNameOf(path), *failure)));
        return false;
    }
    *stamp = std::get<platform::FileStamp>(result);
    return true;
}

bool FileCommands::mayClose()
{
    if (!hasUnsavedChanges())
        return true;
    const std::string name = fileNameOf(documentPath());
    switch (m_prompts->askBeforeClosing(QString::fromStdString(words::saveBeforeClosing(name)))) {
    case DocumentPrompts::CloseAnswer::Save:
        return save();
    case DocumentPrompts::CloseAnswer::Discard:
        return true;
    case DocumentPrompts::CloseAnswer::Cancel:
        break;
    }
    return false;
}

std::vector<DocumentPage> FileCommands::pages() const
{
    std::vector<DocumentPage> all;
    for (int k = 0; k < m_page.pageCount(); ++k)
        all.push_back(m_page.pageAt(k));
    return all;
}

QString FileCommands::documentPath() const
{
    return m_sheet ? m_sheet->path : m_webPage ? m_webPage->path() : QString();
}

void FileCommands::markSaved()
{
    m_savedPages = m_page.pageCount();
    m_history.setClean();
    updateCaption();
}

void FileCommands::updateCaption()
{
    m_window.setWindowTitle(QString::fromStdString(words::caption(fileNameOf(documentPath()))));
    m_window.setWindowModified(hasUnsavedChanges());
}
