// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
// The main window with a web page: its colours read from the page and the
// sheets it links, light and dark, the caption, a colour nobody can work
// out, links that do not share the link slot's colour, a dropped page, and
// a save that is refused and writes nothing.

#include "color/page.h"
#include "document_window.h"
#include "tests/support/find_control.h"
#include "tests/support/web_color.h"

#include <QDateTime>
#include <QStatusBar>

using tinctor::check::web;

Q_DECLARE_METATYPE(tinctor::Page)

namespace {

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
    void saveIsRefusedAndWritesNothing();
};

void TestPageWindow::pageShowsItsOwnColors_data()
{
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QByteArray>("sheet"); // written to css/site.css where not empty
    QTest::addColumn<tinctor::Page>("light");
    QTest::addColumn<tinctor::Page>("dark"); // all black: no dark page

    const tinctor::Page none{web(0), web(0), web(0)};
    QTest::newRow("legacy attributes")
        << QByteArray("<html><body bgcolor=\"#ffffcc\" text=\"#333333\" link=\"#0000aa\">\n"
                      "<p>Read <a href=\"a.html\">this</a>.</p></body></html>\n")
        << QByteArray() << tinctor::Page{web(0xFFFFCC), web(0x333333), web(0x0000AA)} << none;
    QTest::newRow("style block with a dark page")
        << QByteArray("<!DOCTYPE html><html><head><style>\n"
                      "body { background: #fafafa; color: #222; } a { color: #0b5cad; }\n"
                      "@media (prefers-color-scheme: dark) {\n"
                      "  body { background: #121212; color: #eee; } a { color: #9cf; } }\n"
                      "</style></head><body><main><a href=\"a.html\">this</a></main></body></html>\n")
        << QByteArray() << tinctor::Page{web(0xFAFAFA), web(0x222222), web(0x0B5CAD)}
        << tinctor::Page{web(0x121212), web(0xEEEEEE), web(0x99CCFF)};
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
    if (!sheet.isEmpty())
        f.write(QStringLiteral("css/site.css"), sheet);
    f.open(QStringLiteral("index.html"), page);
    QCOMPARE(f.page()->page(), light);
    const bool hasDark = dark != tinctor::Page{web(0), web(0), web(0)};
    QCOMPARE(f.page()->pageCount(), hasDark ? 2 : 1);
    if (hasDark)
        QCOMPARE(f.page()->pageAt(1).colors, dark);
    QCOMPARE(f.w.windowTitle(), QStringLiteral("index.html[*] \u2013 Tinctor"));
    for (int slot = tinctor::kFirstSlot; slot <= tinctor::kLastSlot; ++slot)
        QVERIFY2(f.codeBox(slot)->toolTip().isEmpty(), qPrintable(f.codeBox(slot)->toolTip()));
    QVERIFY(f.prompts.told.isEmpty());
}

void TestPageWindow::unresolvedColorIsMarked()
{
    Fixture f;
    f.open(QStringLiteral("mix.html"), "<html><head><style>\n"
                                       "body { color: color-mix(in srgb, red 50%, blue); }\n"
                                       "</style></head><body><p>Text</p></body></html>\n");
    // The browser's default text stands in, tinted, with the reason and its place.
    QCOMPARE(f.page()->slotColor(2), web(0x000000));
    QVERIFY(!f.page()->slotKnown(2));
    QVERIFY2(f.codeBox(2)->toolTip().contains(QStringLiteral("mix.html:2:")),
             qPrintable(f.codeBox(2)->toolTip()));
    QVERIFY(f.codeBox(2)->palette().color(QPalette::Base) != f.codeBox(1)->palette().color(QPalette::Base));
}

void TestPageWindow::linksThatDifferAreTold()
{
    Fixture f;
    f.open(QStringLiteral("differ.html"),
           "<!DOCTYPE html>\n"
           "<html><head><style>a { color: #0b5cad; } nav a { color: #777; }</style></head>\n"
           "<body><main><p>Read <a href=\"a.html\">this</a>.</p></main>\n"
           "<nav class=\"nav\"><a href=\"b.html\">one</a> <a href=\"c.html\">two</a></nav></body></html>\n");
    QCOMPARE(f.page()->slotColor(3), web(0x0B5CAD));
    const QString notice = f.w.statusBar()->currentMessage();
    QVERIFY2(notice.startsWith(QStringLiteral("2 links")) &&
                 notice.contains(QStringLiteral("differ.html:4:18")),
             qPrintable(notice));
    QCOMPARE(f.codeBox(3)->toolTip(), notice);
    // A page whose links agree has nothing to tell.
    f.open(QStringLiteral("same.html"), kStyledPage);
    QVERIFY(f.codeBox(3)->toolTip().isEmpty());
    QVERIFY(!f.w.statusBar()->isVisible());
}

void TestPageWindow::droppedPageOpens()
{
    Fixture f;
    const QString path = f.write(QStringLiteral("dropped.htm"), kStyledPage);
    QVERIFY(f.drop(path));
    QCOMPARE(f.w.windowTitle(), QStringLiteral("dropped.htm[*] \u2013 Tinctor"));
    QCOMPARE(f.page()->slotColor(3), web(0x0B5CAD));
}

void TestPageWindow::saveIsRefusedAndWritesNothing()
{
    Fixture f;
    const QString path = f.open(QStringLiteral("index.html"), kStyledPage);
    const QDateTime modified = QFileInfo(path).lastModified();
    f.type(3, QStringLiteral("123456"));
    QVERIFY(f.w.isWindowModified());
    f.pressSave();
    f.prompts.saveAnswer = f.folder.filePath(QStringLiteral("other.css"));
    f.action("mnuSaveAs")->trigger();
    QCOMPARE(f.prompts.told.size(), 2);
    for (const QString& told : f.prompts.told)
        QVERIFY2(told.contains(QStringLiteral("not supported yet")), qPrintable(told));
    QCOMPARE(bytesOf(path), kStyledPage);
    QCOMPARE(QFileInfo(path).lastModified(), modified);
    QVERIFY(!QFileInfo::exists(f.prompts.saveAnswer));
    QCOMPARE(f.page()->slotColor(3), web(0x123456));
    QVERIFY(f.w.isWindowModified());
}

QTEST_MAIN(TestPageWindow)
#include "tst_page_window.moc"
