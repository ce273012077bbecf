// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
// The main window under a simulated colour vision: the menu by keyboard,
// the preview's pixels against the simulation, the real colours kept in
// every other control, and the preview's border while a simulation is on.

#include "color/color_code.h"
#include "color/color_vision.h"
#include "mainwin/color_vision_menu.h"
#include "mainwin/contrast_strip.h"
#include "mainwin/main_window.h"
#include "mainwin/page_model.h"
#include "platform/fonts.h"
#include "platform/shape.h"
#include "tests/support/find_control.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>

using tinctor::Color;
using tinctor::Vision;

Q_DECLARE_METATYPE(tinctor::Vision)

namespace {

constexpr Color kBack = {255, 236, 200};
constexpr Color kText = {30, 58, 138};
constexpr Color kLink = {46, 160, 87};

QAction* visionItem(const QWidget& window, Vision vision)
{
    return control<QMenu>(window, QStringLiteral("mnuColorVision"))
        ->findChild<QAction*>(QLatin1String("mnuVision") + QLatin1String(tinctor::visionName(vision)));
}

bool within1(QRgb pixel, Color c)
{
    return std::abs(qRed(pixel) - c.r) <= 1 && std::abs(qGreen(pixel) - c.g) <= 1 &&
           std::abs(qBlue(pixel) - c.b) <= 1;
}

QString describe(Color c)
{
    return QStringLiteral("(%1, %2, %3)").arg(c.r).arg(c.g).arg(c.b);
}

// The sample as drawn on screen: its background fills the corner, and its
// text, where a glyph's stem covers whole pixels, is drawn in the text
// colour itself.
void verifySamplePixels(QWidget* sample, Color back, Color fore)
{
    const QImage image = sample->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb corner = image.pixel(image.width() - 2, image.height() - 2);
    QVERIFY2(within1(corner, back),
             qPrintable(sample->objectName() + QStringLiteral(": background ") + QColor(corner).name() +
                        QStringLiteral(", expected ") + describe(back)));
    bool foreFound = false;
    for (int y = 0; y < image.height() && !foreFound; ++y) {
        for (int x = 0; x < image.width() && !foreFound; ++x)
            foreFound = within1(image.pixel(x, y), fore);
    }
    QVERIFY2(foreFound, qPrintable(sample->objectName() + QStringLiteral(": no pixel of the text colour ") +
                                   describe(fore)));
}

void verifyPreview(const Form1& w, Vision vision)
{
    const Color back = tinctor::simulate(kBack, vision);
    verifySamplePixels(control<QPlainTextEdit>(w, QStringLiteral("txt_TextTest"))->viewport(), back,
                       tinctor::simulate(kText, vision));
    verifySamplePixels(control<QLineEdit>(w, QStringLiteral("txt_LinkTest")), back,
                       tinctor::simulate(kLink, vision));
}

QColor toQColor(Color c)
{
    return {c.r, c.g, c.b};
}

} // namespace

class TestColorVisionWindow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void chosenByKeyboard();
    void previewShowsTheSimulation_data();
    void previewShowsTheSimulation();
};

void TestColorVisionWindow::initTestCase()
{
    platform::installFontSubstitutes();
}

// Alt+V opens the View menu, V its Color Vision submenu, D chooses
// deuteranopia; the choices are exclusive and Typical comes first.
void TestColorVisionWindow::chosenByKeyboard()
{
    Form1 w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(control<PageModel>(w, QStringLiteral("pageModel"))->vision(), Vision::Typical);
    QVERIFY(visionItem(w, Vision::Typical)->isChecked());
    QSignalSpy changed(control<PageModel>(w, QStringLiteral("pageModel")), &PageModel::visionChanged);

    QTest::keyClick(&w, Qt::Key_V, Qt::AltModifier);
    QTRY_VERIFY(QApplication::activePopupWidget());
    QCOMPARE(QApplication::activePopupWidget()->objectName(), QStringLiteral("mnuView"));
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_V);
    QTRY_COMPARE(QApplication::activePopupWidget()->objectName(), QStringLiteral("mnuColorVision"));
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_D);
    QTRY_VERIFY(!QApplication::activePopupWidget());

    QCOMPARE(control<PageModel>(w, QStringLiteral("pageModel"))->vision(), Vision::Deuteranopia);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed[0][0].value<Vision>(), Vision::Deuteranopia);
    QVERIFY(visionItem(w, Vision::Deuteranopia)->isChecked());
    QVERIFY(!visionItem(w, Vision::Typical)->isChecked());
    QCOMPARE(control<QLabel>(w, QStringLiteral("contrastVision"))->text(), QStringLiteral("Deuteranopia:"));

    // Choosing the vision already shown changes nothing.
    visionItem(w, Vision::Deuteranopia)->trigger();
    QCOMPARE(changed.count(), 1);
    QVERIFY(visionItem(w, Vision::Deuteranopia)->isChecked());
}

void TestColorVisionWindow::previewShowsTheSimulation_data()
{
    QTest::addColumn<Vision>("vision");
    for (Vision vision : tinctor::kVisions)
        QTest::newRow(tinctor::visionName(vision)) << vision;
}

// The preview shows the simulated colours, both when the vision changes
// under colours already set and when colours change under the vision; every
// other control keeps the real ones, and the frame's border says whether a
// simulation is on.
void TestColorVisionWindow::previewShowsTheSimulation()
{
    QFETCH(Vision, vision);

    Form1 w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto* frame = control<QGroupBox>(w, QStringLiteral("Frame1"));
    const QImage plainFrame = frame->grab().toImage();

    w.applySlotColor(1, kBack);
    w.applySlotColor(2, kText);
    w.applySlotColor(3, Color{0, 0, 0});
    visionItem(w, vision)->trigger();
    w.applySlotColor(3, kLink);
    verifyPreview(w, vision);

    QCOMPARE(control<QLineEdit>(w, QStringLiteral("txtCode(3)"))->text(),
             QString::fromStdString(tinctor::colorCode(kLink)));
    QCOMPARE(control<platform::Shape>(w, QStringLiteral("sp_Link"))->backColor(), toQColor(kLink));
    QCOMPARE(control<platform::Shape>(w, QStringLiteral("sp_bg"))->backColor(), toQColor(kBack));

    QVERIFY(frame->title().isEmpty());
    const QRgb edge = frame->grab().toImage().pixel(0, frame->height() / 2);
    if (vision == Vision::Typical)
        QCOMPARE(edge, plainFrame.pixel(0, frame->height() / 2));
    else
        QCOMPARE(QColor(edge).name(), QStringLiteral("#b000b0"));

    // Back to typical eyes: the real colours, and the plain border.
    visionItem(w, Vision::Typical)->trigger();
    verifyPreview(w, Vision::Typical);
    QCOMPARE(frame->grab().toImage().pixel(0, frame->height() / 2), plainFrame.pixel(0, frame->height() / 2));
}

QTEST_MAIN(TestColorVisionWindow)
#include "tst_color_vision_window.moc"
