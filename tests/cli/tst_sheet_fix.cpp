// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
// tinctor-contrast --fix on files in a temporary folder: what it writes
// into them and prints, the joint step of text and link, a link told apart
// by an underline, a refusal that leaves the file as it was, and a file
// reached through a symbolic link keeping its permission bits.

#include "cli/contrast_command.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace tinctor;

namespace {

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as "(missing)", which no expected sheet equals, so the
    // comparison fails instead of matching empty bytes.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

CommandOutcome fix(const QString& file)
{
    // The path is relative to the folder that init made current.
    return runContrastCommand({"--fix", file.toStdString()});
}

} // namespace

class TestSheetFix : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void fixesInPlace_data();
    void fixesInPlace();
    void refusedLeavesTheFileAsItWas();
    void keepsPermissionsThroughASymbolicLink();
    void argumentsItCannotTake_data();
    void argumentsItCannotTake();

private:
    // Held by pointer so init can make a fresh empty folder for every slot; assigning the new one
    // removes the previous folder with its files.
    std::unique_ptr<QTemporaryDir> m_folder;
};

void TestSheetFix::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    // Relative names such as site.css then land in the fresh folder.
    QVERIFY(QDir::setCurrent(m_folder->path()));
}

void TestSheetFix::fixesInPlace_data()
{
    QTest::addColumn<QByteArray>("sheet");
    QTest::addColumn<QByteArray>("fixed");
    // The expected opening of the printed output, one line per changed declaration.
    QTest::addColumn<QString>("lines");

    // "a { color: " is 11 characters, so the value sits at 2:12; #FF0000 on white is darkened to
    // #EE0000, which reaches 4.53:1.
    QTest::newRow("a red link") << QByteArray("body { background: #fff; color: #222 }\na { color: #f00 }\n")
                                << QByteArray("body { background: #fff; color: #222 }\na { color: #e00 }\n")
                                << "site.css:2:12: fixed: #FF0000 -> #EE0000 (4.53:1)\n";
    // With text-decoration: none the link differs from the text by colour alone; the expected
    // result moves both declarations, the text down to #2D2D2D at 13.77:1 and the link up to
    // #2E77CA at 4.55:1.
    QTest::newRow("grey text leaves the link alone no answer")
        << QByteArray("body { color: #555 }\na { color: #0b5cad; text-decoration: none }\n")
        << QByteArray("body { color: #2d2d2d }\na { color: #2e77ca; text-decoration: none }\n")
        << "site.css:1:15: fixed: #555555 -> #2D2D2D (13.77:1)\n"
           "site.css:2:12: fixed: #0B5CAD -> #2E77CA (4.55:1)\n";
    // The link keeps its default underline, so the text stays #555 and only the link moves; the
    // value is written back in rgb() notation, and 4.50:1 meets the 4.5:1 needed.
    QTest::newRow("an underlined link need not stand out from the text")
        << QByteArray("body { color: #555 }\na { color: rgb(120, 150, 255) }\n")
        << QByteArray("body { color: #555 }\na { color: rgb(85, 112, 213) }\n")
        << "site.css:2:12: fixed: #7896FF -> #5570D5 (4.50:1)\n";
    // Only the dark page's text fails: hsl lightness 35% (#595959) becomes 49% (#7D7D7D), still
    // written in hsl(); the light page's #111 and the dark link #9cf stay as written, and 3:38 is
    // the column after "  body { background: #121212; color: ".
    QTest::newRow("the dark page's text, in its notation")
        << QByteArray(
               "body { color: #111 }\n@media (prefers-color-scheme: dark) {\n  body { background: #121212; "
               "color: hsl(0 0% 35%) }\n  a { color: #9cf }\n}\n")
        << QByteArray(
               "body { color: #111 }\n@media (prefers-color-scheme: dark) {\n  body { background: #121212; "
               "color: hsl(0 0% 49%) }\n  a { color: #9cf }\n}\n")
        << "site.css:3:38: fixed: #595959 -> #7D7D7D (4.55:1)\n";
}

