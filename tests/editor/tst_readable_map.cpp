// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
// The picture's arithmetic: the colour and the verdicts it gives each point
// must be those the rest of the program would give the same point, and a
// click beyond the gamut's edge must keep the lightness clicked.

#include "editor/readable_map.h"

#include <QTest>

#include <cmath>

using tinctor::Color;
using tinctor::PageColors;
using tinctor::PlanePoint;
using tinctor::ReadableMap;
using tinctor::ReadableTarget;

Q_DECLARE_METATYPE(ReadableTarget)

namespace {

constexpr PageColors kStart = {{255, 255, 255}, {0, 0, 0}, {255, 0, 0}};

} // namespace

class TestReadableMap : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void pointsAgreeWithTheProgram_data();
    void pointsAgreeWithTheProgram();
    void rightEdgeIsTheWidestChroma_data();
    void rightEdgeIsTheWidestChroma();
    void clickBeyondTheEdgeKeepsLightness();
};

void TestReadableMap::pointsAgreeWithTheProgram_data()
{
    QTest::addColumn<PageColors>("page");
    QTest::addColumn<int>("slot");
    QTest::addColumn<ReadableTarget>("target");
    QTest::addColumn<double>("hue");

    QTest::newRow("start colours, link, AA, red") << kStart << 3 << ReadableTarget::AA << 29.2;
    QTest::newRow("grey text, text, AAA, grey plane")
        << PageColors{{255, 255, 255}, {0x77, 0x77, 0x77}, {255, 0, 0}} << 2 << ReadableTarget::AAA << 0.0;
    QTest::newRow("mid-grey page, background, AA, blue")
        << PageColors{{0x80, 0x80, 0x80}, {0x20, 0x20, 0x20}, {0xE0, 0xE0, 0x40}} << 1 << ReadableTarget::AA
        << 264.1;
    QTest::newRow("dark page, link, AAA, green")
        << PageColors{{0x10, 0x10, 0x30}, {0xF0, 0xF0, 0xF0}, {0x00, 0x80, 0x00}} << 3 << ReadableTarget::AAA
        << 142.5;
}

// Every point inside the gamut shows the 8-bit colour of its lightness and
// chroma, and meets a constraint exactly when the exact ratio says so.
void TestReadableMap::pointsAgreeWithTheProgram()
{
    QFETCH(PageColors, page);
    QFETCH(int, slot);
    QFETCH(ReadableTarget, target);
    QFETCH(double, hue);

    const ReadableMap map(page, slot, target, hue);
    constexpr int kSide = 97;
    std::vector<PlanePoint> points;
    map.fill(kSide, kSide, points);
    QCOMPARE(points.size(), std::size_t(kSide * kSide));
    const auto constraints = tinctor::slotConstraints(slot);
    int inside = 0;
    std::array<int, 2> meets{};
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const PlanePoint& point = points[static_cast<std::size_t>(y) * kSide + x];
            const tinctor::OkLch lch = map.pointAt((x + 0.5) / kSide, 1 - (y + 0.5) / kSide);
            const bool inGamut = lch.C <= tinctor::maxChromaInGamut(lch.L, hue);
            QCOMPARE(bool(point.flags & PlanePoint::kInGamut), inGamut);
            if (!inGamut)
                continue;
            ++inside;
            QCOMPARE(point.color, tinctor::colorFromOkLch(lch));
            const PageColors there = page.withSlot(slot, point.color);
            for (std::size_t k = 0; k < 2; ++k) {
                const bool expected = tinctor::constraintPasses(there, constraints[k], target);
                const auto flag = k == 0 ? PlanePoint::kMeetsFirst : PlanePoint::kMeetsSecond;
                QVERIFY2(bool(point.flags & flag) == expected,
                         qPrintable(QStringLiteral("point %1, %2, constraint %3").arg(x).arg(y).arg(k)));
                meets[k] += expected;
            }
        }
    }
    // A plane that holds colours and verdicts of both kinds, or the test
    // proves little.
    QVERIFY(inside > kSide * kSide / 4);
    for (int count : meets)
        QVERIFY(count > 0 && count < inside);
}

void TestReadableMap::rightEdgeIsTheWidestChroma_data()
{
    QTest::addColumn<double>("hue");
    for (double hue : {0.0, 29.2, 90.0, 142.5, 195.0, 264.1, 328.4})
        QTest::newRow(qPrintable(QStringLiteral("hue %1").arg(hue))) << hue;
}

// No colour of the hue lies beyond the right edge, and the edge is reached.
void TestReadableMap::rightEdgeIsTheWidestChroma()
{
    QFETCH(double, hue);
    const ReadableMap map(kStart, 3, ReadableTarget::AA, hue);
    double widest = 0;
    for (int i = 1; i < 20000; ++i)
        widest = std::max(widest, tinctor::maxChromaInGamut(i / 20000.0, hue));
    QVERIFY2(map.chromaWidth() >= widest, qPrintable(QString::number(map.chromaWidth() - widest)));
    QVERIFY(map.chromaWidth() < widest * 1.01);
}

// A click right of the gamut's edge gives the edge's colour at the
// lightness clicked, not a colour clipped into sRGB at another lightness.
void TestReadableMap::clickBeyondTheEdgeKeepsLightness()
{
    for (double hue : {29.2, 142.5, 264.1}) {
        const ReadableMap map(kStart, 3, ReadableTarget::AA, hue);
        for (double y : {0.15, 0.3, 0.5, 0.7, 0.9}) {
            const tinctor::OkLch picked = tinctor::okLch(map.colorAt(1, y));
            QVERIFY2(std::abs(picked.L - y) < 0.005,
                     qPrintable(QStringLiteral("hue %1, L %2: %3").arg(hue).arg(y).arg(picked.L)));
            QVERIFY2(std::abs(picked.h - hue) < 2,
                     qPrintable(QStringLiteral("hue %1, L %2: %3").arg(hue).arg(y).arg(picked.h)));
            QVERIFY(picked.C > 0.9 * tinctor::maxChromaInGamut(y, hue));
        }
    }
}

QTEST_APPLESS_MAIN(TestReadableMap)
#include "tst_readable_map.moc"
