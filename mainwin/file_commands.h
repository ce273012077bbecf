// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// The File menu's Open, Save and Save As, and the document they work on:
// a style sheet opened from a file (its pages go into the page model, with
// a new undo history), written back through the sheet writer so that only
// the colour values change, or exported as design tokens; or a web page,
// whose colours are read from it and the sheets it links and written back
// where each is written (web_page_file.h). It keeps the
// caption and its modified mark, and asks before a close would lose
// changes. The decisions are the document's (sheet_document.h); the file
// is read and replaced whole through platform/whole_file.h; nothing here
// computes a colour.

#include "mainwin/sheet_document.h"
#include "mainwin/web_page_file.h"
#include "sheet/answers.h"

#include <QObject>

#include <memory>
#include <optional>

class ColorHistory;
class DocumentPrompts;
class PageModel;
class QMainWindow;
class QMenu;
class SlotCommands;

class FileCommands : public QObject {
    Q_OBJECT

public:
    // Puts Open, Save and Save As above the File menu's items.
    FileCommands(QMainWindow& window, PageModel& page, ColorHistory& history, SlotCommands& commands,
                 QMenu* mnuFile);
    ~FileCommands() override;

    // Opens a style sheet or, by its ending, a web page, read with these
    // options (which later opens from the menu keep). A file that cannot be read changes nothing and is
    // told. Asks first when the open document has changes to lose.
    bool openFile(const QString& path, const tinctor::SheetOptions& options);
    bool openFile(const QString& path);
    bool save();
    bool saveAs();

    // Whether the window may close: true at once when nothing would be
    // lost; otherwise the user's answer, after a save if they asked for one.
    bool mayClose();

    bool hasDocument() const { return m_sheet.has_value() || m_webPage != nullptr; }
    // Whether a close would lose changes: what the caption's modified mark
    // shows and the close question asks about, decided once for both.
    bool hasUnsavedChanges() const;

    // Where the questions and messages go; the desktop's dialogs unless a
    // test answers them. The commands do not own it.
    void setPrompts(DocumentPrompts* prompts);

Q_SIGNALS:
    // What the window tells about the opened document's links (a page's
    // links that differ from the link slot's colour); empty for nothing.
    void linkNoticeChanged(const QString& notice);

private:
    bool savePage();
    void markSaved();
    QString documentPath() const;
    bool saveSheetTo(const QString& path);
    bool exportTokens(const QString& path);
    bool writeFile(const QString& path, const std::string& text, platform::FileStamp* stamp);
    std::vector<DocumentPage> pages() const;
    void updateCaption();

    QMainWindow& m_window;
    PageModel& m_page;
    ColorHistory& m_history;
    SlotCommands& m_commands;
    std::unique_ptr<DocumentPrompts> m_dialogs;
    DocumentPrompts* m_prompts = nullptr;
    std::optional<OpenSheet> m_sheet;
    std::unique_ptr<WebPageFile> m_webPage; // the web page open, if any
    tinctor::SheetOptions m_options;
    // How many pages the file had when it was last read or written.
    int m_savedPages = 1;
};
