// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
// The main window with a style sheet: opening it, saving it back so that
// only the changed colour values differ, saves that are refused and write
// nothing, the caption and its modified mark, the question before closing,
// the light and dark pages with a history each, and Add Dark Page; and,
// for a sheet and a web page alike, refused saves and a file changed on
// disk.

#include "color/page_css.h"
#include "document_window.h"
#include "mainwin/color_history.h"
#include "mainwin/file_commands.h"
#include "mainwin/page_model.h"
#include "sheet/reader.h"
#include "tests/support/find_control.h"
#include "tests/support/web_color.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using tinctor::check::web;

namespace {

const QByteArray kLightSheet = "/* site colours */\r\n"
                               "body {\r\n"
                               "  background-color: #FFFFFF; /* paper */\r\n"
                               "  color: #333;\r\n"
                               "}\r\n"
                               "a { color: #0B5CAD; }\r\n";

const QByteArray kTwoPageSheet = "body { background-color: #fff; color: #111; }\n"
                                 "a { color: #0b5cad; }\n"
                                 "@media (prefers-color-scheme: dark) {\n"
                                 "  body { background-color: #121212; color: #eee; }\n"
                                 "  a { color: #9cf; }\n"
                                 "}\n";

const QByteArray kMixedLinkSheet = "body { background-color: white; color: #222; }\n"
                                   "a { color: color-mix(in srgb, red 50%, blue); }\n";

} // namespace

class TestSheetWindow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void savedSheetDiffersOnlyInTheChangedValue();
    void refusedSaveWritesNothing_data();
    void refusedSaveWritesNothing();
    void unknownSlotShowsQuestionMarksUntilSet();
    void linkTextIsInformationWhereLinksAreUnderlined();
    void unreadableFileChangesNothing_data();
    void unreadableFileChangesNothing();
    void captionCarriesNameAndModifiedMark();
    void modifiedMarkAgreesWithTheCloseQuestion_data();
    void modifiedMarkAgreesWithTheCloseQuestion();
    void saveKeepsTheLinkAndThePermissions();
    void fileChangedOnDiskIsOverwrittenOnlyWhenAllowed_data();
    void fileChangedOnDiskIsOverwrittenOnlyWhenAllowed();
    void closingWithChangesAsks_data();
    void closingWithChangesAsks();
    void openingAnotherFileAsksFirst();
    void pagesSwitchWithAHistoryEach();
    void addedDarkPageIsUndoneAndSaved();
    void darkPageAddedToASheetGoesAtItsEnd();
    void saveAsByEnding();
    void droppedSheetOpens();
};

void TestSheetWindow::savedSheetDiffersOnlyInTheChangedValue()
{
    Fixture f;
    const QString path = f.open(QStringLiteral("site.css"), kLightSheet);
    QCOMPARE(f.page()->page(), (tinctor::Page{web(0xFFFFFF), web(0x333333), web(0x0B5CAD)}));
    f.type(3, QStringLiteral("0000ee"));
    f.pressSave();
    QByteArray expected = kLightSheet;
    expected.replace("#0B5CAD", "#0000EE");
    QCOMPARE(bytesOf(path), expected);
    QVERIFY(f.prompts.told.isEmpty());
    QVERIFY(!f.w.isWindowModified());
}

// A save that is refused writes nothing, says why, and keeps the colours
// in the window, for a sheet and for a web page alike.
void TestSheetWindow::refusedSaveWritesNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<int>("slot");       // where 123456 is typed
    QTest::addColumn<QString>("saveAs"); // a Save As file name, or none for Save
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("reason");

    const QString sheet = QStringLiteral("site.css");
    QTest::newRow("built from parts")
        << sheet << QByteArray(":root { --r: 200; }\na { color: rgb(var(--r), 0, 0); }\n") << 3 << QString()
        << false << "parts";
    QTest::newRow("shared with another slot")
        << sheet
        << QByteArray(":root { --ink: #222; }\nbody { color: var(--ink); }\na { color: var(--ink); }\n") << 3
        << QString() << false << "same colour";
    QTest::newRow("unknown slot not set")
        << sheet << kMixedLinkSheet << 1 << QString() << false << "not known";
    QTest::newRow("read-only file") << sheet << kLightSheet << 3 << QString() << true << "read-only";

    const QString page = QStringLiteral("index.html");
    const QByteArray styled = "<!DOCTYPE html><html><head><style>a { color: #0b5cad; }</style></head>\n"
                              "<body><p>Read <a href=\"a.html\">this</a>.</p></body></html>\n";
    QTest::newRow("page: unknown colour not set")
        << page
        << QByteArray("<html><head><style>body { color: color-mix(in srgb, red 50%, blue); }</style></head>"
                      "<body><p>Text</p></body></html>\n")
        << 1 << QString() << false << "not known";
    QTest::newRow("page: character reference in a style attribute")
        << page << QByteArray("<html><body style=\"color: &#35;333\"><p>Text</p></body></html>\n") << 2
        << QString() << false << "character reference";
    QTest::newRow("page: Save As a page")
        << page << styled << 3 << "copy.html" << false << "a web page is saved into itself";
    QTest::newRow("page: read-only") << page << styled << 3 << QString() << true << "read-only";
}

