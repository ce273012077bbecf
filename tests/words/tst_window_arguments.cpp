// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
// The window program's command line: the reader's options spelt as
// tinctor-contrast spells them, and at most one file, a style sheet or a web page.

#include "words/window_arguments.h"

#include <QTest>

using words::WindowArguments;

class TestWindowArguments : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void read_data();
    void read();
};

void TestWindowArguments::read_data()
{
    QTest::addColumn<QStringList>("arguments");
    // "scope | dark-when | file", or "error: " and the start of the message.
    QTest::addColumn<QString>("expected");
    QTest::newRow("nothing") << QStringList{} << QStringLiteral(" |  | ");
    QTest::newRow("a sheet") << QStringList{QStringLiteral("site.css")} << QStringLiteral(" |  | site.css");
    QTest::newRow("a page") << QStringList{QStringLiteral("index.html")}
                            << QStringLiteral(" |  | index.html");
    QTest::newRow("options both ways")
        << QStringList{QStringLiteral("--scope"), QStringLiteral(".doc"), QStringLiteral("--dark-when=.dark"),
                       QStringLiteral("a.css")}
        << QStringLiteral(".doc | .dark | a.css");
    QTest::newRow("option with no value")
        << QStringList{QStringLiteral("--scope")} << QStringLiteral("error: --scope needs a selector");
    QTest::newRow("unknown option") << QStringList{QStringLiteral("--level"), QStringLiteral("AA")}
                                    << QStringLiteral("error: unknown option --level");
    QTest::newRow("two sheets") << QStringList{QStringLiteral("a.css"), QStringLiteral("b.css")}
                                << QStringLiteral("error: one file at a time");
}

void TestWindowArguments::read()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, expected);
    std::vector<std::string> given;
    for (const QString& argument : arguments)
        given.push_back(argument.toStdString());
    const auto read = words::readWindowArguments(given);
    QString seen;
    if (const auto* problem = std::get_if<std::string>(&read)) {
        seen = QStringLiteral("error: ") + QString::fromStdString(*problem);
    } else {
        const WindowArguments& start = std::get<WindowArguments>(read);
        seen = QString::fromStdString(start.options.scope + " | " + start.options.darkWhen + " | " +
                                      start.file.value_or(""));
    }
    QVERIFY2(seen.startsWith(expected), qPrintable(seen));
}

QTEST_APPLESS_MAIN(TestWindowArguments)
#include "tst_window_arguments.moc"
