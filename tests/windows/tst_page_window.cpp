// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
// The main window with a web page: its colours read from the page and the
// sheets it links, light and dark, the caption, a colour nobody can work
// out, links that do not share the link slot's colour, a dropped page; and
// saves: each colour written where the page takes it from, in one file or
// two, a failure part way, a shared sheet (refused saves and a page changed
// on disk are tested beside the sheet's).

#include "color/page.h"
#include "document_window.h"
#include "tests/support/find_control.h"
#include "tests/support/web_color.h"

#include <QStatusBar>

using tinctor::check::web;

// Registers the page type with Qt's meta-type system so it can be a QTest data column and be read
// back with QFETCH.
Q_DECLARE_METATYPE(tinctor::Page)

namespace {

// A page whose light colours sit in one style block and whose single link has one colour; several
// tests reuse it as the plain case with nothing to report.
const QByteArray kStyledPage = "<!DOCTYPE html>\n"
                               "<html><head><style>\n"
                               "body { background: #fafafa; color: #222; }\n"
                               "a { color: #0b5cad; }\n"
                               "</style></head>\n"
                               "<body><p>Read <a href=\"a.html\">this</a>.</p></body></html>\n";

} // namespace

class TestPageWindow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void pageShowsItsOwnColors_data();
    void pageShowsItsOwnColors();
    void unresolvedColorIsMarked();
    void linksThatDifferAreTold();
    void droppedPageOpens();
    void saveWritesEachColourWhereItIsWritten_data();
    void saveWritesEachColourWhereItIsWritten();
    void failedSecondReplacementIsTold();
    void sharedSheetIsWrittenAfterAQuestion_data();
    void sharedSheetIsWrittenAfterAQuestion();
    void largeFolderIsReadOnlyInPart();
    void addedDarkPageIsSavedInTheStyleBlock();
};

// Each row gives a page, an optional sheet and the light and dark colours expected from them.
void TestPageWindow::pageShowsItsOwnColors_data()
{
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QByteArray>("sheet"); // written to css/site.css where not empty
    QTest::addColumn<tinctor::Page>("light");
    QTest::addColumn<tinctor::Page>("dark"); // all black: no dark page

    // Compared against the fetched dark value, so a row whose dark page must exist cannot expect
    // all three of its colours to be black.
    const tinctor::Page none{web(0), web(0), web(0)};
    QTest::newRow("legacy attributes")
        << QByteArray("<html><body bgcolor=\"#ffffcc\" text=\"#333333\" link=\"#0000aa\">\n"
                      "<p>Read <a href=\"a.html\">this</a>.</p></body></html>\n")
        << QByteArray() << tinctor::Page{web(0xFFFFCC), web(0x333333), web(0x0000AA)} << none;
    // Also checks that the three-digit #9cf is widened to 99CCFF and that the prefers-color-scheme
    // block yields a second page.
    QTest::newRow("style block with a dark page")
        << QByteArray("<!DOCTYPE html><html><head><style>\n"
                      "body { background: #fafafa; color: #222; } a { color: #0b5cad; }\n"
                      "@media (prefers-color-scheme: dark) {\n"
                      "  body { background: #121212; color: #eee; } a { color: #9cf; } }\n"
                      "</style></head><body><main><a href=\"a.html\">this</a></main></body></html>\n")
        << QByteArray() << tinctor::Page{web(0xFAFAFA), web(0x222222), web(0x0B5CAD)}
        << tinctor::Page{web(0x121212), web(0xEEEEEE), web(0x99CCFF)};
    // The page holds no colours itself; all three must come from the sheet it links.
    QTest::newRow("linked sheet")
        << QByteArray("<!DOCTYPE html><html><head><link rel=\"stylesheet\" href=\"css/site.css\"></head>\n"
                      "<body><p>Read <a href=\"a.html\">this</a>.</p></body></html>\n")
        << QByteArray("body { background-color: #fffff0; color: #303030; }\na { color: #8b0000; }\n")
        << tinctor::Page{web(0xFFFFF0), web(0x303030), web(0x8B0000)} << none;
}

