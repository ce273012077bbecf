// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
// A colour written in the notation of the value it replaces: examples of
// each notation, and over random colours for every notation, that the
// written text reads back as exactly the colour and keeps its notation's
// shape.

#include "color/color_notation.h"
#include "color/css_color.h"
#include "tests/support/web_code.h"

#include <QRegularExpression>
#include <QTest>

#include <random>

using namespace tinctor;

namespace {

QString written(Color color, const char* old, HexCase sheetCase = HexCase::Lower)
{
    return QString::fromStdString(colorInNotationOf(color, old, sheetCase));
}

// The text with its numbers left out: what the notation keeps of the old
// value whatever the colour.
QString shapeOf(QString text)
{
    return text.replace(QRegularExpression(QStringLiteral("-?[0-9]*\\.?[0-9]+(e-?[0-9]+)?")),
                        QStringLiteral("N"));
}

} // namespace

class TestColorNotation : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void examples_data();
    void examples();
    void readsBackOverRandomColors_data();
    void readsBackOverRandomColors();
};

void TestColorNotation::examples_data()
{
    QTest::addColumn<QByteArray>("old");
    QTest::addColumn<QString>("color");
    QTest::addColumn<int>("sheetCase");
    QTest::addColumn<QString>("expected");

    const int lower = static_cast<int>(HexCase::Lower);
    const int upper = static_cast<int>(HexCase::Upper);
    QTest::newRow("six digits keep lower case") << QByteArray("#ff0000") << "#EE00AA" << upper << "#ee00aa";
    QTest::newRow("six digits keep upper case") << QByteArray("#FF0000") << "#EE00AA" << lower << "#EE00AA";
    QTest::newRow("digits only take the sheet's case")
        << QByteArray("#333333") << "#EE00AA" << upper << "#EE00AA";
    QTest::newRow("three digits stay three") << QByteArray("#f00") << "#EE00AA" << lower << "#e0a";
    QTest::newRow("three digits grow to six") << QByteArray("#f00") << "#EE01AA" << lower << "#ee01aa";
    QTest::newRow("four digits stay four, opaque") << QByteArray("#f008") << "#EE00AA" << lower << "#e0af";
    QTest::newRow("eight digits, opaque") << QByteArray("#ff000080") << "#123456" << lower << "#123456ff";
    QTest::newRow("a name becomes hex in the sheet's case")
        << QByteArray("RebeccaPurple") << "#0B5CAD" << upper << "#0B5CAD";
    QTest::newRow("currentcolor becomes hex")
        << QByteArray("currentColor") << "#0B5CAD" << lower << "#0b5cad";
    QTest::newRow("lab() becomes hex") << QByteArray("lab(50% 40 30)") << "#0B5CAD" << lower << "#0b5cad";
    QTest::newRow("rgb with commas") << QByteArray("rgb(255,0,0)") << "#0B5CAD" << lower << "rgb(11,92,173)";
    QTest::newRow("rgba keeps its alpha, opaque")
        << QByteArray("rgba(255, 0, 0, .5)") << "#0B5CAD" << lower << "rgba(11, 92, 173, 1)";
    QTest::newRow("rgb with spaces and percentages")
        << QByteArray("RGB(100% 0% 0% / 50%)") << "#FF8000" << lower << "RGB(100% 50% 0% / 100%)";
    QTest::newRow("comments stay") << QByteArray("rgb(1 /* red */ 2 3)") << "#0B5CAD" << lower
                                   << "rgb(11 /* red */ 92 173)";
    QTest::newRow("hsl with commas") << QByteArray("hsl(0, 100%, 50%)") << "#FF8000" << lower
                                     << "hsl(30, 100%, 50%)";
    QTest::newRow("hsl keeps a turn")
        << QByteArray("hsl(0.5turn 50% 50%)") << "#FF0000" << lower << "hsl(0turn 100% 50%)";
    QTest::newRow("hwb") << QByteArray("hwb(120 0% 0%)") << "#808080" << lower << "hwb(0 50% 50%)";
    QTest::newRow("oklch of a grey has no hue")
        << QByteArray("oklch(0.5 0.1 30)") << "#777777" << lower << "oklch(0.57 0 0)";
    QTest::newRow("none becomes a number")
        << QByteArray("oklch(0.5 0.1 none)") << "#FFFFFF" << lower << "oklch(1 0 0)";
}

void TestColorNotation::examples()
{
    QFETCH(QByteArray, old);
    QFETCH(QString, color);
    QFETCH(int, sheetCase);
    QFETCH(QString, expected);
    const Color wanted = *parseCssColor(color.toStdString()).color;
    const QString text = written(wanted, old.constData(), static_cast<HexCase>(sheetCase));
    QCOMPARE(text, expected);
    const QString plain = QString(text).remove(QRegularExpression(QStringLiteral("/\\*.*\\*/")));
    QCOMPARE(webCode(parseCssColor(plain.toStdString()).color.value_or(Color{1, 2, 3})), webCode(wanted));
}

void TestColorNotation::readsBackOverRandomColors_data()
{
    QTest::addColumn<QByteArray>("old");
    for (const char* old :
         {"#abc", "#ABCD", "#a1b2c3", "#A1B2C380", "rgb(1, 2, 3)", "rgba(1,2,3,0.5)", "rgb(1% 2% 3%)",
          "rgb(1 2 3 / 40%)", "hsl(10, 20%, 30%)", "hsla(10deg 20% 30% / 1)", "hsl(0.1turn 20 30)",
          "hsl(1rad 20% 30%)", "hsl(100grad 20% 30%)", "hwb(10 20% 30%)", "oklab(0.5 0.1 -0.1)",
          "oklab(50% 25% -25%)", "oklch(0.5 0.1 30)", "oklch(50% 25% 30deg)", "tomato"})
        QTest::newRow(old) << QByteArray(old);
}

void TestColorNotation::readsBackOverRandomColors()
{
    QFETCH(QByteArray, old);
    std::mt19937 random(20);
    std::uniform_int_distribution<int> channel(0, 255);
    const QString oldShape = shapeOf(QString::fromLatin1(old));
    for (int round = 0; round < 1000; ++round) {
        const Color color{static_cast<std::uint8_t>(channel(random)),
                          static_cast<std::uint8_t>(channel(random)),
                          static_cast<std::uint8_t>(channel(random))};
        const QString text = written(color, old.constData());
        const CssColorParse parse = parseCssColor(text.toStdString());
        QVERIFY2(parse.color == color, qPrintable(webCode(color) + u" written as " + text));
        if (old.startsWith('#'))
            QVERIFY2(text.size() == old.size() || (old.size() <= 5 && text.size() == 2 * old.size() - 1),
                     qPrintable(text));
        else if (old.contains('('))
            QCOMPARE(shapeOf(text), oldShape);
        else
            QCOMPARE(text.size(), 7);
    }
}

QTEST_GUILESS_MAIN(TestColorNotation)
#include "tst_color_notation.moc"
