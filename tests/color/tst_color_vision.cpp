// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
// The simulated colour visions: the models against the tables their
// authors or others published, the colours every vision must leave alone,
// and the confusion of red and green that the red-green dichromacies are
// known for.

#include "color/color_vision.h"
#include "color/contrast.h"
#include "color/dichromacy.h"
#include "color/oklab.h"
#include "tests/support/web_color.h"

#include <QTest>

#include <cmath>

using namespace tinctor;

Q_DECLARE_METATYPE(tinctor::Vision)
Q_DECLARE_METATYPE(tinctor::Matrix3)
Q_DECLARE_METATYPE(tinctor::Vector3)

namespace {

QByteArray describe(const Vector3& v)
{
    return QByteArray::number(v[0], 'f', 7) + ", " + QByteArray::number(v[1], 'f', 7) + ", " +
           QByteArray::number(v[2], 'f', 7);
}

bool near(const Vector3& a, const Vector3& b, double tolerance)
{
    for (std::size_t k = 0; k < 3; ++k) {
        if (std::abs(a[k] - b[k]) > tolerance)
            return false;
    }
    return true;
}

#define COMPARE_NEAR(actual, expected, tolerance)                                                            \
    QVERIFY2(near(actual, expected, tolerance),                                                              \
             QByteArray("got " + describe(actual) + ", published " + describe(expected)).constData())

using tinctor::check::web;

} // namespace

class TestColorVision : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void machadoMatrices_data();
    void machadoMatrices();
    void brettelTritanopiaDerivation();
    void simulatedColors_data();
    void simulatedColors();
    void neutralsStay_data();
    void neutralsStay();
    void redAndGreenOfEqualLuminanceMerge_data();
    void redAndGreenOfEqualLuminanceMerge();
};

void TestColorVision::machadoMatrices_data()
{
    QTest::addColumn<Vision>("vision");
    QTest::addColumn<Matrix3>("published");

    // Severity 1.0 of Machado, Oliveira & Fernandes (2009), as the
    // colour-science project publishes them, rows acting on linear RGB.
    QTest::newRow("protanopia") << Vision::Protanopia
                                << Matrix3{{{0.152286, 1.052583, -0.204868},
                                            {0.114503, 0.786281, 0.099216},
                                            {-0.003882, -0.048116, 1.051998}}};
    QTest::newRow("deuteranopia") << Vision::Deuteranopia
                                  << Matrix3{{{0.367322, 0.860646, -0.227968},
                                              {0.280085, 0.672501, 0.047413},
                                              {-0.011820, 0.042940, 0.968881}}};
}

// Each primary's light comes out as the matrix's column: the numbers and
// the way round they are applied.
void TestColorVision::machadoMatrices()
{
    QFETCH(Vision, vision);
    QFETCH(Matrix3, published);

    const std::array<LinearRgb, 3> primaries = {LinearRgb{1, 0, 0}, LinearRgb{0, 1, 0}, LinearRgb{0, 0, 1}};
    for (std::size_t column = 0; column < 3; ++column) {
        const LinearRgb seen = dichromatLight(primaries[column], vision);
        const Vector3 expected = {published[0][column], published[1][column], published[2][column]};
        COMPARE_NEAR((Vector3{seen.r, seen.g, seen.b}), expected, 0.5e-6);
    }
}

// The derivation against the table DaltonLens publishes for the same
// model (libDaltonLens.c, brettel_tritan_params, with its LMS_from_linearRGB
// and linearRGB_from_LMS), given there to five decimals.
void TestColorVision::brettelTritanopiaDerivation()
{
    const BrettelTritanopia& model = brettelTritanopia();
    const Matrix3 lmsFromRgb = {
        {{0.17886, 0.43997, 0.03597}, {0.03380, 0.27515, 0.03621}, {0.00031, 0.00192, 0.01528}}};
    const Matrix3 rgbFromLms = {
        {{8.00533, -12.88195, 11.68065}, {-0.97821, 5.26945, -10.18300}, {-0.04017, -0.39885, 66.48079}}};
    for (std::size_t row = 0; row < 3; ++row) {
        COMPARE_NEAR(model.lmsFromRgb[row], lmsFromRgb[row], 1e-4);
        COMPARE_NEAR(model.rgbFromLms[row], rgbFromLms[row], 1e-4);
    }
    COMPARE_NEAR(model.sOn660, (Vector3{-0.00213, 0.05477, 0}), 1e-4);
    COMPARE_NEAR(model.sOn485, (Vector3{-0.06195, 0.16826, 0}), 1e-4);
    COMPARE_NEAR(model.separation, (Vector3{0.34516, -0.65480, 0}), 1e-4);
}