void TestPageWindow::pageShowsItsOwnColors()
{
    QFETCH(QByteArray, page);
    QFETCH(QByteArray, sheet);
    QFETCH(tinctor::Page, light);
    QFETCH(tinctor::Page, dark);
    Fixture f;
    // The sheet is written before the page opens, because the page's colours are read as it opens.
    if (!sheet.isEmpty())
        f.write(QStringLiteral("css/site.css"), sheet);
    f.open(QStringLiteral("index.html"), page);
    QCOMPARE(f.page()->page(), light);
    // Decides both the expected page count and whether the second page's colours are compared.
    const bool hasDark = dark != tinctor::Page{web(0), web(0), web(0)};
    QCOMPARE(f.page()->pageCount(), hasDark ? 2 : 1);
    if (hasDark)
        QCOMPARE(f.page()->pageAt(1).colors, dark);
    // The [*] is the placeholder Qt fills with the modified mark when windowModified is set.
    QCOMPARE(f.w.windowTitle(), QStringLiteral("index.html[*] \u2013 Tinctor"));
    // Every slot's tooltip must be empty: tooltips are where unknown colours and differing links
    // are reported, as the following tests show.
    for (int slot = tinctor::kFirstSlot; slot <= tinctor::kLastSlot; ++slot)
        QVERIFY2(f.codeBox(slot)->toolTip().isEmpty(), qPrintable(f.codeBox(slot)->toolTip()));
    // Opening a page that reads cleanly must not show the user any message.
    QVERIFY(f.prompts.told.isEmpty());
}

void TestPageWindow::unresolvedColorIsMarked()
{
    Fixture f;
    // color-mix() is a value the reader cannot turn into one fixed colour.
    f.open(QStringLiteral("mix.html"), "<html><head><style>\n"
                                       "body { color: color-mix(in srgb, red 50%, blue); }\n"
                                       "</style></head><body><p>Text</p></body></html>\n");
    // The browser's default text stands in, tinted, with the reason and its place.
    QCOMPARE(f.page()->slotColor(2), web(0x000000));
    // The slot holds black yet is marked as not known, so it can be told apart from a black the
    // page really set.
    QVERIFY(!f.page()->slotKnown(2));
    // The tooltip must point at the file and line of the declaration in file:line: form.
    QVERIFY2(f.codeBox(2)->toolTip().contains(QStringLiteral("mix.html:2:")),
             qPrintable(f.codeBox(2)->toolTip()));
    // Only checks that the box's Base colour differs from slot 1's, not which tint is used.
    QVERIFY(f.codeBox(2)->palette().color(QPalette::Base) != f.codeBox(1)->palette().color(QPalette::Base));
}

void TestPageWindow::linksThatDifferAreTold()
{
    Fixture f;
    // The plain link has #0b5cad while both nav links have #777, so two of the three links differ
    // from the link slot.
    f.open(QStringLiteral("differ.html"),
           "<!DOCTYPE html>\n"
           "<html><head><style>a { color: #0b5cad; } nav a { color: #777; }</style></head>\n"
           "<body><main><p>Read <a href=\"a.html\">this</a>.</p></main>\n"
           "<nav class=\"nav\"><a href=\"b.html\">one</a> <a href=\"c.html\">two</a></nav></body></html>\n");
    // The slot takes the plain a rule's colour; the nav links are reported, not used.
    QCOMPARE(f.page()->slotColor(3), web(0x0B5CAD));
    const QString notice = f.w.statusBar()->currentMessage();
    QVERIFY2(notice.startsWith(QStringLiteral("2 links")) &&
                 notice.contains(QStringLiteral("differ.html:4:18")),
             qPrintable(notice));
    // The link slot's box repeats the status-bar notice as its tooltip.
    QCOMPARE(f.codeBox(3)->toolTip(), notice);
    // A page whose links agree has nothing to tell.
    f.open(QStringLiteral("same.html"), kStyledPage);
    QVERIFY(f.codeBox(3)->toolTip().isEmpty());
    // With nothing to tell, the status bar is hidden, not just emptied.
    QVERIFY(!f.w.statusBar()->isVisible());
}

void TestPageWindow::droppedPageOpens()
{
    Fixture f;
    // write returns the full path, which is then dropped on the window rather than opened through
    // the menu.
    const QString path = f.write(QStringLiteral("dropped.htm"), kStyledPage);
    // drop reports whether the window took the file.
    QVERIFY(f.drop(path));
    QCOMPARE(f.w.windowTitle(), QStringLiteral("dropped.htm[*] \u2013 Tinctor"));
    QCOMPARE(f.page()->slotColor(3), web(0x0B5CAD));
}

