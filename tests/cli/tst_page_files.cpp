// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
// The pages found under a folder in a temporary tree: nested pages, a file
// that is no page, an upper-case extension, a link back up the tree, a link
// to a sibling folder, a link out of the tree, and folders that cannot be
// read.

#include "cli/page_files.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using namespace tinctor;

class TestPageFiles : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void walk_data();
    void walk();
    void unreadableFolder();
    void missingFolder();

private:
    QTemporaryDir m_dir;
};

namespace {

void makeFile(const QString& path)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

QStringList listed(const std::vector<std::string>& names, const QString& top)
{
    QStringList list;
    for (const std::string& name : names)
        list << QString::fromStdString(name).replace(top, QStringLiteral("TOP"));
    return list;
}

} // namespace

// TOP/site/                 TOP/outside/theme.html
//   index.html  about.HTM   notes.txt
//   guide/intro.html  guide/deep/page.htm  guide/loop -> ..
//   aliased -> guide        outside -> ../outside
void TestPageFiles::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const QString top = m_dir.path();
    for (const char* file : {"site/index.html", "site/about.HTM", "site/notes.txt", "site/guide/intro.html",
                             "site/guide/deep/page.htm", "outside/theme.html"})
        makeFile(top + u'/' + QLatin1StringView(file));
    QVERIFY(QFile::link(QStringLiteral(".."), top + QStringLiteral("/site/guide/loop")));
    QVERIFY(QFile::link(QStringLiteral("guide"), top + QStringLiteral("/site/aliased")));
    QVERIFY(QFile::link(QStringLiteral("../outside"), top + QStringLiteral("/site/outside")));
}

void TestPageFiles::walk_data()
{
    QTest::addColumn<QString>("folder");
    QTest::newRow("folder as given") << QStringLiteral("site");
    QTest::newRow("trailing slashes not doubled") << QStringLiteral("site//");
}

void TestPageFiles::walk()
{
    QFETCH(QString, folder);
    const QString top = m_dir.path();
    const PageWalk walk = pagesUnder(QString(top + u'/' + folder).toStdString());
    // The sibling link's pages are named where they are, once; the link out
    // of the tree is followed.
    QCOMPARE(
        listed(walk.pages, top),
        QStringList({QStringLiteral("TOP/site/about.HTM"), QStringLiteral("TOP/site/guide/deep/page.htm"),
                     QStringLiteral("TOP/site/guide/intro.html"), QStringLiteral("TOP/site/index.html"),
                     QStringLiteral("TOP/site/outside/theme.html")}));
    QCOMPARE(
        listed(walk.warnings, top),
        QStringList({QStringLiteral("TOP/site/aliased: the same folder as TOP/site/guide, read there"),
                     QStringLiteral("TOP/site/guide/loop: a loop of symbolic links, not followed again")}));
}

void TestPageFiles::unreadableFolder()
{
    QTemporaryDir dir;
    makeFile(dir.filePath(QStringLiteral("locked/secret.html")));
    makeFile(dir.filePath(QStringLiteral("open/page.html")));
    QVERIFY(QFile::setPermissions(dir.filePath(QStringLiteral("locked")), QFileDevice::Permissions()));
    const auto unlock = qScopeGuard([&] {
        QFile::setPermissions(dir.filePath(QStringLiteral("locked")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    });
    if (QDir(dir.filePath(QStringLiteral("locked"))).isReadable())
        QSKIP("running with the rights to read any folder");
    const PageWalk walk = pagesUnder(dir.path().toStdString());
    QCOMPARE(listed(walk.pages, dir.path()), QStringList({QStringLiteral("TOP/open/page.html")}));
    QCOMPARE(listed(walk.warnings, dir.path()),
             QStringList({QStringLiteral("TOP/locked: cannot be read (Permission denied)")}));
}

void TestPageFiles::missingFolder()
{
    const PageWalk walk = pagesUnder(m_dir.filePath(QStringLiteral("nowhere")).toStdString());
    QVERIFY(walk.pages.empty());
    QCOMPARE(listed(walk.warnings, m_dir.path()),
             QStringList({QStringLiteral("TOP/nowhere: cannot be read (No such file or directory)")}));
}

QTEST_APPLESS_MAIN(TestPageFiles)
#include "tst_page_files.moc"
