// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
// tinctor-contrast's answers as text: argument lines with what they print
// and the status they end with, bad arguments included, and the JSON form.

#include "cli/contrast_command.h"
#include "identity/identity.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <vector>

using namespace tinctor;

namespace {

CommandOutcome run(const QStringList& arguments)
{
    std::vector<std::string> list;
    for (const QString& argument : arguments)
        list.push_back(argument.toStdString());
    return runContrastCommand(list);
}

QStringList words(const char* line)
{
    return QString::fromUtf8(line).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

const char* const kStartPairs = "text/background 21.00:1 pass\n"
                                "link/background 3.99:1 fail\n"
                                "link/text 5.25:1 pass\n";

} // namespace

class TestContrastCommand : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void argumentLines_data();
    void argumentLines();
    void helpAndVersion();
    void json();
    void jsonOfAPassingSlot();
    void jsonForEveryReader();
};

void TestContrastCommand::argumentLines_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("status");

    const QString start = QString::fromUtf8(kStartPairs);
    QTest::newRow("start colours: the link fails")
        << words("FFFFFF 000000 FF0000") << start << QString() << 1;
    QTest::newRow("any case, with and without #, all pass")
        << words("ffffff #000000 6a6A6a")
        << QStringLiteral(
               "text/background 21.00:1 pass\nlink/background 5.40:1 pass\nlink/text 3.88:1 pass\n")
        << QString() << 0;
    QTest::newRow("suggestion for the link")
        << words("FFFFFF 000000 FF0000 --suggest link")
        << start + QStringLiteral("darker #EE0000 4.53:1\nlighter none: link/background\n") << QString() << 1;
    QTest::newRow("suggestion before the colours, = form")
        << words("--suggest=link FFFFFF 000000 FF0000")
        << start + QStringLiteral("darker #EE0000 4.53:1\nlighter none: link/background\n") << QString() << 1;
    QTest::newRow("a passing slot is left alone")
        << words("FFFFFF 000000 FF0000 --suggest text") << start + QStringLiteral("already passes\n")
        << QString() << 1;
    QTest::newRow("neither side for the background")
        << words("FFFFFF 000000 FF0000 --suggest back")
        << start + QStringLiteral("darker none: text/background\nlighter none: link/background\n")
        << QString() << 1;
    QTest::newRow("AAA, level in lower case")
        << words("FFFFFF 000000 767676 --level aaa")
        << QStringLiteral(
               "text/background 21.00:1 pass\nlink/background 4.54:1 fail\nlink/text 4.62:1 pass\n")
        << QString() << 1;
    QTest::newRow("CSS colours, a blue link gets lighter")
        << (words("white black") << QStringLiteral("rgb(0 0 255)") << QStringLiteral("--suggest=link"))
        << QStringLiteral("text/background 21.00:1 pass\nlink/background 8.59:1 pass\nlink/text 2.44:1 fail\n"
                          "darker none: link/text\nlighter #0038FF 3.00:1\n")
        << QString() << 1;

    QTest::newRow("every reader: links that blend for deuteranopes, a lighter link for all")
        << words("white #200000 #006699 --every-reader --suggest link")
        << QStringLiteral("text/background 19.45:1 pass (deuteranopia)\n"
                          "link/background 5.63:1 pass (protanopia)\n"
                          "link/text 2.89:1 fail (deuteranopia)\n"
                          "darker none: link/text (protanopia)\n"
                          "lighter #06699C 3.03:1 (deuteranopia)\n")
        << QString() << 1;
    QTest::newRow("every reader: the start link fails on white under four visions")
        << words("--every-reader FFFFFF 000000 FF0000")
        << QStringLiteral("text/background 21.00:1 pass\n"
                          "link/background 3.20:1 fail (typical, deuteranopia, tritanopia, achromatopsia)\n"
                          "link/text 3.28:1 pass (protanopia)\n")
        << QString() << 1;
    QTest::newRow("no colours")
        << QStringList() << QString()
        << QStringLiteral("tinctor-contrast: BACK is missing: give three colors, BACK TEXT LINK\n") << 2;
    QTest::newRow("two colours")
        << words("FFFFFF 000000") << QString()
        << QStringLiteral("tinctor-contrast: LINK is missing: give three colors, BACK TEXT LINK\n") << 2;
    QTest::newRow("four colours") << words("FFFFFF 000000 FF0000 00FF00") << QString()
                                  << QStringLiteral("tinctor-contrast: one argument too many: '00FF00'\n")
                                  << 2;
    QTest::newRow("not a colour, named by its place")
        << words("FFFFFF 00000G FF0000") << QString()
        << QStringLiteral(
               "tinctor-contrast: TEXT: not a color: '00000G' is not a color code, name or function\n")
        << 2;
    QTest::newRow("unknown level") << words("FFFFFF 000000 FF0000 --level A") << QString()
                                   << QStringLiteral("tinctor-contrast: --level 'A': expected AA or AAA\n")
                                   << 2;
    QTest::newRow("level without its value")
        << words("FFFFFF 000000 FF0000 --level") << QString()
        << QStringLiteral("tinctor-contrast: --level needs a value: AA or AAA\n") << 2;
    QTest::newRow("unknown slot")
        << words("FFFFFF 000000 FF0000 --suggest=background") << QString()
        << QStringLiteral("tinctor-contrast: --suggest 'background': expected back, text or link\n") << 2;
    QTest::newRow("unknown option") << words("FFFFFF 000000 FF0000 --verbose") << QString()
                                    << QStringLiteral("tinctor-contrast: unknown option '--verbose'\n") << 2;
}