void TestSheetFix::fixesInPlace()
{
    QFETCH(QByteArray, sheet);
    QFETCH(QByteArray, fixed);
    QFETCH(QString, lines);
    writeFile(QStringLiteral("site.css"), sheet);
    const CommandOutcome outcome = fix(QStringLiteral("site.css"));
    QCOMPARE(readFile(QStringLiteral("site.css")), fixed);
    QVERIFY2(QString::fromStdString(outcome.output).startsWith(lines), outcome.output.c_str());
    // Some line of the report ends in ": passes" once the fix is applied.
    QVERIFY2(QString::fromStdString(outcome.output).contains(u": passes\n"), outcome.output.c_str());
    QCOMPARE(outcome.status, kAllPass);
    // Hidden files are listed too, so no backup or temporary file may remain beside the sheet.
    QCOMPARE(QDir().entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("site.css")});

    // Fixed once, nothing is left to fix.
    QCOMPARE(QString::fromStdString(fix(QStringLiteral("site.css")).output).contains(u"fixed:"), false);
    QCOMPARE(readFile(QStringLiteral("site.css")), fixed);
}

void TestSheetFix::refusedLeavesTheFileAsItWas()
{
    // The text and the link without underline both take their colour from the one custom property,
    // so changing #f00 would move both; the command refuses, names the shared value at 1:16, and
    // ends with kSomeFail.
    const QByteArray sheet(":root { --ink: #f00 }\nbody { color: var(--ink) }\na { color: var(--ink); "
                           "text-decoration: none }\n");
    writeFile(QStringLiteral("site.css"), sheet);
    const QDateTime modified = QFileInfo(QStringLiteral("site.css")).lastModified();
    QTest::qWait(20); // a new write would show in the modification time
    const CommandOutcome outcome = fix(QStringLiteral("site.css"));
    QVERIFY2(QString::fromStdString(outcome.output)
                 .startsWith(u"site.css: not fixed: '#f00' at 1:16 gives the light page's text and the light "
                             u"page's link their colour"),
             outcome.output.c_str());
    QCOMPARE(outcome.status, kSomeFail);
    QCOMPARE(readFile(QStringLiteral("site.css")), sheet);
    // An unchanged time shows the file was not rewritten at all, not merely rewritten with the
    // same bytes.
    QCOMPARE(QFileInfo(QStringLiteral("site.css")).lastModified(), modified);
}

void TestSheetFix::keepsPermissionsThroughASymbolicLink()
{
    QVERIFY(QDir().mkdir(QStringLiteral("styles")));
    writeFile(QStringLiteral("styles/site.css"), "a { color: #f00 }\n");
    // Owner read and write, group read, nothing for others.
    QVERIFY(QFile::setPermissions(QStringLiteral("styles/site.css"),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    // link.css points at styles/site.css, and --fix is given the link's name.
    QVERIFY(QFile::link(QStringLiteral("styles/site.css"), QStringLiteral("link.css")));
    QCOMPARE(fix(QStringLiteral("link.css")).status, kAllPass);
    // Still a link after the fix, so the new bytes went to the target instead of a plain file
    // taking the link's place.
    QVERIFY(QFileInfo(QStringLiteral("link.css")).isSymLink());
    QCOMPARE(readFile(QStringLiteral("styles/site.css")), QByteArray("a { color: #e00 }\n"));
    // ReadUser and WriteUser show as well because Qt reports them for the current user, who owns
    // the file.
    QCOMPARE(QFile::permissions(QStringLiteral("styles/site.css")),
             QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser | QFile::ReadGroup);
}

void TestSheetFix::argumentsItCannotTake_data()
{
    QTest::addColumn<QByteArrayList>("arguments");
    QTest::addColumn<QString>("error");
    // "-" names standard input, which --fix refuses.
    QTest::newRow("standard input")
        << QByteArrayList{"--fix", "-"}
        << "tinctor-contrast: --fix writes into the files: standard input cannot be "
           "fixed\n";
    QTest::newRow("another format") << QByteArrayList{"--fix", "--format", "json", "site.css"}
                                    << "tinctor-contrast: --fix reports in the text format only\n";
}

void TestSheetFix::argumentsItCannotTake()
{
    QFETCH(QByteArrayList, arguments);
    QFETCH(QString, error);
    std::vector<std::string> list;
    for (const QByteArray& argument : arguments)
        list.push_back(argument.toStdString());
    const CommandOutcome outcome = runContrastCommand(list);
    // The message comes on standard error with the program's name in front and a newline after.
    QCOMPARE(QString::fromStdString(outcome.error), error);
    QCOMPARE(outcome.status, kBadArguments);
}

QTEST_GUILESS_MAIN(TestSheetFix)
#include "tst_sheet_fix.moc"
