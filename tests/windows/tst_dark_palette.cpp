// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
// The main window under a dark desktop palette: a swatch whose colour is
// close to the window's own still stands out by its outline, which follows
// the palette's text colour, so that a black text swatch on a dark window
// (or a white background swatch on a light one) does not vanish.

#include "color/contrast.h"
#include "mainwin/main_window.h"
#include "platform/fonts.h"
#include "platform/shape.h"
#include "tests/support/find_control.h"

#include <QApplication>
#include <QTest>

namespace {

QPalette darkPalette()
{
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(45, 45, 45));
    palette.setColor(QPalette::WindowText, QColor(230, 230, 230));
    palette.setColor(QPalette::Base, QColor(30, 30, 30));
    palette.setColor(QPalette::Text, QColor(230, 230, 230));
    palette.setColor(QPalette::Button, QColor(55, 55, 55));
    palette.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    return palette;
}

tinctor::Color toColor(QColor color)
{
    return {static_cast<std::uint8_t>(color.red()), static_cast<std::uint8_t>(color.green()),
            static_cast<std::uint8_t>(color.blue())};
}

} // namespace

class TestDarkPalette : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void swatchesStandOut_data();
    void swatchesStandOut();
};

void TestDarkPalette::initTestCase()
{
    platform::installFontSubstitutes();
}

void TestDarkPalette::cleanup()
{
    QApplication::setPalette(QPalette());
}

void TestDarkPalette::swatchesStandOut_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QString>("swatch");
    QTest::newRow("black text swatch, dark palette") << true << "sp_Text";
    QTest::newRow("black component swatch, dark palette") << true << "sp_R(2)";
    QTest::newRow("white background swatch, light palette") << false << "sp_bg";
}

void TestDarkPalette::swatchesStandOut()
{
    QFETCH(bool, dark);
    QFETCH(QString, swatch);
    if (dark)
        QApplication::setPalette(darkPalette());
    Form1 w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto* shape = control<platform::Shape>(w, swatch);
    const QImage image = shape->grab().toImage();
    const QColor window = shape->parentWidget()->palette().color(QPalette::Window);
    const QColor outline = image.pixelColor(0, image.height() / 2);
    QVERIFY2(tinctor::contrastRatio(toColor(outline), toColor(window)) >= 3,
             qPrintable(outline.name() + QStringLiteral(" on ") + window.name()));
}

QTEST_MAIN(TestDarkPalette)
#include "tst_dark_palette.moc"