// Types "3=0b3d91 1=eeeeee": a code into each slot's box.
void typeCodes(Fixture& f, const QString& typed)
{
    // Each space-separated slot=code pair is split at its first '=': "3=0b3d91" types "0b3d91"
    // into slot 3; doubled spaces give empty pieces, which are skipped.
    for (const QString& each : typed.split(u' ', Qt::SkipEmptyParts))
        f.type(each.section(u'=', 0, 0).toInt(), each.section(u'=', 1));
}

void TestPageWindow::saveWritesEachColourWhereItIsWritten_data()
{
    // Each row gives both files before saving, what is typed, and the exact bytes each file must
    // hold afterwards.
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QByteArray>("sheet"); // css/site.css where not empty
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("pageAfter");
    QTest::addColumn<QByteArray>("sheetAfter");

    // The expected result keeps upper-case hex (#0B3D91 for the typed 0b3d91), so a written value
    // takes the case the page used.
    const QByteArray legacy = "<HTML><BODY BGCOLOR=\"#FFFFFF\" TEXT=\"#000000\" LINK=\"#CC0000\">\n"
                              "<P>Read <A HREF=\"a.html\">this</A>.</BODY></HTML>\n";
    QTest::newRow("legacy attributes") << legacy << QByteArray() << "3=0b3d91"
                                       << QByteArray(legacy).replace("#CC0000", "#0B3D91") << QByteArray();
    // Slot 2's 111111 is expected as #111 because the page wrote #222 in three digits; every other
    // byte of the page stays as it was.
    QTest::newRow("style block")
        << kStyledPage << QByteArray() << "1=eeeeee 2=111111"
        << QByteArray(kStyledPage).replace("#fafafa", "#eeeeee").replace("#222", "#111") << QByteArray();
    const QByteArray attributed = "<!DOCTYPE html><html><body style=\"background-color: #FFFFF0\">\n"
                                  "<p style=\"color: rgb(51 51 51)\">Read</p></body></html>\n";
    // Only the background is typed, so the paragraph's rgb() text colour must stay exactly as
    // written.
    QTest::newRow("style attribute") << attributed << QByteArray() << "1=f0f0e0"
                                     << QByteArray(attributed).replace("#FFFFF0", "#F0F0E0") << QByteArray();
    const QByteArray linking = "<!DOCTYPE html><html><head><link rel=\"stylesheet\" href=\"css/site.css\">"
                               "</head>\n<body><p>Read <a href=\"a.html\">this</a>.</p></body></html>\n";
    const QByteArray sheet = "body { background-color: #fffff0; color: #303030; }\na { color: #8b0000; }\n";
    // The page comes back unchanged and only the sheet gets the new link colour, in the sheet's
    // lower case.
    QTest::newRow("linked sheet") << linking << sheet << "3=0b3d91" << linking
                                  << QByteArray(sheet).replace("#8b0000", "#0b3d91");
    const QByteArray mixed = "<!DOCTYPE html><html><head><link rel=\"stylesheet\" href=\"css/site.css\">"
                             "</head>\n<body bgcolor=\"#FFFFFF\"><p>Read</p></body></html>\n";
    // One save touches both files: the background goes to the page's bgcolor, the text colour to
    // the sheet.
    QTest::newRow("page and sheet in one save")
        << mixed << QByteArray("body { color: #303030; }\n") << "1=eeeeee 2=111111"
        << QByteArray(mixed).replace("#FFFFFF", "#EEEEEE") << QByteArray("body { color: #111111; }\n");
    const QByteArray differ = "<!DOCTYPE html><html><head><style>a { color: #0b5cad; } nav a { color: #777; }"
                              "</style></head>\n<body><main><a href=\"a.html\">this</a></main>"
                              "<nav><a href=\"b.html\">one</a></nav></body></html>\n";
    // Only the plain a rule is rewritten; the nav rule's #777 is left as it was.
    QTest::newRow("links that differ keep their colour")
        << differ << QByteArray() << "3=0b3d91" << QByteArray(differ).replace("#0b5cad", "#0b3d91")
        << QByteArray();
    const QByteArray bare = "<!DOCTYPE html>\n<html>\n<head>\n<title>t</title>\n</head>\n"
                            "<body><p>Read <a href=\"a.html\">this</a>.</p></body></html>\n";
    // The page sets no text colour, so saving slot 2 must add a new style block just before
    // </head>, with the rule indented by four spaces.
    QTest::newRow("colour the page left to the browser")
        << bare << QByteArray() << "2=333333"
        << QByteArray(bare).replace("</head>", "<style>\nbody {\n    color: #333333;\n}\n</style>\n</head>")
        << QByteArray();
}