void TestContrastCommand::argumentLines()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, output);
    QFETCH(QString, error);
    QFETCH(int, status);

    const CommandOutcome outcome = run(arguments);
    QCOMPARE(QString::fromStdString(outcome.output), output);
    QCOMPARE(QString::fromStdString(outcome.error), error);
    QCOMPARE(outcome.status, status);
}

void TestContrastCommand::helpAndVersion()
{
    const CommandOutcome help = run(words("FFFFFF --help"));
    QVERIFY(QString::fromStdString(help.output)
                .startsWith(QStringLiteral("Usage: tinctor-contrast BACK TEXT LINK [--level AA|AAA] "
                                           "[--suggest back|text|link] [--json]\n"
                                           "                        [--every-reader]\n")));
    QCOMPARE(help.status, 0);

    const CommandOutcome version = run(words("--version"));
    QCOMPARE(QString::fromStdString(version.output), QStringLiteral("tinctor-contrast ") +
                                                         QLatin1String(identity::kVersion.data()) +
                                                         QLatin1Char('\n'));
    QCOMPARE(version.status, 0);
}

void TestContrastCommand::json()
{
    const CommandOutcome outcome = run(words("ffffff 000000 ff0000 --suggest link --json"));
    QCOMPARE(outcome.status, 1);
    QJsonParseError error;
    const QJsonObject object =
        QJsonDocument::fromJson(QByteArray::fromStdString(outcome.output), &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(object.value(QStringLiteral("level")).toString(), QStringLiteral("AA"));
    const QJsonObject colors = object.value(QStringLiteral("colors")).toObject();
    QCOMPARE(colors.value(QStringLiteral("back")).toString(), QStringLiteral("#FFFFFF"));
    QCOMPARE(colors.value(QStringLiteral("link")).toString(), QStringLiteral("#FF0000"));

    // Exact ratios: the link just short of 4:1, not the 3.99 of the lines.
    const QJsonObject pairs = object.value(QStringLiteral("pairs")).toObject();
    const QJsonObject link = pairs.value(QStringLiteral("link/background")).toObject();
    QVERIFY(qAbs(link.value(QStringLiteral("ratio")).toDouble() - 3.99847677) < 1e-8);
    QCOMPARE(link.value(QStringLiteral("pass")).toBool(), false);
    QCOMPARE(
        pairs.value(QStringLiteral("text/background")).toObject().value(QStringLiteral("ratio")).toDouble(),
        21.0);
    QCOMPARE(pairs.value(QStringLiteral("link/text")).toObject().value(QStringLiteral("pass")).toBool(),
             true);

    const QJsonObject suggest = object.value(QStringLiteral("suggest")).toObject();
    QCOMPARE(suggest.value(QStringLiteral("slot")).toString(), QStringLiteral("link"));
    const QJsonObject darker = suggest.value(QStringLiteral("darker")).toObject();
    QCOMPARE(darker.value(QStringLiteral("code")).toString(), QStringLiteral("#EE0000"));
    QVERIFY(qAbs(darker.value(QStringLiteral("ratio")).toDouble() - 4.5303254) < 1e-6);
    QVERIFY(suggest.value(QStringLiteral("lighter")).isNull());
    QCOMPARE(suggest.value(QStringLiteral("lighter_reason")).toString(), QStringLiteral("link/background"));
    QCOMPARE(suggest.value(QStringLiteral("nearer")).toString(), QStringLiteral("darker"));
}

void TestContrastCommand::jsonOfAPassingSlot()
{
    const CommandOutcome outcome = run(words("--json FFFFFF 000000 767676 --suggest text"));
    QCOMPARE(outcome.status, 0);
    const QJsonObject object = QJsonDocument::fromJson(QByteArray::fromStdString(outcome.output)).object();
    const QJsonObject suggest = object.value(QStringLiteral("suggest")).toObject();
    QCOMPARE(suggest.value(QStringLiteral("already_passes")).toBool(), true);
    QVERIFY(suggest.value(QStringLiteral("darker")).isNull());
    QVERIFY(!object.contains(QStringLiteral("error")));
}

void TestContrastCommand::jsonForEveryReader()
{
    const CommandOutcome outcome = run(words("ffffff 200000 006699 --every-reader --suggest link --json"));
    QCOMPARE(outcome.status, 1);
    const QJsonObject object = QJsonDocument::fromJson(QByteArray::fromStdString(outcome.output)).object();
    QCOMPARE(object.value(QStringLiteral("readers")).toString(), QStringLiteral("every"));
    const QJsonObject linkText =
        object.value(QStringLiteral("pairs")).toObject().value(QStringLiteral("link/text")).toObject();
    QCOMPARE(linkText.value(QStringLiteral("weakest")).toString(), QStringLiteral("deuteranopia"));
    QCOMPARE(linkText.value(QStringLiteral("pass")).toBool(), false);
    const QJsonObject visions = linkText.value(QStringLiteral("visions")).toObject();
    QCOMPARE(visions.keys(), (QStringList{QStringLiteral("achromatopsia"), QStringLiteral("deuteranopia"),
                                          QStringLiteral("protanopia"), QStringLiteral("tritanopia"),
                                          QStringLiteral("typical")}));
    // Typical readers see the links stand out (3.17:1); deuteranopes do not.
    QVERIFY(qAbs(visions.value(QStringLiteral("typical")).toDouble() - 3.1660842) < 1e-6);
    QVERIFY(qAbs(visions.value(QStringLiteral("deuteranopia")).toDouble() - 2.8989793) < 1e-6);
    QCOMPARE(linkText.value(QStringLiteral("ratio")).toDouble(),
             visions.value(QStringLiteral("deuteranopia")).toDouble());

    const QJsonObject lighter =
        object.value(QStringLiteral("suggest")).toObject().value(QStringLiteral("lighter")).toObject();
    QCOMPARE(lighter.value(QStringLiteral("code")).toString(), QStringLiteral("#06699C"));
    QCOMPARE(lighter.value(QStringLiteral("vision")).toString(), QStringLiteral("deuteranopia"));

    // Without the option, no vision is spoken of.
    const CommandOutcome typical = run(words("ffffff 200000 006699 --json"));
    QCOMPARE(typical.status, 0);
    QVERIFY(!QString::fromStdString(typical.output).contains(QStringLiteral("visions")));
}

QTEST_APPLESS_MAIN(TestContrastCommand)
#include "tst_contrast_command.moc"
