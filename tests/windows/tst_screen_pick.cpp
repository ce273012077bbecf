// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
// Picking a colour from the screen, on Qt's offscreen platform: the pick
// mode over a fixed image driven by real key and mouse events (one device
// pixel per arrow key, on a double-density image too), the portal's
// channel rounding, and the menu command that sets the slot it was given
// for or says why it did not.

#include "mainwin/main_window.h"
#include "platform/balloon.h"
#include "platform/fonts.h"
#include "platform/portal_color_picker.h"
#include "platform/screen_picker.h"
#include "tests/support/find_control.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

namespace {

// Every pixel of the fixed screen image has a colour of its own.
QColor colorOf(QPoint pixel)
{
    return {pixel.x() * 4 % 256, pixel.y() * 4 % 256, 200};
}

QImage fixedScreen(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            image.setPixelColor(x, y, colorOf({x, y}));
    }
    return image;
}

platform::ScreenPicker* pickModeOf(const QList<QWidget*>& windows)
{
    for (QWidget* w : windows) {
        if (auto* picker = qobject_cast<platform::ScreenPicker*>(w); picker && picker->isVisible())
            return picker;
    }
    return nullptr;
}

platform::ScreenPicker* openPickMode()
{
    return pickModeOf(QApplication::topLevelWidgets());
}

} // namespace

class TestScreenPick : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void keysMoveByOnePixel_data();
    void keysMoveByOnePixel();
    void clickPicksPixelUnderPointer();
    void cancelPicksNothing_data();
    void cancelPicksNothing();
    void magnifierShowsPixel_data();
    void magnifierShowsPixel();
    void commandSetsSlotGivenFor();
    void commandCancelledSaysSo();
    void noPortalSaysSo();
};

void TestScreenPick::initTestCase()
{
    platform::installFontSubstitutes();
}

void TestScreenPick::init()
{
    qunsetenv("WAYLAND_DISPLAY");
    qunsetenv("XDG_SESSION_TYPE");
}

void TestScreenPick::keysMoveByOnePixel_data()
{
    QTest::addColumn<int>("density");
    QTest::addColumn<QPoint>("pointer"); // logical
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QPoint>("expected"); // device pixel

    const QList<int> rightDown = {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down};
    QTest::newRow("right, right, down") << 1 << QPoint(10, 10) << rightDown << QPoint(12, 11);
    QTest::newRow("left and up") << 1 << QPoint(10, 10) << QList<int>{Qt::Key_Left, Qt::Key_Up}
                                 << QPoint(9, 9);
    QTest::newRow("stops at the top left corner")
        << 1 << QPoint(1, 1) << QList<int>{Qt::Key_Left, Qt::Key_Left, Qt::Key_Up, Qt::Key_Up}
        << QPoint(0, 0);
    QTest::newRow("stops at the bottom right corner")
        << 1 << QPoint(59, 39) << QList<int>{Qt::Key_Right, Qt::Key_Down} << QPoint(59, 39);
    // Logical (10, 10) is device pixel (20, 20); each key moves one device pixel.
    QTest::newRow("double density: device pixels") << 2 << QPoint(10, 10) << rightDown << QPoint(22, 21);
    QTest::newRow("double density: no key") << 2 << QPoint(7, 3) << QList<int>{} << QPoint(14, 6);
}

void TestScreenPick::keysMoveByOnePixel()
{
    QFETCH(int, density);
    QFETCH(QPoint, pointer);
    QFETCH(QList<int>, keys);
    QFETCH(QPoint, expected);

    platform::ScreenPicker picker(fixedScreen(QSize(60, 40) * density), QRect(0, 0, 60, 40));
    picker.setAttribute(Qt::WA_DeleteOnClose, false);
    QSignalSpy picked(&picker, &platform::ScreenPicker::picked);
    picker.start();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    QTest::mouseMove(&picker, pointer);
    for (int key : keys)
        QTest::keyClick(&picker, Qt::Key(key));
    QCOMPARE(picker.pixel(), expected);
    QTest::keyClick(&picker, Qt::Key_Return);
    QCOMPARE(picked.count(), 1);
    QCOMPARE(picked.at(0).at(0).value<QColor>(), colorOf(expected));
    QVERIFY(!picker.isVisible());
}

void TestScreenPick::clickPicksPixelUnderPointer()
{
    platform::ScreenPicker picker(fixedScreen({120, 80}), QRect(0, 0, 60, 40));
    picker.setAttribute(Qt::WA_DeleteOnClose, false);
    QSignalSpy picked(&picker, &platform::ScreenPicker::picked);
    QSignalSpy cancelled(&picker, &platform::ScreenPicker::cancelled);
    picker.start();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    QTest::mouseMove(&picker, {5, 5});
    QTest::mouseClick(&picker, Qt::LeftButton, {}, {31, 17});
    QCOMPARE(picked.count(), 1);
    QCOMPARE(picked.at(0).at(0).value<QColor>(), colorOf({62, 34}));
    // Whatever comes after the pick is too late to change it.
    QTest::keyClick(&picker, Qt::Key_Escape);
    picker.close();
    QCOMPARE(picked.count(), 1);
    QCOMPARE(cancelled.count(), 0);
}

void TestScreenPick::cancelPicksNothing_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Esc") << QStringLiteral("esc");
    QTest::newRow("right click") << QStringLiteral("right");
    QTest::newRow("closed from outside") << QStringLiteral("close");
}