void TestSheetWindow::refusedSaveWritesNothing()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, document);
    QFETCH(int, slot);
    QFETCH(QString, saveAs);
    QFETCH(bool, readOnly);
    QFETCH(QString, reason);
    Fixture f;
    const QString path = f.open(name, document);
    if (readOnly)
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    const QDateTime modified = QFileInfo(path).lastModified();
    f.type(slot, QStringLiteral("123456"));
    QVERIFY(f.w.isWindowModified());
    if (saveAs.isEmpty()) {
        f.pressSave();
    } else {
        f.prompts.saveAnswer = f.folder.filePath(saveAs);
        f.action("mnuSaveAs")->trigger();
        QVERIFY(!QFileInfo::exists(f.prompts.saveAnswer));
    }
    QCOMPARE(f.prompts.told.size(), 1);
    QVERIFY2(f.prompts.told[0].contains(reason), qPrintable(f.prompts.told[0]));
    QCOMPARE(bytesOf(path), document);
    QCOMPARE(QFileInfo(path).lastModified(), modified);
    // The colours stay in the window, still to be saved.
    QCOMPARE(f.page()->slotColor(slot), web(0x123456));
    QVERIFY(f.w.isWindowModified());
}

void TestSheetWindow::unknownSlotShowsQuestionMarksUntilSet()
{
    Fixture f;
    const QString path = f.open(QStringLiteral("mix.css"), kMixedLinkSheet);
    // The browser's default link stands in, marked as not known.
    QCOMPARE(f.page()->slotColor(3), web(0x0000EE));
    QVERIFY2(f.codeBox(3)->toolTip().contains(QStringLiteral("2:")), qPrintable(f.codeBox(3)->toolTip()));
    QCOMPARE(f.readout("contrastLink"), QStringLiteral("? Link ?"));
    QCOMPARE(f.readout("contrastLinkText"), QStringLiteral("? Link/Text ?"));
    QVERIFY(f.readout("contrastText").contains(QStringLiteral(":1")));

    f.type(3, QStringLiteral("0b5cad"));
    QVERIFY(f.readout("contrastLink").contains(QStringLiteral(":1")));
    QVERIFY(f.codeBox(3)->toolTip().isEmpty());
    // Set by the author, the value nobody could evaluate is replaced, and
    // the message says so.
    f.pressSave();
    QCOMPARE(f.prompts.told.size(), 1);
    QVERIFY2(f.prompts.told[0].contains(QStringLiteral("color-mix(in srgb, red 50%, blue)' at 2:12")) &&
                 f.prompts.told[0].contains(QStringLiteral("#0b5cad")),
             qPrintable(f.prompts.told[0]));
    QCOMPARE(bytesOf(path), QByteArray("body { background-color: white; color: #222; }\n"
                                       "a { color: #0b5cad; }\n"));
}

