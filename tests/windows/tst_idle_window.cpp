// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
// The main window at rest: once shown, and again after each thing that
// happens to it, nothing on it keeps moving while the user does nothing.

#include "mainwin/main_window.h"
#include "mainwin/name_plate.h"
#include "platform/fonts.h"
#include "scroll_bar_swing.h"
#include "tests/support/find_control.h"

#include <QAction>
#include <QApplication>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QTimer>

class TestIdleWindow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void scrollBarsSettle_data();
    void scrollBarsSettle();
};

void TestIdleWindow::initTestCase()
{
    platform::installFontSubstitutes();
}

void TestIdleWindow::scrollBarsSettle_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::newRow("just shown") << QByteArray();
    QTest::newRow("after a slider move") << QByteArray("slider");
    QTest::newRow("after About opened and closed") << QByteArray("about");
}

void TestIdleWindow::scrollBarsSettle()
{
    QFETCH(QByteArray, before);

    Form1 w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    if (before == "slider") {
        QTest::keyClick(w.findChild<QSlider*>(QStringLiteral("sl_G(1)")), Qt::Key_PageDown);
    } else if (before == "about") {
        w.findChild<QAction*>(QStringLiteral("mnuAbout"))->trigger();
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName() == QLatin1String("frmAbout"))
                window->close();
        }
    }
    QCoreApplication::processEvents();

    // From here on nothing changes, so nothing on the window may move, for
    // as long as the sweep takes ten real steps (or waits out its rest first).
    const ScrollBarSwing swing(w);
    const QSignalSpy steps(control<NamePlate>(w, QStringLiteral("Frame2"))->stepTimer(), &QTimer::timeout);
    QTRY_VERIFY_WITH_TIMEOUT(steps.count() >= 10, 8000);
    QVERIFY2(swing.stopped().isEmpty(), qPrintable(QStringLiteral("scroll bars swing in ") +
                                                   swing.stopped().join(QStringLiteral(", "))));
    QCOMPARE(swing.changes(), 0);
}

QTEST_MAIN(TestIdleWindow)
#include "tst_idle_window.moc"