void TestPageWindow::saveWritesEachColourWhereItIsWritten()
{
    QFETCH(QByteArray, page);
    QFETCH(QByteArray, sheet);
    QFETCH(QString, typed);
    QFETCH(QByteArray, pageAfter);
    QFETCH(QByteArray, sheetAfter);
    Fixture f;
    // With no sheet in the row the path stays empty, and the sheet's bytes are then not compared.
    const QString sheetPath = sheet.isEmpty() ? QString() : f.write(QStringLiteral("css/site.css"), sheet);
    const QString path = f.open(QStringLiteral("index.html"), page);
    typeCodes(f, typed);
    // Typing must mark the window modified; the clean save below must clear the mark.
    QVERIFY(f.w.isWindowModified());
    f.pressSave();
    QVERIFY2(f.prompts.told.isEmpty(), qPrintable(f.prompts.told.join(u'\n')));
    QCOMPARE(bytesOf(path), pageAfter);
    if (!sheetPath.isEmpty())
        QCOMPARE(bytesOf(sheetPath), sheetAfter);
    QVERIFY(!f.w.isWindowModified());
    // None of these sheets is linked by another page or lies outside the page's folder, so no save
    // may ask before overwriting.
    QCOMPARE(f.prompts.overwriteQuestions, 0);
}