void TestSheetWindow::linkTextIsInformationWhereLinksAreUnderlined()
{
    Fixture f;
    // Without a sheet, colour alone tells the links.
    f.type(3, QStringLiteral("444444"));
    QVERIFY(f.readout("contrastLinkText").startsWith(QStringLiteral("\u2717")));
    // A browser underlines links the sheet leaves alone.
    f.open(QStringLiteral("underlined.css"), "body { color: #333; }\na { color: #444; }\n");
    QVERIFY2(f.readout("contrastLinkText").startsWith(QStringLiteral("\u2139")),
             qPrintable(f.readout("contrastLinkText")));
    QVERIFY(control<QToolButton>(f.w, QStringLiteral("contrastLinkText"))
                ->toolTip()
                .contains(QStringLiteral("underline")));
    // A dark page added to that sheet keeps its underlined links.
    f.action("mnuAddDarkPage")->trigger();
    QVERIFY(control<QToolButton>(f.w, QStringLiteral("contrastLinkText"))
                ->toolTip()
                .contains(QStringLiteral("tells links from the text by an underline")));
    f.prompts.closeAnswer = DocumentPrompts::CloseAnswer::Discard;
    f.open(QStringLiteral("plain.css"), "body { color: #333; }\na { color: #444; text-decoration: none; }\n");
    QVERIFY(f.readout("contrastLinkText").startsWith(QStringLiteral("\u2717")));
    // Bold links: worded as tinctor-contrast words them.
    f.open(QStringLiteral("bold.css"),
           "body { color: #333; }\na { color: #444; text-decoration: none; font-weight: bold; }\n");
    QVERIFY(f.readout("contrastLinkText").startsWith(QStringLiteral("\u2139")));
    QVERIFY(control<QToolButton>(f.w, QStringLiteral("contrastLinkText"))
                ->toolTip()
                .contains(QStringLiteral("tells links from the text by a different font weight")));
}

void TestSheetWindow::unreadableFileChangesNothing_data()
{
    QTest::addColumn<QByteArray>("bytes"); // empty: no such file
    QTest::addColumn<QString>("told");
    QTest::newRow("missing") << QByteArray() << QStringLiteral("gone.css could not be opened");
    QTest::newRow("not UTF-8") << QByteArray("body { color: #000; }\n/* \xff\xfe */\n")
                               << QStringLiteral("gone.css could not be opened: line 2");
}

void TestSheetWindow::unreadableFileChangesNothing()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, told);
    Fixture f;
    f.type(3, QStringLiteral("00aa00"));
    const QString path = bytes.isEmpty() ? f.folder.filePath(QStringLiteral("gone.css"))
                                         : f.write(QStringLiteral("gone.css"), bytes);
    QVERIFY(!f.w.openSheet(path, {}));
    QCOMPARE(f.prompts.told.size(), 1);
    QVERIFY2(f.prompts.told[0].startsWith(told), qPrintable(f.prompts.told[0]));
    QCOMPARE(f.w.windowTitle(), QStringLiteral("Tinctor[*]"));
    QCOMPARE(f.page()->page(), (tinctor::Page{web(0xFFFFFF), web(0x000000), web(0x00AA00)}));
    QVERIFY(f.action("mnuUndo")->isEnabled());
}

void TestSheetWindow::captionCarriesNameAndModifiedMark()
{
    Fixture f;
    QCOMPARE(f.w.windowTitle(), QStringLiteral("Tinctor[*]"));
    f.type(3, QStringLiteral("00aa00"));
    f.open(QStringLiteral("site.css"), kLightSheet);
    QCOMPARE(f.w.windowTitle(), QStringLiteral("site.css[*] \u2013 Tinctor"));
    // A new history: the change made before the file is not undone into it.
    QVERIFY(!f.w.isWindowModified());
    QVERIFY(!f.action("mnuUndo")->isEnabled());
    f.type(2, QStringLiteral("000000"));
    QVERIFY(f.w.isWindowModified());
    f.action("mnuUndo")->trigger();
    QVERIFY(!f.w.isWindowModified());
    f.action("mnuRedo")->trigger();
    f.pressSave();
    QVERIFY(!f.w.isWindowModified());
}

void TestSheetWindow::modifiedMarkAgreesWithTheCloseQuestion_data()
{
    QTest::addColumn<bool>("withSheet");
    QTest::addColumn<bool>("colorChanged");
    QTest::addColumn<bool>("darkPageAdded");
    QTest::addColumn<bool>("unsaved"); // marked in the caption, and asked about on closing
    QTest::newRow("no file, untouched") << false << false << false << false;
    QTest::newRow("no file, colour changed") << false << true << false << false;
    QTest::newRow("no file, dark page added") << false << false << true << true;
    QTest::newRow("sheet, untouched") << true << false << false << false;
    QTest::newRow("sheet, colour changed") << true << true << false << true;
    QTest::newRow("sheet, dark page added") << true << false << true << true;
}

