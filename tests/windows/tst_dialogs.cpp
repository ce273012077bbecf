// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
// The About and Help windows: what they show, how they close, and where
// their links go.

#include "dialogs/about_window.h"
#include "dialogs/help_window.h"
#include "platform/html_view.h"
#include "recorded_links.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString labelText(const QWidget& window, const char* name)
{
    auto* label = window.findChild<QLabel*>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("<no %1>").arg(QLatin1String(name));
}

void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

} // namespace

class TestDialogs : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aboutShowsTitleAndVersion();
    void aboutLines_data();
    void aboutLines();
    void closesByKey_data();
    void closesByKey();
    void aboutLinksOpenMailAndHomePage_data();
    void aboutLinksOpenMailAndHomePage();
    void helpShowsPageBesideProgram();
    void viewExplainsPageItCannotShow_data();
    void viewExplainsPageItCannotShow();
    void viewShowsOddPagesAsText_data();
    void viewShowsOddPagesAsText();
    void viewSendsWebLinksToOpener();
};

void TestDialogs::aboutShowsTitleAndVersion()
{
    const QIcon icon(QStringLiteral(":/tinctor/tinctor.png"));
    QVERIFY(!icon.isNull());
    frmAbout about(icon);
    QCOMPARE(about.windowTitle(), QStringLiteral("About Tinctor"));
    QCOMPARE(labelText(about, "lblTitle"), QStringLiteral("Tinctor"));
    QCOMPARE(labelText(about, "lblVersion"), QStringLiteral("Version 1.0.0"));
    QVERIFY(labelText(about, "lblDescription").contains(QStringLiteral("бесплатно")));
    QCOMPARE(labelText(about, "Label1(0)"), QStringLiteral("Malvoy: author@malvoy.example"));
    QVERIFY(!about.findChild<QLabel*>(QStringLiteral("picIcon"))->pixmap().isNull());
    QVERIFY(!about.windowIcon().isNull());
}

void TestDialogs::aboutLines_data()
{
    QTest::addColumn<QByteArray>("label");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("toolTip");
    QTest::newRow("production") << QByteArray("Label3") << QStringLiteral("Production: Ziruri Zezaz")
                                << QString();
    QTest::newRow("mail") << QByteArray("Label1(0)") << QStringLiteral("Malvoy: author@malvoy.example")
                          << QStringLiteral("Создать сообщение");
    QTest::newRow("home page") << QByteArray("Label1(1)") << QStringLiteral("https://www.malvoy.example")
                               << QStringLiteral("Посетить страничку автора и заработать денег");
}