// The page is written first; when the sheet then cannot be, the message
// says what was written and what was not, and the colours stay unsaved.
void TestPageWindow::failedSecondReplacementIsTold()
{
    Fixture f;
    const QByteArray sheet = "body { color: #303030; }\n";
    const QString sheetPath = f.write(QStringLiteral("css/site.css"), sheet);
    // Read-only for owner and group: writing the page succeeds and writing the sheet after it
    // fails.
    QFile::setPermissions(sheetPath, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    const QByteArray page = "<!DOCTYPE html><link rel=\"stylesheet\" href=\"css/site.css\">"
                            "<body bgcolor=\"#FFFFFF\"><p>Read</p>\n";
    const QString path = f.open(QStringLiteral("index.html"), page);
    typeCodes(f, QStringLiteral("1=eeeeee 2=111111"));
    f.pressSave();
    // Exactly one message, naming the file written and the one not written.
    QCOMPARE(f.prompts.told.size(), 1);
    const QString told = f.prompts.told[0];
    QVERIFY2(told.contains(QStringLiteral("Written with the new colours:\n\u2022 index.html\nNot written: "
                                          "site.css")),
             qPrintable(told));
    // The page on disk already holds the new background even though the save as a whole failed.
    QCOMPARE(bytesOf(path), QByteArray(page).replace("#FFFFFF", "#EEEEEE"));
    QCOMPARE(bytesOf(sheetPath), sheet);
    // The window stays modified because the text colour did not reach the sheet.
    QVERIFY(f.w.isWindowModified());
}

// A sheet other pages of the folder link, or one outside it, is written
// only when the user says so.
void TestPageWindow::sharedSheetIsWrittenAfterAQuestion_data()
{
    QTest::addColumn<QString>("sheet");    // where it lives, from the folder
    QTest::addColumn<QString>("pagePath"); // where the page lives
    QTest::addColumn<QString>("href");     // how the page links the sheet
    QTest::addColumn<QString>("question"); // what the question says

    // guide/other.html, written below, links the same sheet, which makes the "1 other page" in the
    // question.
    QTest::newRow("linked by another page")
        << "css/site.css"
        << "index.html"
        << "css/site.css"
        << "Saving changes the style sheet css/site.css, which is linked by 1 other page in it";
    // The page lives in docs/, so ../css/site.css lies outside its folder.
    QTest::newRow("outside the page's folder")
        << "css/site.css"
        << "docs/index.html"
        << "../css/site.css"
        << "Saving changes the style sheet ../css/site.css, which lies outside the page's folder";
}

void TestPageWindow::sharedSheetIsWrittenAfterAQuestion()
{
    QFETCH(QString, sheet);
    QFETCH(QString, pagePath);
    QFETCH(QString, href);
    QFETCH(QString, question);
    Fixture f;
    const QByteArray before = "a { color: #8b0000; }\n";
    // Paths given to write are relative to the fixture's folder.
    const QString sheetPath = f.write(sheet, before);
    const QByteArray linking = "<!DOCTYPE html><link rel=\"stylesheet\" href=\"" + href.toUtf8() +
                               "\"><p><a href=\"a.html\">this</a>\n";
    // A page in another subfolder that links the same sheet, so the sheet counts as shared.
    f.write(QStringLiteral("guide/other.html"),
            "<!DOCTYPE html><link rel=\"stylesheet\" href=\"../css/site.css\"><p>other\n");
    const QString path = f.open(pagePath, linking);
    f.type(3, QStringLiteral("0b3d91"));
    // The first save is refused: the sheet must keep its bytes and the window stays modified.
    f.prompts.overwriteAnswer = false;
    f.pressSave();
    QCOMPARE(f.prompts.overwriteQuestions, 1);
    QVERIFY2(f.prompts.asked.startsWith(question), qPrintable(f.prompts.asked));
    QCOMPARE(bytesOf(sheetPath), before);
    QVERIFY(f.w.isWindowModified());
    // The question is asked again on the second save, so the count reaches 2: a refusal is not
    // kept as an answer.
    f.prompts.overwriteAnswer = true;
    f.pressSave();
    QCOMPARE(f.prompts.overwriteQuestions, 2);
    QCOMPARE(bytesOf(sheetPath), QByteArray("a { color: #0b3d91; }\n"));
    // The page only links the sheet and holds no colour of its own, so it is left byte for byte.
    QCOMPARE(bytesOf(path), linking);
    QVERIFY(!f.w.isWindowModified());
    QVERIFY(f.prompts.told.isEmpty());
}

// A page opened from a folder of very many pages (a home folder, say) does
// not have them all read at each save: past a thousand the question says
// the sheet may be linked by others.
void TestPageWindow::largeFolderIsReadOnlyInPart()
{
    Fixture f;
    const QString sheetPath = f.write(QStringLiteral("css/site.css"), "a { color: #8b0000; }\n");
    // 1001 pages, one past the thousand the comment above names.
    for (int page = 0; page < 1001; ++page)
        f.write(QStringLiteral("archive/%1.html").arg(page), "<!DOCTYPE html><p>old\n");
    f.open(QStringLiteral("index.html"),
           "<!DOCTYPE html><link rel=\"stylesheet\" href=\"css/site.css\"><p><a href=\"a.html\">this</a>\n");
    f.type(3, QStringLiteral("0b3d91"));
    f.pressSave();
    // Still exactly one question, worded for a folder that was not read in full.
    QCOMPARE(f.prompts.overwriteQuestions, 1);
    QVERIFY2(f.prompts.asked.contains(QStringLiteral("may be linked by other pages")),
             qPrintable(f.prompts.asked));
    // After the question the sheet still holds its old bytes.
    QCOMPARE(bytesOf(sheetPath), QByteArray("a { color: #8b0000; }\n"));
}

// A dark page added in the window goes into the page's <style> block,
// which then gives a browser that prefers dark those colours.
void TestPageWindow::addedDarkPageIsSavedInTheStyleBlock()
{
    Fixture f;
    const QString path = f.open(QStringLiteral("index.html"), kStyledPage);
    // The menu item adds a second page; its colours are not fixed here but read back from the
    // model for the comparison after reopening.
    f.action("mnuAddDarkPage")->trigger();
    QCOMPARE(f.page()->pageCount(), 2);
    const tinctor::Page dark = f.page()->pageAt(1).colors;
    f.pressSave();
    QVERIFY2(f.prompts.told.isEmpty(), qPrintable(f.prompts.told.join(u'\n')));
    const QByteArray saved = bytesOf(path);
    // Everything before the original </style> must be kept as it was, so the dark rules are added
    // after the existing ones, under a prefers-color-scheme media query.
    QVERIFY2(saved.startsWith(kStyledPage.left(kStyledPage.indexOf("</style>"))), saved.constData());
    QVERIFY2(saved.contains("@media (prefers-color-scheme: dark)"), saved.constData());
    QVERIFY(!f.w.isWindowModified());
    // Opened again, the page has the dark page saved.
    QVERIFY(f.w.openSheet(path, {}));
    QCOMPARE(f.page()->pageCount(), 2);
    QCOMPARE(f.page()->pageAt(1).colors, dark);
}

QTEST_MAIN(TestPageWindow)
#include "tst_page_window.moc"