void TestSheetWindow::modifiedMarkAgreesWithTheCloseQuestion()
{
    QFETCH(bool, withSheet);
    QFETCH(bool, colorChanged);
    QFETCH(bool, darkPageAdded);
    QFETCH(bool, unsaved);
    Fixture f;
    if (withSheet)
        f.open(QStringLiteral("site.css"), kLightSheet);
    if (colorChanged)
        f.type(3, QStringLiteral("0000ee"));
    if (darkPageAdded)
        f.action("mnuAddDarkPage")->trigger();
    QVERIFY(f.w.windowTitle().contains(QStringLiteral("[*]")));
    QCOMPARE(f.w.isWindowModified(), unsaved);
    f.prompts.closeAnswer = DocumentPrompts::CloseAnswer::Cancel;
    QCOMPARE(f.w.findChild<FileCommands*>()->mayClose(), !unsaved);
    QCOMPARE(f.prompts.closeQuestions, unsaved ? 1 : 0);
}

void TestSheetWindow::saveKeepsTheLinkAndThePermissions()
{
    Fixture f;
    const QString target = f.write(QStringLiteral("real.css"), kLightSheet);
    const auto permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    QVERIFY(QFile::setPermissions(target, permissions));
    const QString link = f.folder.filePath(QStringLiteral("link.css"));
    QVERIFY(QFile::link(target, link));
    QVERIFY(f.w.openSheet(link, {}));
    f.type(3, QStringLiteral("0000ee"));
    f.pressSave();
    QVERIFY(QFileInfo(link).isSymLink());
    QVERIFY(bytesOf(target).contains("#0000EE"));
    QCOMPARE(QFileInfo(target).permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
             permissions);
}

// Another program changed the open file: Save asks first, Cancel leaves
// its bytes, and Overwrite writes the window's document over them. The
// same for a style sheet and for a web page.
void TestSheetWindow::fileChangedOnDiskIsOverwrittenOnlyWhenAllowed_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("opened");
    QTest::addColumn<QByteArray>("elsewhere"); // what the other program writes
    QTest::addColumn<QString>("link");         // the link code typed
    QTest::addColumn<QByteArray>("overwritten");

    QTest::newRow("style sheet") << "site.css" << kLightSheet
                                 << QByteArray(kLightSheet).replace("#333", "#444444") << "0000ee"
                                 << QByteArray(kLightSheet).replace("#0B5CAD", "#0000EE");
    const QByteArray page = "<!DOCTYPE html><html><head><style>a { color: #0b5cad; }</style></head>\n"
                            "<body><p>Read <a href=\"a.html\">this</a>.</p></body></html>\n";
    QTest::newRow("web page") << "index.html" << page << QByteArray(page).replace("Read", "Now read")
                              << "0b3d91" << QByteArray(page).replace("#0b5cad", "#0b3d91");
}

void TestSheetWindow::fileChangedOnDiskIsOverwrittenOnlyWhenAllowed()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, opened);
    QFETCH(QByteArray, elsewhere);
    QFETCH(QString, link);
    QFETCH(QByteArray, overwritten);
    Fixture f;
    const QString path = f.open(name, opened);
    f.write(name, elsewhere);
    f.type(3, link);
    f.pressSave();
    QCOMPARE(f.prompts.overwriteQuestions, 1);
    QCOMPARE(bytesOf(path), elsewhere);
    QVERIFY(f.w.isWindowModified());

    f.prompts.overwriteAnswer = true;
    f.pressSave();
    QCOMPARE(f.prompts.overwriteQuestions, 2);
    QCOMPARE(bytesOf(path), overwritten);
    QVERIFY(!f.w.isWindowModified());
}

void TestSheetWindow::closingWithChangesAsks_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("saved");
    QTest::newRow("save") << int(DocumentPrompts::CloseAnswer::Save) << true << true;
    QTest::newRow("discard") << int(DocumentPrompts::CloseAnswer::Discard) << true << false;
    QTest::newRow("cancel") << int(DocumentPrompts::CloseAnswer::Cancel) << false << false;
}

