// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
// The picture's arithmetic: the colour and the verdicts it gives each point
// must be those the rest of the program would give the same point, and a
// click beyond the gamut's edge must keep the lightness clicked.

#include "color/readable_map.h"

#include <QTest>

#include <cmath>

using tinctor::Color;
using tinctor::Page;
using tinctor::PlanePoint;
using tinctor::ReadableMap;
using tinctor::ReadableTarget;
using tinctor::Readers;

Q_DECLARE_METATYPE(ReadableTarget)
Q_DECLARE_METATYPE(Readers)

namespace {

constexpr Page kStart = {{255, 255, 255}, {0, 0, 0}, {255, 0, 0}};

} // namespace

class TestReadableMap : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void pointsAgreeWithTheProgram_data();
    void pointsAgreeWithTheProgram();
    void rightEdgeIsTheWidestChroma_data();
    void rightEdgeIsTheWidestChroma();
    void clickBeyondTheEdgeKeepsLightness();
    void labelsSitOnTheirLines();
    void keysStayInsideTheGamut();
};

void TestReadableMap::pointsAgreeWithTheProgram_data()
{
    QTest::addColumn<Page>("page");
    QTest::addColumn<int>("slot");
    QTest::addColumn<ReadableTarget>("target");
    QTest::addColumn<double>("hue");
    QTest::addColumn<Readers>("readers");

    QTest::newRow("start colours, link, AA, red")
        << kStart << 3 << ReadableTarget::AA << 29.2 << Readers::Typical;
    QTest::newRow("grey text, text, AAA, grey plane")
        << Page{{255, 255, 255}, {0x77, 0x77, 0x77}, {255, 0, 0}} << 2 << ReadableTarget::AAA << 0.0
        << Readers::Typical;
    QTest::newRow("mid-grey page, background, AA, blue")
        << Page{{0x80, 0x80, 0x80}, {0x20, 0x20, 0x20}, {0xE0, 0xE0, 0x40}} << 1 << ReadableTarget::AA
        << 264.1 << Readers::Typical;
    QTest::newRow("dark page, link, AAA, green")
        << Page{{0x10, 0x10, 0x30}, {0xF0, 0xF0, 0xF0}, {0x00, 0x80, 0x00}} << 3 << ReadableTarget::AAA
        << 142.5 << Readers::Typical;
    QTest::newRow("every reader: links that blend for deuteranopes, teal")
        << Page{{255, 255, 255}, {0x20, 0, 0}, {0, 0x66, 0x99}} << 3 << ReadableTarget::AA << 236.0
        << Readers::Every;
    QTest::newRow("every reader: start colours, link, red")
        << kStart << 3 << ReadableTarget::AA << 29.2 << Readers::Every;
    QTest::newRow("every reader: green links among red text, link, AA, green")
        << Page{{255, 255, 255}, {0xC0, 0, 0}, {0, 0x80, 0}} << 3 << ReadableTarget::AA << 142.5
        << Readers::Every;
}

// Every point inside the gamut shows the 8-bit colour of its lightness and
// chroma, and meets a constraint exactly when the exact ratios say so, for
// every reader under each vision.
void TestReadableMap::pointsAgreeWithTheProgram()
{
    QFETCH(Page, page);
    QFETCH(int, slot);
    QFETCH(ReadableTarget, target);
    QFETCH(double, hue);
    QFETCH(Readers, readers);

    const ReadableMap map(page, slot, target, hue, readers);
    constexpr int kSide = 97;
    tinctor::PlaneGrid grid;
    map.fill(kSide, kSide, grid);
    const std::vector<PlanePoint>& points = grid.points;
    QCOMPARE(points.size(), std::size_t(kSide * kSide));
    const auto constraints = tinctor::slotPairs(slot);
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
            const Page there = page.withSlot(slot, point.color);
            for (std::size_t k = 0; k < 2; ++k) {
                const bool expected = tinctor::pairPasses(there, constraints[k], target, readers);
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

// Red links on white under black text: the link/background line is a
// darker limit (darker reds meet 4.5:1), the link/text line a lighter one
// (lighter reds stand 3:1 from black). Each label sits on the leftmost
// point of its line, where the verdict changes from the point above it in
// the line's direction.
void TestReadableMap::labelsSitOnTheirLines()
{
    const ReadableMap map(kStart, 3, ReadableTarget::AA, 29.2);
    constexpr int kSide = 120;
    tinctor::PlaneGrid grid;
    map.fill(kSide, kSide, grid);
    const auto at = [&](int column, int row) -> const PlanePoint& {
        return grid.points[static_cast<std::size_t>(row) * kSide + column];
    };
    const std::array<std::uint8_t, 2> meets = {PlanePoint::kMeetsFirst, PlanePoint::kMeetsSecond};
    const std::array<std::size_t, 2> expected = {tinctor::PlaneGrid::lineIndex(0, false),
                                                 tinctor::PlaneGrid::lineIndex(1, true)};
    for (std::size_t line = 0; line < grid.labels.size(); ++line) {
        const std::size_t pair = line / 2;
        const bool lighterLimit = line % 2 == 1;
        QCOMPARE(grid.labels[line].has_value(), line == expected[pair]);
        if (!grid.labels[line])
            continue;
        // Where the point meets the pair and the one above does not, or the
        // other way round.
        const auto crossing = [&](int column, int row) {
            if (row == 0 || !(at(column, row).flags & PlanePoint::kInGamut) ||
                !(at(column, row - 1).flags & PlanePoint::kInGamut))
                return false;
            const bool here = at(column, row).flags & meets[pair];
            const bool above = at(column, row - 1).flags & meets[pair];
            return here != above && here == !lighterLimit;
        };
        const tinctor::GridCell cell = *grid.labels[line];
        QVERIFY(at(cell.column, cell.row).flags & PlanePoint::kOnLine);
        QVERIFY(crossing(cell.column, cell.row));
        for (int column = 0; column < cell.column; ++column) {
            for (int row = 0; row < kSide; ++row)
                QVERIFY2(!crossing(column, row), qPrintable(QStringLiteral("%1, %2").arg(column).arg(row)));
        }
    }
}

// The ring moved by the keys keeps its hue, stays within 0..1 of lightness
// and inside the gamut at the lightness it reaches.
void TestReadableMap::keysStayInsideTheGamut()
{
    const ReadableMap map(kStart, 3, ReadableTarget::AA, 29.2);
    const tinctor::OkLch start = tinctor::okLch({255, 0, 0});
    const tinctor::OkLch right = map.moved(start, 0, 1);
    QCOMPARE(right.h, start.h);
    QVERIFY(right.C <= tinctor::maxChromaInGamut(right.L, right.h));
    const tinctor::OkLch up = map.moved(start, 0.3, 0);
    QVERIFY(up.L > start.L && up.C <= tinctor::maxChromaInGamut(up.L, up.h) && up.C < start.C);
    QCOMPARE(map.moved(start, 2, 0).L, 1.0);
    QCOMPARE(map.moved(start, 2, 0).C, 0.0);
    QCOMPARE(map.moved(start, 0, -5).C, 0.0);
    QCOMPARE(map.moved(start, -0.01, 0.01).L, start.L - 0.01);
}

QTEST_APPLESS_MAIN(TestReadableMap)
#include "tst_readable_map.moc"
