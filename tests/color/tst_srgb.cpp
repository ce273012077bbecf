// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
// Where a colour leaves the arithmetic: a 0-to-1 component rounded to a
// byte, as CSS and the desktop's colour picker give one, and the transfer
// function's round trip over every byte.

#include "color/srgb.h"

#include <QTest>

#include <limits>

class TestSrgb : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void byteFromEncoded_data();
    void byteFromEncoded();
    void everyByteSurvivesLinearLight();
};

void TestSrgb::byteFromEncoded_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("byte");
    QTest::newRow("full") << 1.0 << 255;
    QTest::newRow("half rounds up") << 0.5 << 128;
    QTest::newRow("none") << 0.0 << 0;
    QTest::newRow("a fifth") << 0.2 << 51;
    QTest::newRow("just below a half step") << 253.49 / 255 << 253;
    QTest::newRow("a half step rounds up") << 253.5 / 255 << 254;
    QTest::newRow("above one clamps") << 1.25 << 255;
    QTest::newRow("below zero clamps") << -0.1 << 0;
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 0;
}

void TestSrgb::byteFromEncoded()
{
    QFETCH(double, value);
    QFETCH(int, byte);
    QCOMPARE(int(tinctor::byteFromEncoded(value)), byte);
}

void TestSrgb::everyByteSurvivesLinearLight()
{
    for (int value = 0; value < 256; ++value) {
        const auto byte = static_cast<std::uint8_t>(value);
        QCOMPARE(int(tinctor::byteFromLinear(tinctor::linearFromByte(byte))), value);
        QCOMPARE(int(tinctor::byteFromEncoded(value / 255.0)), value);
    }
}

QTEST_APPLESS_MAIN(TestSrgb)
#include "tst_srgb.moc"