void TestSheetWindow::closingWithChangesAsks()
{
    QFETCH(int, answer);
    QFETCH(bool, closes);
    QFETCH(bool, saved);
    Fixture f;
    // Unchanged, a close asks nothing.
    const QString path = f.open(QStringLiteral("site.css"), kLightSheet);
    QCOMPARE(f.w.findChild<FileCommands*>()->mayClose(), true);
    QCOMPARE(f.prompts.closeQuestions, 0);

    f.type(3, QStringLiteral("0000ee"));
    f.prompts.closeAnswer = DocumentPrompts::CloseAnswer(answer);
    f.action("mnuExit")->trigger();
    QCOMPARE(f.prompts.closeQuestions, 1);
    QCOMPARE(f.w.isVisible(), !closes);
    QCOMPARE(bytesOf(path).contains("#0000EE"), saved);
}

void TestSheetWindow::openingAnotherFileAsksFirst()
{
    Fixture f;
    const QString first = f.open(QStringLiteral("first.css"), kLightSheet);
    f.type(3, QStringLiteral("0000ee"));
    const QString second = f.write(QStringLiteral("second.css"), kTwoPageSheet);
    f.prompts.openAnswer = second;
    f.action("mnuOpen")->trigger();
    QCOMPARE(f.prompts.closeQuestions, 1);
    QCOMPARE(f.w.windowTitle(), QStringLiteral("first.css[*] \u2013 Tinctor"));
    QCOMPARE(f.page()->slotColor(3), web(0x0000EE));

    f.prompts.closeAnswer = DocumentPrompts::CloseAnswer::Save;
    f.action("mnuOpen")->trigger();
    QCOMPARE(f.prompts.closeQuestions, 2);
    QVERIFY(bytesOf(first).contains("#0000EE"));
    QCOMPARE(f.w.windowTitle(), QStringLiteral("second.css[*] \u2013 Tinctor"));
    QCOMPARE(f.page()->pageCount(), 2);
}

void TestSheetWindow::pagesSwitchWithAHistoryEach()
{
    Fixture f;
    QMenu* pageMenu = control<QMenu>(f.w, QStringLiteral("mnuPage"));
    QVERIFY(!pageMenu->menuAction()->isVisible());
    const QString path = f.open(QStringLiteral("both.css"), kTwoPageSheet);
    QVERIFY(pageMenu->menuAction()->isVisible());
    QVERIFY(!f.action("mnuAddDarkPage")->isVisible());
    QVERIFY(f.action("mnuLightPage")->isChecked());

    f.type(3, QStringLiteral("0000ee"));
    f.action("mnuDarkPage")->trigger();
    QCOMPARE(f.page()->page(), (tinctor::Page{web(0x121212), web(0xEEEEEE), web(0x99CCFF)}));
    QCOMPARE(f.codeBox(1)->text(), QStringLiteral("121212"));
    // The dark page's history is its own: nothing to undo yet.
    QVERIFY(!f.action("mnuUndo")->isEnabled());
    f.type(3, QStringLiteral("aaccff"));
    f.action("mnuUndo")->trigger();
    QCOMPARE(f.page()->slotColor(3), web(0x99CCFF));
    f.action("mnuRedo")->trigger();

    f.action("mnuLightPage")->trigger();
    QCOMPARE(f.page()->slotColor(3), web(0x0000EE));
    QVERIFY(f.action("mnuUndo")->isEnabled());
    f.pressSave();
    QCOMPARE(bytesOf(path), QByteArray(kTwoPageSheet).replace("#0b5cad", "#0000ee").replace("#9cf", "#acf"));
}

