// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
#pragma once

// The main window with a document: shown and active so that its shortcuts
// work, its questions answered by the test, and a folder for the files it
// opens and saves.

#include "mainwin/document_prompts.h"
#include "mainwin/file_commands.h"
#include "mainwin/main_window.h"
#include "mainwin/page_model.h"
#include "tests/support/find_control.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QUrl>

// Answers the file commands' questions as a test tells it to, and keeps
// what they told the user.
struct ScriptedPrompts : DocumentPrompts {
    QString openAnswer;
    QString saveAnswer;
    CloseAnswer closeAnswer = CloseAnswer::Cancel;
    bool overwriteAnswer = false;
    int closeQuestions = 0;
    int overwriteQuestions = 0;
    QStringList told;
    QString asked; // the last Overwrite question

    QString openPath() override { return openAnswer; }
    QString savePath(const QString&) override { return saveAnswer; }
    CloseAnswer askBeforeClosing(const QString&) override
    {
        ++closeQuestions;
        return closeAnswer;
    }
    bool askOverwrite(const QString& question) override
    {
        ++overwriteQuestions;
        asked = question;
        return overwriteAnswer;
    }
    void tell(const QString& message) override { told << message; }
};

// The main window, shown and active so that its shortcuts work, with its
// questions answered by the test, and a folder for the files.
struct Fixture {
    Form1 w;
    ScriptedPrompts prompts;
    QTemporaryDir folder;

    Fixture()
    {
        w.findChild<FileCommands*>()->setPrompts(&prompts);
        w.show();
        QApplication::setActiveWindow(&w);
        if (!QTest::qWaitForWindowActive(&w))
            qFatal("the main window did not become active");
    }

    // A file of the folder, its own folders made first ("css/site.css").
    QString write(const QString& name, const QByteArray& bytes) const
    {
        const QString path = folder.filePath(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }
    // Drops the file on the window as a file manager does; whether the
    // window took the drag.
    bool drop(const QString& path)
    {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        const QPoint at(20, 20);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&w, &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent dropped(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&w, &dropped);
        return true;
    }
    QString open(const QString& name, const QByteArray& bytes)
    {
        const QString path = write(name, bytes);
        if (!w.openSheet(path, {}))
            qFatal("cannot open %s: %s", qPrintable(path), qPrintable(prompts.told.join(QLatin1Char('\n'))));
        return path;
    }
    QAction* action(const char* name) const { return control<QAction>(w, QLatin1String(name)); }
    PageModel* page() const { return control<PageModel>(w, QStringLiteral("pageModel")); }
    QLineEdit* codeBox(int slot) const
    {
        return control<QLineEdit>(w, QStringLiteral("txtCode(%1)").arg(slot));
    }
    QString readout(const char* name) const { return control<QToolButton>(w, QLatin1String(name))->text(); }

    // Types a code into a slot's code box, as the user would.
    void type(int slot, const QString& code) const
    {
        QLineEdit* box = codeBox(slot);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_End);
        for (int n = 0; n < 6; ++n)
            QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, code);
    }
    void pressSave() const { QTest::keyClick(const_cast<Form1*>(&w), Qt::Key_S, Qt::ControlModifier); }
};

inline QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(cannot read)");
}