void TestColorVision::simulatedColors_data()
{
    QTest::addColumn<Vision>("vision");
    QTest::addColumn<uint>("color");
    QTest::addColumn<uint>("seen");

    // Worked out apart from the program, in double precision from the same
    // published constants, rounded half up.
    QTest::newRow("typical: orange") << Vision::Typical << 0xFF8000u << 0xFF8000u;
    QTest::newRow("protanopia: red") << Vision::Protanopia << 0xFF0000u << 0x6D5F00u;
    QTest::newRow("protanopia: blue") << Vision::Protanopia << 0x0000FFu << 0x0059FFu;
    QTest::newRow("deuteranopia: red") << Vision::Deuteranopia << 0xFF0000u << 0xA39000u;
    QTest::newRow("deuteranopia: green") << Vision::Deuteranopia << 0x00FF00u << 0xEFD63Au;
    QTest::newRow("tritanopia: red, on the 660 nm half-plane")
        << Vision::Tritanopia << 0xFF0000u << 0xFF004Eu;
    QTest::newRow("tritanopia: blue, on the 485 nm half-plane")
        << Vision::Tritanopia << 0x0000FFu << 0x006087u;
    QTest::newRow("tritanopia: teal") << Vision::Tritanopia << 0x008080u << 0x207D94u;
    QTest::newRow("tritanopia: orange") << Vision::Tritanopia << 0xFF8000u << 0xFF758Au;
    QTest::newRow("achromatopsia: red") << Vision::Achromatopsia << 0xFF0000u << 0x7F7F7Fu;
    QTest::newRow("achromatopsia: dodger blue") << Vision::Achromatopsia << 0x1E90FFu << 0x8F8F8Fu;
}

void TestColorVision::simulatedColors()
{
    QFETCH(Vision, vision);
    QFETCH(uint, color);
    QFETCH(uint, seen);

    QCOMPARE(simulate(web(color), vision), web(seen));
}

void TestColorVision::neutralsStay_data()
{
    QTest::addColumn<Vision>("vision");
    for (Vision vision : kVisions)
        QTest::newRow(visionName(vision)) << vision;
}

// White, black and every grey between are seen as they are.
void TestColorVision::neutralsStay()
{
    QFETCH(Vision, vision);

    for (int level = 0; level <= 255; ++level) {
        const auto v = static_cast<std::uint8_t>(level);
        const Color grey{v, v, v};
        const Color seen = simulate(grey, vision);
        QVERIFY2(seen == grey, qPrintable(QStringLiteral("grey %1 seen as (%2, %3, %4)")
                                              .arg(level)
                                              .arg(seen.r)
                                              .arg(seen.g)
                                              .arg(seen.b)));
    }
}

void TestColorVision::redAndGreenOfEqualLuminanceMerge_data()
{
    QTest::addColumn<Vision>("vision");
    QTest::newRow("protanopia") << Vision::Protanopia;
    QTest::newRow("deuteranopia") << Vision::Deuteranopia;
}

// Pure red and the pure green nearest to it in luminance, far apart for a
// typical eye, come out far closer for a reader without red or without
// green cones: under 40 % of the distance (protanopia keeps the most, as red
// also darkens for that reader).
void TestColorVision::redAndGreenOfEqualLuminanceMerge()
{
    QFETCH(Vision, vision);

    const Color red{255, 0, 0};
    Color green{};
    for (int g = 0; g <= 255; ++g) {
        const Color candidate{0, static_cast<std::uint8_t>(g), 0};
        if (std::abs(relativeLuminance(candidate) - relativeLuminance(red)) <
            std::abs(relativeLuminance(green) - relativeLuminance(red)))
            green = candidate;
    }
    QCOMPARE(green, (Color{0, 148, 0}));

    const double typical = deltaEOk(red, green);
    const double simulated = deltaEOk(simulate(red, vision), simulate(green, vision));
    QVERIFY2(simulated < 0.4 * typical,
             qPrintable(QStringLiteral("ΔE_OK %1 typical, %2 simulated").arg(typical).arg(simulated)));
}

QTEST_APPLESS_MAIN(TestColorVision)
#include "tst_color_vision.moc"