void TestSheetWindow::addedDarkPageIsUndoneAndSaved()
{
    Fixture f;
    QMenu* pageMenu = control<QMenu>(f.w, QStringLiteral("mnuPage"));
    f.action("mnuAddDarkPage")->trigger();
    QCOMPARE(f.page()->pageCount(), 2);
    QCOMPARE(f.page()->shownPage(), 1);
    QVERIFY(pageMenu->menuAction()->isVisible());
    QVERIFY(f.action("mnuDarkPage")->isChecked());
    QVERIFY(!f.action("mnuAddDarkPage")->isVisible());

    f.action("mnuUndo")->trigger();
    QCOMPARE(f.page()->pageCount(), 1);
    QCOMPARE(f.page()->page(), (tinctor::Page{web(0xFFFFFF), web(0x000000), web(0xFF0000)}));
    QVERIFY(!pageMenu->menuAction()->isVisible());
    QVERIFY(f.action("mnuAddDarkPage")->isVisible());

    // Added again and saved as a new sheet: both pages read back.
    f.action("mnuAddDarkPage")->trigger();
    const tinctor::Page dark = f.page()->page();
    f.prompts.saveAnswer = f.folder.filePath(QStringLiteral("new.css"));
    f.pressSave();
    QVERIFY2(f.prompts.told.isEmpty(), qPrintable(f.prompts.told.join(QLatin1Char('\n'))));
    const auto read = tinctor::readStyleSheet(bytesOf(f.prompts.saveAnswer).toStdString(), {});
    const auto& pages = std::get<tinctor::SheetReading>(read).pages;
    QCOMPARE(pages.size(), std::size_t(2));
    QCOMPARE(*pages[1].link.color, dark.link);
    QCOMPARE(*pages[0].link.color, web(0xFF0000));
    QCOMPARE(f.w.windowTitle(), QStringLiteral("new.css[*] \u2013 Tinctor"));
}

void TestSheetWindow::darkPageAddedToASheetGoesAtItsEnd()
{
    Fixture f;
    const QString path = f.open(QStringLiteral("site.css"), kLightSheet);
    f.action("mnuAddDarkPage")->trigger();
    QVERIFY(f.w.isWindowModified());
    const tinctor::Page dark = f.page()->page();
    f.pressSave();
    QVERIFY2(f.prompts.told.isEmpty(), qPrintable(f.prompts.told.join(QLatin1Char('\n'))));
    const QByteArray saved = bytesOf(path);
    QVERIFY(saved.startsWith(kLightSheet));
    QVERIFY(saved.mid(kLightSheet.size()).contains("@media (prefers-color-scheme: dark)"));
    const auto read = tinctor::readStyleSheet(saved.toStdString(), {});
    const auto& pages = std::get<tinctor::SheetReading>(read).pages;
    QCOMPARE(pages.size(), std::size_t(2));
    QCOMPARE(*pages[1].back.color, dark.background);
    QCOMPARE(*pages[1].text.color, dark.text);
    QVERIFY(!f.w.isWindowModified());
}

void TestSheetWindow::saveAsByEnding()
{
    Fixture f;
    f.prompts.saveAnswer = f.folder.filePath(QStringLiteral("colors.txt"));
    f.action("mnuSaveAs")->trigger();
    QCOMPARE(f.prompts.told.size(), 1);
    QVERIFY(!QFileInfo::exists(f.prompts.saveAnswer));

    // A folder that takes no new file: nothing written, Save As suggested.
    f.prompts.saveAnswer = f.folder.filePath(QStringLiteral("gone/colors.css"));
    f.action("mnuSaveAs")->trigger();
    QCOMPARE(f.prompts.told.size(), 2);
    QVERIFY2(f.prompts.told[1].contains(QStringLiteral("Save As")), qPrintable(f.prompts.told[1]));
    QCOMPARE(f.w.windowTitle(), QStringLiteral("Tinctor[*]"));

    f.prompts.saveAnswer = f.folder.filePath(QStringLiteral("colors.tokens.json"));
    f.action("mnuSaveAs")->trigger();
    QVERIFY(bytesOf(f.prompts.saveAnswer).startsWith('{'));
    // An export: the window has no file still.
    QCOMPARE(f.w.windowTitle(), QStringLiteral("Tinctor[*]"));

    f.prompts.saveAnswer = f.folder.filePath(QStringLiteral("colors.css"));
    f.action("mnuSave")->trigger();
    QCOMPARE(bytesOf(f.prompts.saveAnswer),
             QByteArray::fromStdString(tinctor::pageStyleSheet(f.page()->page())));
    QCOMPARE(f.prompts.told.size(), 2);
}

void TestSheetWindow::droppedSheetOpens()
{
    Fixture f;
    const QString path = f.write(QStringLiteral("dropped.css"), kLightSheet);
    QVERIFY(f.drop(path));
    QCOMPARE(f.w.windowTitle(), QStringLiteral("dropped.css[*] \u2013 Tinctor"));
    QCOMPARE(f.page()->slotColor(3), web(0x0B5CAD));
}

QTEST_MAIN(TestSheetWindow)
#include "tst_sheet_window.moc"
