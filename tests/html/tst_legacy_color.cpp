// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
// The colour of an old presentational attribute, read as browsers read it.

#include "html/legacy_color.h"

#include <QTest>

using namespace tinctor;

class TestLegacyColor : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void colour_data();
    void colour();
};

void TestLegacyColor::colour_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("expected"); // "#rrggbb", or empty where it is no colour
    QTest::newRow("empty") << QByteArray("") << QString();
    QTest::newRow("transparent") << QByteArray("transparent") << QString();
    QTest::newRow("transparent in capitals and spaced") << QByteArray(" TRANSPARENT ") << QString();
    QTest::newRow("white space alone") << QByteArray("   ") << "#000000";
    QTest::newRow("named") << QByteArray("red") << "#ff0000";
    QTest::newRow("named in any case, spaced") << QByteArray("\tLightGoldenRodYellow\n") << "#fafad2";
    QTest::newRow("newest named") << QByteArray("rebeccapurple") << "#663399";
    QTest::newRow("three digits") << QByteArray("#fc0") << "#ffcc00";
    QTest::newRow("six digits") << QByteArray("#FF8800") << "#ff8800";
    QTest::newRow("six digits without the hash") << QByteArray("ff8800") << "#ff8800";
    QTest::newRow("three digits without the hash") << QByteArray("abc") << "#0a0b0c";
    QTest::newRow("chucknorris") << QByteArray("chucknorris") << "#c00000";
    QTest::newRow("ninjaturtle") << QByteArray("ninjaturtle") << "#00a000";
    QTest::newRow("crap") << QByteArray("crap") << "#c0a000";
    QTest::newRow("sick") << QByteArray("sick") << "#00c000";
    QTest::newRow("one digit") << QByteArray("#f") << "#0f0000";
    QTest::newRow("four digits") << QByteArray("#abcd") << "#abcd00";
    QTest::newRow("seven digits") << QByteArray("#1234567") << "#124570";
    QTest::newRow("long: the last eight digits of each part")
        << QByteArray("#123456789abcdef0123456789") << "#23bc45";
    QTest::newRow("leading zeros in every part dropped") << QByteArray("#000a000b000c") << "#0a0b0c";
    QTest::newRow("rgb() is not read as CSS") << QByteArray("rgb(255,0,0)") << "#002500";
    QTest::newRow("an astral character counts as two zeros") << QByteArray("#\xF0\x9F\x98\x80"
                                                                           "ffff")
                                                             << "#00ffff";
    QTest::newRow("a two-byte character counts as one zero") << QByteArray("\xC3\xA9"
                                                                           "ff")
                                                             << "#000f0f";
    QTest::newRow("cut to 128 characters first")
        << QByteArray(QByteArray("#") + QByteArray(126, '0') + "1fff") << "#000010";
}

void TestLegacyColor::colour()
{
    QFETCH(QByteArray, value);
    QFETCH(QString, expected);
    const std::optional<Color> colour = parseLegacyColor({value.constData(), std::size_t(value.size())});
    if (expected.isEmpty()) {
        QVERIFY(!colour);
        return;
    }
    QVERIFY(colour);
    QCOMPARE(QString::asprintf("#%02x%02x%02x", colour->r, colour->g, colour->b), expected);
}

QTEST_APPLESS_MAIN(TestLegacyColor)
#include "tst_legacy_color.moc"
