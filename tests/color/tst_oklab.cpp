// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
// OKLab and OKLCH against published values, round trips through them, and
// the edge of the sRGB gamut.

#include "color/oklab.h"
#include "tests/support/web_code.h"

#include <QTest>

#include <cmath>

using namespace tinctor;

class TestOkLab : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void referenceColors_data();
    void referenceColors();
    void everyStrideColorSurvivesTheRoundTrip();
    void polarFormRoundTrip_data();
    void polarFormRoundTrip();
    void primariesLieOnTheGamutEdge_data();
    void primariesLieOnTheGamutEdge();
    void everyChromaUnderTheEdgeIsInside_data();
    void everyChromaUnderTheEdgeIsInside();
    void gamutEdgeAtTheEnds();
    void distance();
};

void TestOkLab::referenceColors_data()
{
    QTest::addColumn<uint>("color");
    QTest::addColumn<double>("L");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    // As published with the space (Ottosson 2020) and in CSS Color 4.
    QTest::newRow("white") << 0xFFFFFFu << 1.0 << 0.0 << 0.0;
    QTest::newRow("black") << 0x000000u << 0.0 << 0.0 << 0.0;
    QTest::newRow("red") << 0xFF0000u << 0.627955 << 0.224863 << 0.125846;
    QTest::newRow("green") << 0x00FF00u << 0.866440 << -0.233888 << 0.179498;
    QTest::newRow("blue") << 0x0000FFu << 0.452014 << -0.032457 << -0.311528;
}

void TestOkLab::referenceColors()
{
    QFETCH(uint, color);
    QFETCH(double, L);
    QFETCH(double, a);
    QFETCH(double, b);
    const OkLab lab = okLab(web(color));
    const QByteArray got =
        QByteArray::number(lab.L) + ' ' + QByteArray::number(lab.a) + ' ' + QByteArray::number(lab.b);
    QVERIFY2(std::abs(lab.L - L) < 1e-4 && std::abs(lab.a - a) < 1e-4 && std::abs(lab.b - b) < 1e-4,
             got.constData());
}

void TestOkLab::everyStrideColorSurvivesTheRoundTrip()
{
    // Every third value of each component, both ends included: 86^3 colours.
    for (int r = 0; r <= 255; r += 3) {
        for (int g = 0; g <= 255; g += 3) {
            for (int b = 0; b <= 255; b += 3) {
                const Color color = {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                                     static_cast<std::uint8_t>(b)};
                const Color back = colorFromOkLch(okLch(color));
                if (!(back == color))
                    QFAIL(qPrintable(webCode(color) + QStringLiteral(" came back as ") + webCode(back)));
            }
        }
    }
}

void TestOkLab::polarFormRoundTrip_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("hue");
    QTest::newRow("along +a") << 0.1 << 0.0 << 0.0;
    QTest::newRow("along +b") << 0.0 << 0.1 << 90.0;
    QTest::newRow("along -a") << -0.1 << 0.0 << 180.0;
    QTest::newRow("along -b, not -90") << 0.0 << -0.1 << 270.0;
    QTest::newRow("just under +a, not negative") << 0.1 << -1e-9 << 360.0 - 5.7e-7;
}

void TestOkLab::polarFormRoundTrip()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, hue);
    const OkLch lch = okLchFromOkLab({0.5, a, b});
    QVERIFY(std::abs(lch.h - hue) < 1e-6);
    QVERIFY(lch.h >= 0 && lch.h < 360);
    QVERIFY(std::abs(lch.C - std::hypot(a, b)) < 1e-12);
    const OkLab lab = okLabFromOkLch(lch);
    QVERIFY(std::abs(lab.L - 0.5) < 1e-12 && std::abs(lab.a - a) < 1e-12 && std::abs(lab.b - b) < 1e-12);
}

void TestOkLab::primariesLieOnTheGamutEdge_data()
{
    QTest::addColumn<uint>("color");
    QTest::newRow("red") << 0xFF0000u;
    QTest::newRow("green") << 0x00FF00u;
    QTest::newRow("yellow") << 0xFFFF00u;
    QTest::newRow("cyan") << 0x00FFFFu;
    QTest::newRow("magenta") << 0xFF00FFu;
    QTest::newRow("dark red, on the lower edge") << 0x800000u;
    QTest::newRow("pink, on the upper edge") << 0xFF8080u;
}

void TestOkLab::primariesLieOnTheGamutEdge()
{
    QFETCH(uint, color);
    const OkLch lch = okLch(web(color));
    const double edge = maxChromaInGamut(lch.L, lch.h);
    QVERIFY2(std::abs(edge - lch.C) < 1e-6, QByteArray::number(edge - lch.C).constData());
    QVERIFY(inSrgbGamut({lch.L, edge, lch.h}));
    QVERIFY(!inSrgbGamut({lch.L, edge + 1e-4, lch.h}));
}

void TestOkLab::everyChromaUnderTheEdgeIsInside_data()
{
    QTest::addColumn<uint>("color");
    QTest::newRow("blue, past the edge in its spike") << 0x0000FFu;
    QTest::newRow("red") << 0xFF0000u;
    QTest::newRow("a dull olive") << 0x808040u;
}

void TestOkLab::everyChromaUnderTheEdgeIsInside()
{
    QFETCH(uint, color);
    const OkLch lch = okLch(web(color));
    const double edge = maxChromaInGamut(lch.L, lch.h);
    QVERIFY(edge > 0);
    for (double C = 0; C <= edge; C += edge / 1000)
        QVERIFY(inSrgbGamut({lch.L, C, lch.h}));
    QVERIFY(!inSrgbGamut({lch.L, edge + 1e-6, lch.h}));
}

void TestOkLab::gamutEdgeAtTheEnds()
{
    QCOMPARE(maxChromaInGamut(0, 30), 0.0);
    QCOMPARE(maxChromaInGamut(1, 30), 0.0);
    QCOMPARE(maxChromaInGamut(-0.5, 30), 0.0);
    QVERIFY(inSrgbGamut({1, 0, 0}));
    QVERIFY(!inSrgbGamut({1.01, 0, 0}));
    QVERIFY(!inSrgbGamut({0.5, 0.5, 264}));
    // Out of the gamut, a colour is clamped component by component.
    QCOMPARE(webCode(colorFromOkLch({1.5, 0, 0})), QStringLiteral("#FFFFFF"));
    QCOMPARE(webCode(colorFromOkLch({-0.5, 0, 0})), QStringLiteral("#000000"));
}

void TestOkLab::distance()
{
    QVERIFY(std::abs(deltaEOk(web(0x000000), web(0xFFFFFF)) - 1) < 1e-4);
    QCOMPARE(deltaEOk(web(0x336699), web(0x336699)), 0.0);
    QCOMPARE(deltaEOk(web(0xFF0000), web(0x0000FF)), deltaEOk(web(0x0000FF), web(0xFF0000)));
    // Red to blue: the published coordinates above, 0.1759 L, 0.2573 a and 0.4374 b apart.
    QVERIFY(std::abs(deltaEOk(web(0xFF0000), web(0x0000FF)) - 0.5371) < 1e-3);
}

QTEST_APPLESS_MAIN(TestOkLab)
#include "tst_oklab.moc"