void TestScreenPick::cancelPicksNothing()
{
    QFETCH(QString, how);
    platform::ScreenPicker picker(fixedScreen({60, 40}), QRect(0, 0, 60, 40));
    picker.setAttribute(Qt::WA_DeleteOnClose, false);
    QSignalSpy picked(&picker, &platform::ScreenPicker::picked);
    QSignalSpy cancelled(&picker, &platform::ScreenPicker::cancelled);
    picker.start();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    QTest::mouseMove(&picker, {20, 20});
    if (how == QLatin1String("esc"))
        QTest::keyClick(&picker, Qt::Key_Escape);
    else if (how == QLatin1String("right"))
        QTest::mouseClick(&picker, Qt::RightButton, {}, {20, 20});
    else
        picker.close();
    QCOMPARE(cancelled.count(), 1);
    QCOMPARE(picked.count(), 0);
    QVERIFY(!picker.isVisible());
}

void TestScreenPick::magnifierShowsPixel_data()
{
    QTest::addColumn<QPoint>("pointer");
    QTest::newRow("middle") << QPoint(40, 30);
    QTest::newRow("bottom right corner") << QPoint(299, 199);
    QTest::newRow("top left corner") << QPoint(1, 1);
    QTest::newRow("right edge") << QPoint(299, 100);
}

// The screen image shows each colour in single pixels only; the magnifier
// shows the one under the pointer as a block, wherever the pointer is.
void TestScreenPick::magnifierShowsPixel()
{
    QFETCH(QPoint, pointer);
    platform::ScreenPicker picker(fixedScreen({300, 200}), QRect(0, 0, 300, 200));
    picker.setAttribute(Qt::WA_DeleteOnClose, false);
    picker.start();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    QTest::mouseMove(&picker, pointer);
    const QColor under = colorOf(pointer);
    QCOMPARE(picker.codeUnderPointer(), under.name());

    const QImage shown = picker.grab().toImage();
    bool block = false;
    for (int y = 0; y + 3 < shown.height() && !block; ++y) {
        for (int x = 0; x + 3 < shown.width() && !block; ++x) {
            block = true;
            for (int n = 0; n < 16 && block; ++n)
                block = shown.pixelColor(x + n % 4, y + n / 4) == under;
        }
    }
    QVERIFY2(block, qPrintable(QStringLiteral("no magnified %1").arg(under.name())));
}

void TestScreenPick::commandSetsSlotGivenFor()
{
    Form1 w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto* textCode = control<QLineEdit>(w, QStringLiteral("txtCode(2)"));
    textCode->setFocus();
    QTRY_VERIFY(textCode->hasFocus());
    const QString backBefore = control<QLineEdit>(w, QStringLiteral("txtCode(1)"))->text();

    QTest::keyClick(&w, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    platform::ScreenPicker* picker = openPickMode();
    QVERIFY(picker);
    QSignalSpy picked(picker, &platform::ScreenPicker::picked);
    QTest::mouseMove(picker, {3, 3});
    QTest::keyClick(picker, Qt::Key_Return);
    QCOMPARE(picked.count(), 1);
    const auto color = picked.at(0).at(0).value<QColor>();
    QCOMPARE(textCode->text(), color.name().mid(1).toUpper());
    QCOMPARE(control<QLineEdit>(w, QStringLiteral("txtCode(1)"))->text(), backBefore);
}

void TestScreenPick::commandCancelledSaysSo()
{
    Form1 w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    control<QLineEdit>(w, QStringLiteral("txtCode(3)"))->setFocus();
    QTRY_COMPARE(w.commandSlot(), 3);
    const QString before = control<QLineEdit>(w, QStringLiteral("txtCode(3)"))->text();

    auto* item = w.findChild<QAction*>(QStringLiteral("mnuPickScreen"));
    QCOMPARE(item->text(), QStringLiteral("Pick from &Screen"));
    item->trigger();
    platform::ScreenPicker* picker = openPickMode();
    QVERIFY(picker);
    QTest::mouseMove(picker, {3, 3});
    QTest::keyClick(picker, Qt::Key_Escape);
    QTRY_VERIFY(!openPickMode());
    QCOMPARE(control<QLineEdit>(w, QStringLiteral("txtCode(3)"))->text(), before);
    const QWidget* box = control<QLineEdit>(w, QStringLiteral("txtCode(3)"));
    QTRY_VERIFY2(platform::shownBalloonText(box).contains(QLatin1String("cancelled")),
                 qPrintable(platform::shownBalloonText(box)));
}

// With no session bus at all (set up by the test's environment), a Wayland
// session's pick says there is no picker and changes nothing.
void TestScreenPick::noPortalSaysSo()
{
    qputenv("XDG_SESSION_TYPE", "wayland");
    Form1 w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QString before = control<QLineEdit>(w, QStringLiteral("txtCode(1)"))->text();
    w.findChild<QAction*>(QStringLiteral("mnuPickScreen"))->trigger();
    QVERIFY(!openPickMode());
    const QWidget* box = control<QLineEdit>(w, QStringLiteral("txtCode(1)"));
    QTRY_VERIFY2(platform::shownBalloonText(box).contains(QLatin1String("no color picker")),
                 qPrintable(platform::shownBalloonText(box)));
    QCOMPARE(control<QLineEdit>(w, QStringLiteral("txtCode(1)"))->text(), before);
}

QTEST_MAIN(TestScreenPick)
#include "tst_screen_pick.moc"
