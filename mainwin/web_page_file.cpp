// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#include "mainwin/web_page_file.h"

#include "mainwin/document_prompts.h"
#include "mainwin/sheet_document.h"
#include "words/document_words.h"

#include <QDirIterator>
#include <QFileInfo>

#include <set>

namespace {

QString canonical(const QString& path)
{
    const QString real = QFileInfo(path).canonicalFilePath();
    return real.isEmpty() ? QFileInfo(path).absoluteFilePath() : real;
}

} // namespace

WebPageFile::WebPageFile(const QString& path, const QByteArray& bytes, platform::FileStamp stamp,
                         const tinctor::SheetOptions& options)
    : m_path(QFileInfo(path).absoluteFilePath()), m_folder(QFileInfo(path).absoluteDir()),
      m_bytes(bytes.toStdString()), m_stamp(stamp), m_options(options),
      m_source([this](const std::string& sheetPath,
                      const tinctor::Encoding& environment) -> const tinctor::SheetFile& {
          return sheet(sheetPath, environment);
      })
{
    m_opening = openingOfPage(m_bytes, openingInput());
}

PageOpeningInput WebPageFile::openingInput() const
{
    return {fileNameOf(m_path), QFile::encodeName(m_folder.absolutePath()).toStdString(), m_options,
            m_source};
}

QString WebPageFile::sheetPath(const std::string& path) const
{
    return m_folder.absoluteFilePath(QFile::decodeName(path.c_str()));
}

// Each sheet is read from disk once, when the page first asks for it; a
// save works from those bytes, as the window shows them.
const tinctor::SheetFile& WebPageFile::sheet(const std::string& path, const tinctor::Encoding& environment)
{
    Sheet& sheet = m_sheets[path];
    if (!sheet.decoded) {
        if (!sheet.bytes) {
            const platform::FileRead file = platform::readWholeFile(sheetPath(path));
            sheet.problem = file.problem;
            sheet.stamp = file.stamp;
            if (file.bytes)
                sheet.bytes = file.bytes->toStdString();
        }
        sheet.decoded = sheet.bytes ? tinctor::sheetFileOf(*sheet.bytes, environment)
                                    : tinctor::unreadableSheetFile(sheet.problem.toStdString());
    }
    return *sheet.decoded;
}

QString WebPageFile::pathOf(const tinctor::ChangedFile& file) const
{
    return file.sheetPath.empty() ? m_path : sheetPath(file.sheetPath);
}

// The other pages under the page's folder that link the sheets, directly or
// through an @import in a <style> block, found in one walk. A page opened
// from a large folder (a home folder) would have it read without end: past
// the first thousand pages the counts are lower bounds.
WebPageFile::LinkingPages WebPageFile::otherPagesLinking(const std::vector<QString>& sheets) const
{
    constexpr int kPagesRead = 1000;
    LinkingPages linking;
    if (sheets.empty())
        return linking;
    const std::string folder = QFile::encodeName(m_folder.absolutePath()).toStdString();
    const QString self = canonical(m_path);
    QDirIterator pages(m_folder.absolutePath(), {QStringLiteral("*.html"), QStringLiteral("*.htm")},
                       QDir::Files, QDirIterator::Subdirectories);
    for (int read = 0; pages.hasNext(); ++read) {
        const QString page = pages.next();
        if (read == kPagesRead) {
            linking.more = true;
            break;
        }
        if (canonical(page) == self)
            continue;
        const platform::FileRead file = platform::readWholeFile(page);
        if (!file.bytes)
            continue;
        const std::string name = QFile::encodeName(m_folder.relativeFilePath(page)).toStdString();
        std::set<QString> linked;
        for (const std::string& each : sheetsLinkedBy(file.bytes->toStdString(), name, folder))
            linked.insert(canonical(sheetPath(each)));
        for (const QString& sheet : sheets)
            linking.counts[sheet] += linked.contains(sheet) ? 1 : 0;
    }
    return linking;
}

bool WebPageFile::mayWrite(const tinctor::ChangedFile& file, const LinkingPages& others,
                           DocumentPrompts& prompts) const
{
    const bool isPage = file.sheetPath.empty();
    const QString path = pathOf(file);
    if (!isPage) {
        const QString real = canonical(path);
        const QString folder = canonical(m_folder.absolutePath()) + u'/';
        const bool outside = !real.startsWith(folder);
        const auto counted = others.counts.find(real);
        const int count = counted == others.counts.end() ? 0 : counted->second;
        if ((outside || count > 0 || others.more) &&
            !prompts.askOverwrite(QString::fromStdString(words::sharedSheet(
                m_folder.relativeFilePath(path).toStdString(), outside, count, others.more))))
            return false;
    }
    const platform::FileStamp read = isPage ? m_stamp : m_sheets.at(file.sheetPath).stamp;
    const auto now = platform::fileStampOf(path);
    return !now || *now == read ||
           prompts.askOverwrite(QString::fromStdString(words::readFileChangedOnDisk(fileNameOf(path))));
}

bool WebPageFile::save(const std::vector<DocumentPage>& pages, DocumentPrompts& prompts)
{
    const std::string name = fileNameOf(m_path);
    const auto written = pageToSave(
        m_bytes, openingInput(),
        [this](const std::string& path) -> std::optional<std::string> {
            const auto found = m_sheets.find(path);
            return found == m_sheets.end() ? std::nullopt : found->second.bytes;
        },
        pages);
    if (const auto* refusal = std::get_if<tinctor::SheetWriteRefusal>(&written)) {
        prompts.tell(QString::fromStdString(words::notSaved(name, refusal->reasons)));
        return false;
    }
    const tinctor::WrittenPage& page = std::get<tinctor::WrittenPage>(written);
    std::vector<QString> sheets;
    for (const tinctor::ChangedFile& file : page.files) {
        if (!file.sheetPath.empty())
            sheets.push_back(canonical(pathOf(file)));
    }
    const LinkingPages others = otherPagesLinking(sheets);
    for (const tinctor::ChangedFile& file : page.files) {
        if (!mayWrite(file, others, prompts))
            return false;
    }
    std::vector<std::string> done;
    for (const tinctor::ChangedFile& file : page.files) {
        const bool isPage = file.sheetPath.empty();
        const QString path = pathOf(file);
        const auto result = platform::replaceWholeFile(path, QByteArray::fromStdString(file.bytes));
        if (const auto* failure = std::get_if<platform::WriteFailure>(&result)) {
            const std::string why = writeFailureMessage(fileNameOf(path), *failure);
            prompts.tell(QString::fromStdString(done.empty() ? why : words::partlySaved(done, why)));
            return false;
        }
        // What is on disk now is what a later save starts from.
        const auto stamp = std::get<platform::FileStamp>(result);
        if (isPage) {
            m_bytes = file.bytes;
            m_stamp = stamp;
        } else {
            Sheet& sheet = m_sheets[file.sheetPath];
            sheet = {file.bytes, {}, stamp, std::nullopt};
        }
        done.push_back(isPage ? name : file.sheetPath);
    }
    if (!page.notes.empty())
        prompts.tell(QString::fromStdString(words::savedWithNotes(name, page.notes)));
    return true;
}