void TestDialogs::aboutLines()
{
    QFETCH(QByteArray, label);
    QFETCH(QString, caption);
    QFETCH(QString, toolTip);
    frmAbout about{QIcon()};
    const auto* line = about.findChild<QLabel*>(QLatin1String(label));
    QVERIFY(line);
    QCOMPARE(line->text(), caption);
    QCOMPARE(line->toolTip(), toolTip);
    QCOMPARE(line->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
}

void TestDialogs::closesByKey_data()
{
    QTest::addColumn<bool>("help"); // else About
    QTest::addColumn<int>("key");
    QTest::newRow("About: enter presses OK") << false << int(Qt::Key_Return);
    QTest::newRow("About: escape cancels") << false << int(Qt::Key_Escape);
    QTest::newRow("Help: escape closes") << true << int(Qt::Key_Escape);
}

// The key goes where the user's would: to the control with the focus (in
// Help, the page).
void TestDialogs::closesByKey()
{
    QFETCH(bool, help);
    QFETCH(int, key);
    QPointer<QWidget> window;
    if (help)
        window = new Help(QIcon());
    else
        window = new frmAbout(QIcon());
    window->show();
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
    QWidget* focus = window->focusWidget() ? window->focusWidget() : window.data();
    QTest::keyClick(focus, Qt::Key(key));
    QTRY_VERIFY(!window); // deleted on close
}

void TestDialogs::aboutLinksOpenMailAndHomePage_data()
{
    QTest::addColumn<QByteArray>("label");
    QTest::addColumn<QString>("address");
    QTest::newRow("mail with subject")
        << QByteArray("Label1(0)") << QStringLiteral("mailto:author@malvoy.example?subject=Tinctor");
    QTest::newRow("home page without slash")
        << QByteArray("Label1(1)") << QStringLiteral("https://www.malvoy.example");
}

void TestDialogs::aboutLinksOpenMailAndHomePage()
{
    QFETCH(QByteArray, label);
    QFETCH(QString, address);
    const RecordedLinks links;
    frmAbout about{QIcon()};
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    auto* line = about.findChild<QLabel*>(QLatin1String(label));
    QVERIFY(!line->toolTip().isEmpty());
    QTest::mouseClick(line, Qt::LeftButton);
    QCOMPARE(links.opened, QStringList{address});
}

void TestDialogs::helpShowsPageBesideProgram()
{
    // The build puts a copy of the real help page beside this test.
    Help help{QIcon()};
    QCOMPARE(help.windowTitle(), QStringLiteral("Help?"));
    auto* view = help.findChild<platform::HtmlView*>(QStringLiteral("Web"));
    QCOMPARE(view->size(), help.size());
    QCOMPARE(view->documentTitle(), QStringLiteral("Tinctor Help"));
    QVERIFY(view->toPlainText().contains(QStringLiteral("Esc closes this window")));
}

void TestDialogs::viewExplainsPageItCannotShow_data()
{
    QTest::addColumn<QByteArray>("content"); // empty: no file at all
    QTest::addColumn<QString>("message");
    QTest::newRow("missing") << QByteArray() << QStringLiteral("could not be found");
    QTest::newRow("too large") << QByteArray(5 * 1024 * 1024, 'x') << QStringLiteral("too large");
}

void TestDialogs::viewExplainsPageItCannotShow()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Help.html"));
    if (!content.isEmpty())
        writeFile(path, content);

    platform::HtmlView view;
    view.Navigate(path);
    QVERIFY2(view.toPlainText().contains(message), qPrintable(view.toPlainText()));
    QVERIFY(view.toPlainText().contains(path));
}

void TestDialogs::viewShowsOddPagesAsText_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("shown"); // the whole text the view shows
    QTest::newRow("empty file") << QByteArray("") << QString();
    QTest::newRow("latin-1, not utf-8") << QByteArray("<p>caf\xe9</p>") << QStringLiteral("caf\uFFFD");
    // Shown as the characters they decode to, none dropped or hidden.
    QTest::newRow("binary") << QByteArray("\x00\x01\xff\xfe<p>\x00zz", 11)
                            << QStringView(u"\u0000\u0001\uFFFD\uFFFD\n\u0000zz\u0000", 9).toString();
    QTest::newRow("unclosed tags") << QByteArray("<table><tr><td><b>help") << QStringLiteral("\nhelp\n");
}

void TestDialogs::viewShowsOddPagesAsText()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, shown);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Help.html"));
    writeFile(path, content);

    platform::HtmlView view;
    view.Navigate(path);
    QCOMPARE(view.source().toLocalFile(), path);
    QCOMPARE(view.toPlainText(), shown);
}

void TestDialogs::viewSendsWebLinksToOpener()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("page.html"));
    writeFile(path, "<p><a href=\"https://www.example.org/a b\">out</a> <a href=\"#end\">down</a></p>"
                    "<p><a name=\"end\">end</a></p>");
    const RecordedLinks links;
    platform::HtmlView view;
    view.Navigate(path);
    Q_EMIT view.anchorClicked(QUrl(QStringLiteral("https://www.example.org/a%20b")));
    Q_EMIT view.anchorClicked(QUrl(QStringLiteral("#end")));
    QCOMPARE(links.opened, QStringList{QStringLiteral("https://www.example.org/a%20b")});
    QCOMPARE(view.source().toLocalFile(), path);
}

QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
