// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
// The main window without a mouse: the order in which Tab visits the
// controls, and the window-wide keys that switch the slider panels from
// wherever the focus is, Ctrl+Tab inside the text sample and on the tab
// strip (which both want that key for themselves) included.

#include "mainwin/main_window.h"
#include "platform/fonts.h"
#include "platform/tab_strip.h"
#include "tests/support/find_control.h"

#include <QApplication>
#include <QGroupBox>
#include <QTabBar>
#include <QTest>

namespace {

// The focus widget's object name; the tab strip's bar by its owner's name.
QString focusName()
{
    QWidget* focus = QApplication::focusWidget();
    if (!focus)
        return QStringLiteral("(none)");
    if (qobject_cast<QTabBar*>(focus))
        return focus->parentWidget()->objectName();
    return focus->objectName();
}

QStringList tabOrder(int slot)
{
    const QString s = QString::number(slot);
    return {QStringLiteral("txtCode(1)"),
            QStringLiteral("txtCode(2)"),
            QStringLiteral("txtCode(3)"),
            QStringLiteral("txt_LinkTest"),
            QStringLiteral("txt_TextTest"),
            QStringLiteral("TabStrip1"),
            u"sl_R(" % s % u')',
            u"sl_G(" % s % u')',
            u"sl_B(" % s % u')',
            u"txt_R(" % s % u')',
            u"txt_G(" % s % u')',
            u"txt_B(" % s % u')',
            QStringLiteral("contrastText"),
            QStringLiteral("contrastLink"),
            QStringLiteral("contrastLinkText"),
            QStringLiteral("txtCode(1)")};
}

} // namespace

class TestKeyboard : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void tabVisitsEveryControlInOrder_data();
    void tabVisitsEveryControlInOrder();
    void panelKeysWorkFromAnyControl_data();
    void panelKeysWorkFromAnyControl();
};

void TestKeyboard::initTestCase()
{
    platform::installFontSubstitutes();
}

void TestKeyboard::tabVisitsEveryControlInOrder_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<bool>("backwards");
    QTest::newRow("Back panel") << 1 << false;
    QTest::newRow("Link panel") << 3 << false;
    QTest::newRow("Text panel, Shift+Tab") << 2 << true;
}

void TestKeyboard::tabVisitsEveryControlInOrder()
{
    QFETCH(int, slot);
    QFETCH(bool, backwards);
    Form1 w;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    control<platform::TabStrip>(w, QStringLiteral("TabStrip1"))->setCurrentIndex(slot - 1);
    control<QWidget>(w, QStringLiteral("txtCode(1)"))->setFocus();

    QStringList expected = tabOrder(slot);
    if (backwards)
        std::reverse(expected.begin(), expected.end());
    QStringList seen = {focusName()};
    for (qsizetype k = 1; k < expected.size(); ++k) {
        QTest::keyClick(QApplication::focusWidget(), backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                        backwards ? Qt::ShiftModifier : Qt::NoModifier);
        seen << focusName();
    }
    QCOMPARE(seen, expected);
}

void TestKeyboard::panelKeysWorkFromAnyControl_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("startSlot");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("slot");
    const int ctrl = Qt::ControlModifier;
    const int ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    const QString code = QStringLiteral("txtCode(2)");
    QTest::newRow("Ctrl+3 from a code box") << code << 1 << int(Qt::Key_3) << ctrl << 3;
    QTest::newRow("Ctrl+2 from a code box") << code << 1 << int(Qt::Key_2) << ctrl << 2;
    QTest::newRow("Ctrl+1 from a slider") << QStringLiteral("sl_G(3)") << 3 << int(Qt::Key_1) << ctrl << 1;
    QTest::newRow("Ctrl+Tab steps on") << code << 1 << int(Qt::Key_Tab) << ctrl << 2;
    QTest::newRow("Ctrl+Tab wraps from Link to Back") << code << 3 << int(Qt::Key_Tab) << ctrl << 1;
    QTest::newRow("Ctrl+Shift+Tab steps back") << code << 3 << int(Qt::Key_Backtab) << ctrlShift << 2;
    QTest::newRow("Ctrl+Shift+Tab wraps from Back to Link")
        << code << 1 << int(Qt::Key_Backtab) << ctrlShift << 3;
    QTest::newRow("Ctrl+Tab in the text sample")
        << QStringLiteral("txt_TextTest") << 1 << int(Qt::Key_Tab) << ctrl << 2;
    QTest::newRow("Ctrl+Shift+Tab in the text sample")
        << QStringLiteral("txt_TextTest") << 2 << int(Qt::Key_Backtab) << ctrlShift << 1;
    QTest::newRow("Ctrl+Tab on the tab strip")
        << QStringLiteral("TabStrip1") << 1 << int(Qt::Key_Tab) << ctrl << 2;
    QTest::newRow("Ctrl+Shift+Tab on the tab strip")
        << QStringLiteral("TabStrip1") << 1 << int(Qt::Key_Backtab) << ctrlShift << 3;
    QTest::newRow("Ctrl+2 on a readout")
        << QStringLiteral("contrastLink") << 1 << int(Qt::Key_2) << ctrl << 2;
}

void TestKeyboard::panelKeysWorkFromAnyControl()
{
    QFETCH(QString, focus);
    QFETCH(int, startSlot);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, slot);
    Form1 w;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    auto* tabs = control<platform::TabStrip>(w, QStringLiteral("TabStrip1"));
    tabs->setCurrentIndex(startSlot - 1);
    QWidget* start = control<QWidget>(w, focus);
    start->setFocus();
    QVERIFY(start->hasFocus());
    const QString sampleText =
        control<QWidget>(w, QStringLiteral("txt_TextTest"))->property("plainText").toString();

    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key),
                    static_cast<Qt::KeyboardModifiers>(modifiers));

    QCOMPARE(shownPanel(w), slot);
    QCOMPARE(tabs->selectedIndex(), slot);
    for (int other = 1; other <= 3; ++other) {
        auto* panel = control<QGroupBox>(w, QStringLiteral("Frame(%1)").arg(other));
        QCOMPARE(panel->isVisible(), other == slot);
    }
    QCOMPARE(control<QGroupBox>(w, QStringLiteral("Frame(%1)").arg(slot))->pos(),
             control<QGroupBox>(w, QStringLiteral("Frame(1)"))->pos());
    // The key switched panels and typed nothing.
    QCOMPARE(control<QWidget>(w, QStringLiteral("txt_TextTest"))->property("plainText").toString(),
             sampleText);
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
