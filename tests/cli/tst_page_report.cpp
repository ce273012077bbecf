// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
// tinctor-contrast over a site: a fault repeated on many pages is one
// finding at its declarations, and the JSON lists every checked element
// with exactly its fields.

#include "cli/contrast_command.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace tinctor;

// Each test slot runs the real command on files in m_dir; init rewrites the same site before every
// slot, so any file a slot adds stays for the slots after it.
class TestPageReport : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void oneFindingPerCause();
    void elementsInJson();
    void unreadablePathsAndWarnings();

private:
    void write(const QString& name, const QByteArray& bytes);
    CommandOutcome run(QStringList arguments);

    // Created once with the test object and removed with it; it is not replaced between slots.
    QTemporaryDir m_dir;
};

void TestPageReport::write(const QString& name, const QByteArray& bytes)
{
    // For "site/css/site.css" this makes "site/css" under the folder; for "binary.html" the path
    // is "." and nothing new is made.
    QDir(m_dir.path()).mkpath(QFileInfo(name).path());
    QFile file(m_dir.filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

CommandOutcome TestPageReport::run(QStringList arguments)
{
    // The command takes paths relative to the current folder, and the expected output names them
    // as given, such as site/guide/intro.html; the process-wide current folder stays here
    // afterwards.
    QDir::setCurrent(m_dir.path());
    std::vector<std::string> strings;
    for (const QString& argument : arguments)
        strings.push_back(argument.toStdString());
    return runContrastCommand(strings);
}

void TestPageReport::init()
{
    write(QStringLiteral("site/css/site.css"), "body { color: #222 }\n.note { color: #aaa }\n");
    // Both pages link the sheet by the root-relative /css/site.css, one of them from the guide
    // subfolder, and each holds two .note paragraphs and one plain one: six checked elements, four
    // of them faint.
    for (const char* page : {"index", "guide/intro"})
        write(QStringLiteral("site/%1.html").arg(QLatin1String(page)),
              "<!DOCTYPE html><link rel=stylesheet href=/css/site.css>\n<main><p class=note>faint</p>"
              "<p class=note>faint too</p><p>fine</p></main>\n");
}

void TestPageReport::oneFindingPerCause()
{
    // Given the site folder, both pages are checked, and status 1 follows from the failing
    // elements.
    const CommandOutcome outcome = run({QStringLiteral("site")});
    QCOMPARE(outcome.status, 1);
    const QStringList lines =
        QString::fromStdString(outcome.output).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 4); // the finding, two pages, the total
    QVERIFY2(lines[0].startsWith(
                 QStringLiteral("site/css/site.css:2:16: error: text on the background 2.32:1, "
                                "needs 4.50:1 (AA, light page): color: #aaa at site/css/site.css:2:16 "
                                "on the browser's own background; 4 elements on 2 pages: "
                                "site/guide/intro.html:2:7 main > p.note,")),
             qPrintable(lines[0]));
    // The page summary counts its three paragraphs and the two .note ones that fail.
    QCOMPARE(lines[1],
             QStringLiteral("site/guide/intro.html: light page back #FFFFFF, text #222222, link #0000EE; "
                            "3 checked, 2 fail or are unresolved: fails"));
}

void TestPageReport::elementsInJson()
{
    const CommandOutcome outcome =
        run({QStringLiteral("--format"), QStringLiteral("json"), QStringLiteral("site/index.html")});
    const QJsonObject report = QJsonDocument::fromJson(QByteArray::fromStdString(outcome.output)).object();
    const QJsonArray elements =
        report[QStringLiteral("files")][0][QStringLiteral("pages")][0][QStringLiteral("elements")].toArray();
    QCOMPARE(elements.size(), 3);
    const QJsonObject first = elements[0].toObject();
    // QJsonObject::keys returns its keys sorted, so this list is alphabetical and the comparison
    // pins the exact set of fields, none added and none missing.
    const QStringList keys = {
        QStringLiteral("background"),  QStringLiteral("color"),     QStringLiteral("column"),
        QStringLiteral("cue"),         QStringLiteral("large"),     QStringLiteral("line"),
        QStringLiteral("link"),        QStringLiteral("passes"),    QStringLiteral("path"),
        QStringLiteral("surrounding"), QStringLiteral("unresolved")};
    QCOMPARE(first.keys(), keys);
    // Every step of the path names its place among its siblings; body is html's second child.
    QCOMPARE(first[QStringLiteral("path")].toString(),
             QStringLiteral("html > body:nth-child(2) > main:nth-child(1) > p:nth-child(1)"));
    QCOMPARE(first[QStringLiteral("line")].toInt(), 2);
    QCOMPARE(first[QStringLiteral("column")].toInt(), 7);
    QCOMPARE(first[QStringLiteral("color")].toString(), QStringLiteral("#AAAAAA"));
    QCOMPARE(first[QStringLiteral("background")].toString(), QStringLiteral("#FFFFFF"));
    QVERIFY(first[QStringLiteral("unresolved")].isNull());
    QCOMPARE(first[QStringLiteral("passes")].toBool(), false);
    // The third element is the plain paragraph, drawn in body's #222, which passes.
    QCOMPARE(elements[2].toObject()[QStringLiteral("passes")].toBool(), true);
}

// A path that cannot be read ends with status 2 and the others are still
// checked; a missing sheet only warns.
void TestPageReport::unreadablePathsAndWarnings()
{
    write(QStringLiteral("empty/notes.txt"), "no pages here");
    // The length 6 keeps the three NUL bytes, which a bare C string would cut off after "<p>".
    write(QStringLiteral("binary.html"), QByteArray("<p>\0\0\0", 6));
    // gone.css is never written, and missing.html at the next step is never created either.
    write(QStringLiteral("lost.html"), "<!DOCTYPE html><link rel=stylesheet href=gone.css><p>dark enough");
    const CommandOutcome outcome = run({QStringLiteral("empty"), QStringLiteral("binary.html"),
                                        QStringLiteral("missing.html"), QStringLiteral("lost.html")});
    // Three of the four paths cannot be checked, yet lost.html is still checked and reported.
    QCOMPARE(outcome.status, 2);
    const QString out = QString::fromStdString(outcome.output);
    QVERIFY(out.contains(QStringLiteral("empty: not checked")));
    QVERIFY(out.contains(QStringLiteral("binary.html: not checked")));
    QVERIFY(out.contains(QStringLiteral("missing.html: not checked")));
    QVERIFY(out.contains(QStringLiteral("the linked sheet gone.css is missing")));
    QVERIFY(out.contains(QStringLiteral("lost.html: light page")));
    // On its own the page with the missing sheet ends with status 0: the missing sheet only warns,
    // and its text passes.
    const CommandOutcome lost = run({QStringLiteral("lost.html")});
    QCOMPARE(lost.status, 0);
}

QTEST_APPLESS_MAIN(TestPageReport)
#include "tst_page_report.moc"
