// Editing keys in a code box as an X11 keyboard sends them: Delete comes
// with the character DEL ("\x7f"), which is no typed character of a colour
// code and must not be taken for one by the key filter.

#include "mainwin/main_window.h"
#include "platform/fonts.h"

#include <QLineEdit>
#include <QTest>

class TestCodeBoxKeys : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void deleteRemovesTheNextCharacter();
};

void TestCodeBoxKeys::initTestCase()
{
    platform::installFontSubstitutes();
}

void TestCodeBoxKeys::deleteRemovesTheNextCharacter()
{
    Form1 w;
    auto* box = w.findChild<QLineEdit*>(QStringLiteral("txtCode(1)"));
    QVERIFY(box);
    QTest::keyClick(box, Qt::Key_Home);
    QTest::sendKeyEvent(QTest::KeyAction::Click, box, Qt::Key_Delete, QStringLiteral("\x7f"), Qt::NoModifier);
    QCOMPARE(box->text(), QStringLiteral("FFFFF"));
}

QTEST_MAIN(TestCodeBoxKeys)
#include "tst_code_box_keys.moc"
