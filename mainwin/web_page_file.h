// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// A web page open in the window, with the sheets it links as they were
// read from disk: the pages it opens with, and a save that writes each
// changed colour back into the page or the sheet it comes from. Before
// writing it asks where a sheet other pages may show is changed or a file
// has changed on disk since it was read; then it replaces each file whole,
// and where one fails after another was written, says which were written.
// The decisions about what to write are page_document.h's.

#include "mainwin/page_document.h"
#include "platform/whole_file.h"
#include "sheet/answers.h"

#include <QByteArray>
#include <QDir>
#include <QString>

#include <map>
#include <memory>
#include <string>
#include <vector>

class DocumentPrompts;

class WebPageFile {
public:
    WebPageFile(const QString& path, const QByteArray& bytes, platform::FileStamp stamp,
                const tinctor::SheetOptions& options);
    // The sheet source points back at the page.
    WebPageFile(const WebPageFile&) = delete;
    WebPageFile& operator=(const WebPageFile&) = delete;

    const QString& path() const { return m_path; }
    const PageOpening& opening() const { return m_opening; }

    // Writes the pages' colours; false, with the user told why, where
    // nothing or not everything was written.
    bool save(const std::vector<DocumentPage>& pages, DocumentPrompts& prompts);

private:
    struct Sheet {
        std::optional<std::string> bytes;
        QString problem;
        platform::FileStamp stamp;
        std::optional<tinctor::SheetFile> decoded;
    };
    const tinctor::SheetFile& sheet(const std::string& path, const tinctor::Encoding& environment);
    QString sheetPath(const std::string& path) const;
    PageOpeningInput openingInput() const;
    QString pathOf(const tinctor::ChangedFile& file) const;
    // How many other pages of the folder link each sheet, by its canonical path.
    struct LinkingPages {
        std::map<QString, int> counts;
        bool more = false; // pages were left unread: at least the counts
    };
    LinkingPages otherPagesLinking(const std::vector<QString>& sheets) const;
    bool mayWrite(const tinctor::ChangedFile& file, const LinkingPages& others,
                  DocumentPrompts& prompts) const;

    QString m_path;
    QDir m_folder;
    std::string m_bytes;
    platform::FileStamp m_stamp;
    tinctor::SheetOptions m_options;
    std::map<std::string, Sheet> m_sheets;
    tinctor::SheetFileSource m_source;
    PageOpening m_opening;
};
