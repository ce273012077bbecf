// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
// The Edit menu on the real main window: pasting a colour written as CSS,
// copying a colour and the page's style sheet, and undoing and redoing
// colours by the menu and by the keys, wherever the focus is.

#include "color/css_color.h"
#include "form_snapshot.h"
#include "mainwin/main_window.h"
#include "platform/balloon.h"
#include "platform/fonts.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSlider>
#include <QTest>
#include <QWheelEvent>

using tinctor::check::FormProbe;

namespace {

// The main window, shown and active, so that its shortcuts work.
struct ShownWindow {
    ShownWindow()
    {
        w.show();
        QApplication::setActiveWindow(&w);
        if (!QTest::qWaitForWindowActive(&w))
            qFatal("the main window did not become active");
    }

    QAction* action(const char* name) const { return control<QAction>(w, QLatin1String(name)); }
    QSlider* slider(const char* component, int slot) const
    {
        return control<QSlider>(w, QStringLiteral("sl_%1(%2)").arg(QLatin1String(component)).arg(slot));
    }
    QWidget* focused(const QString& name) const
    {
        auto* widget = control<QWidget>(w, name);
        widget->setFocus();
        return widget;
    }
    QString code(int slot) const { return probe.codeBox(slot)->text(); }

    Form1 w;
    FormProbe probe{w};
};

// A control key as a keyboard sends it, with the control character it types.
void controlKey(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers extra = {})
{
    const QString typed(QChar(char16_t(1 + (key - Qt::Key_A))));
    QTest::sendKeyEvent(QTest::KeyAction::Click, widget, key, typed, Qt::ControlModifier | extra);
}

void undoKey(QWidget* widget)
{
    controlKey(widget, Qt::Key_Z);
}

void redoKey(QWidget* widget)
{
    controlKey(widget, Qt::Key_Z, Qt::ShiftModifier);
}

void wheel(QWidget* widget, int notches)
{
    const QPointF at(widget->width() / 2, widget->height() / 2);
    QWheelEvent event(at, widget->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}

} // namespace

class TestEditCommands : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void menuItems();
    void pasteColor_data();
    void pasteColor();
    void copyColorAndCss();
    void dragIsOneStep();
    void runOnOneSliderIsOneStep_data();
    void runOnOneSliderIsOneStep();
    void runEndsWhenTheFocusMoves();
    void typedCodeIsOneStep();
    void undoKeysWorkWhereverTheFocusIs_data();
    void undoKeysWorkWhereverTheFocusIs();
    void sampleBoxKeepsItsOwnUndo();
};

void TestEditCommands::initTestCase()
{
    platform::installFontSubstitutes();
}

void TestEditCommands::init()
{
    QApplication::clipboard()->clear();
}

// The Edit menu's own items in their order, whatever else joins them, and
// no mnemonic used twice.
void TestEditCommands::menuItems()
{
    ShownWindow s;
    QStringList captions;
    QStringList mnemonics;
    for (const QAction* item : control<QMenu>(s.w, QStringLiteral("mnuEdit"))->actions()) {
        if (item->isSeparator())
            captions << QStringLiteral("-");
        else if (item->objectName().startsWith(QLatin1String("mnu")))
            captions << item->text();
        const QString text = item->text();
        const auto amp = text.indexOf(QLatin1Char('&'));
        if (amp >= 0 && amp + 1 < text.size()) {
            const QString key = text.mid(amp + 1, 1).toLower();
            QVERIFY2(!mnemonics.contains(key), qPrintable(text));
            mnemonics << key;
        }
    }
    QCOMPARE(captions.mid(0, 6), QStringList({QStringLiteral("&Undo"), QStringLiteral("&Redo"),
                                              QStringLiteral("-"), QStringLiteral("&Copy Color"),
                                              QStringLiteral("Copy CSS"), QStringLiteral("&Paste Color")}));
    QVERIFY(!s.action("mnuUndo")->isEnabled());
    QVERIFY(!s.action("mnuRedo")->isEnabled());
    QCOMPARE(s.action("mnuCopyCss")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+C")));
    QCOMPARE(s.action("mnuPasteColor")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+V")));
}

// Pasted into the Text slot by Ctrl+Shift+V in its code box. A colour sets
// the slot as a slider move would and is one step to undo; anything else
// changes nothing and says why under the box.
void TestEditCommands::pasteColor_data()
{
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("code"); // empty when refused

    QTest::newRow("hex with hash") << QStringLiteral("#ff8000") << QStringLiteral("FF8000");
    QTest::newRow("short hex without hash") << QStringLiteral("0f8") << QStringLiteral("00FF88");
    QTest::newRow("rgb with commas") << QStringLiteral("rgb(18, 52, 86)") << QStringLiteral("123456");
    QTest::newRow("hsl") << QStringLiteral("hsl(120 100% 50%)") << QStringLiteral("00FF00");
    QTest::newRow("named colour") << QStringLiteral("RebeccaPurple") << QStringLiteral("663399");
    QTest::newRow("spaces and semicolon") << QStringLiteral("  #1e90ff;\n") << QStringLiteral("1E90FF");
    QTest::newRow("translucent refused") << QStringLiteral("#ff800080") << QString();
    QTest::newRow("transparent refused") << QStringLiteral("transparent") << QString();
    QTest::newRow("unclosed rgb refused") << QStringLiteral("rgb(12, 34") << QString();
    QTest::newRow("prose refused") << QStringLiteral("see the logo") << QString();
    QTest::newRow("empty clipboard") << QString() << QString();
}

void TestEditCommands::pasteColor()
{
    QFETCH(QString, clipboard);
    QFETCH(QString, code);
    ShownWindow s;
    QWidget* box = s.focused(QStringLiteral("txtCode(2)"));
    QApplication::clipboard()->setText(clipboard);
    const auto before = s.probe.snapshot();

    controlKey(box, Qt::Key_V, Qt::ShiftModifier);

    const auto after = s.probe.snapshot();
    QCOMPARE(tinctor::check::firstViolation(after), std::nullopt);
    QCOMPARE(after.slots[1].sliders, before.slots[1].sliders);
    QCOMPARE(after.slots[3].sliders, before.slots[3].sliders);
    if (!code.isEmpty()) {
        QCOMPARE(s.code(2), code);
        QCOMPARE(s.action("mnuUndo")->text(), QStringLiteral("&Undo Text Color"));
        QCOMPARE(platform::shownBalloonText(box), QString());
        return;
    }
    QCOMPARE(after.slots[2].sliders, before.slots[2].sliders);
    QCOMPARE(s.code(2), QStringLiteral("000000"));
    QVERIFY(!after.slots[2].codeFlagged);
    QVERIFY(!s.action("mnuUndo")->isEnabled());
    const QString expected =
        clipboard.isEmpty() ? QStringLiteral("Nothing to paste: the clipboard holds no text.")
                            : QString::fromStdString(tinctor::parseCssColor(clipboard.toStdString()).message);
    QVERIFY(!expected.isEmpty());
    // Still there after the keys were let go.
    QCOMPARE(platform::shownBalloonText(box), expected);
}

void TestEditCommands::copyColorAndCss()
{
    ShownWindow s;
    QWidget* link = s.focused(QStringLiteral("txtCode(3)"));
    QTest::keyClick(link, Qt::Key_End);
    for (int n = 0; n < 6; ++n)
        QTest::keyClick(link, Qt::Key_Backspace);
    QTest::keyClicks(link, QStringLiteral("1e90ff"));

    s.action("mnuCopyColor")->trigger();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("#1E90FF"));

    // The text slot's, from its shown tab, when no code box has the focus.
    s.focused(QStringLiteral("sl_R(1)"));
    s.action("mnuCopyColor")->trigger();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("#FFFFFF"));

    controlKey(link, Qt::Key_C, Qt::ShiftModifier);
    QCOMPARE(QApplication::clipboard()->text(),
             QStringLiteral("body { background-color: #ffffff; color: #000000; }\n"
                            "a { color: #1e90ff; }\n"));
}

// However long the drag, press to release is one step.
void TestEditCommands::dragIsOneStep()
{
    ShownWindow s;
    QSlider* green = s.slider("G", 1);
    QTest::mousePress(green, Qt::LeftButton, {}, QPoint(green->width() / 2, 8));
    for (int y = 8; y < 208; ++y)
        QTest::mouseMove(green, QPoint(green->width() / 2, y / 2));
    QTest::mouseMove(green, QPoint(green->width() / 2, green->height() / 2));
    QTest::mouseRelease(green, Qt::LeftButton, {}, QPoint(green->width() / 2, green->height() / 2));
    const int dragged = green->value();
    QVERIFY(dragged < 200);

    QCOMPARE(s.action("mnuUndo")->text(), QStringLiteral("&Undo Back Color"));
    s.action("mnuUndo")->trigger();
    QCOMPARE(green->value(), 255);
    QCOMPARE(s.code(1), QStringLiteral("FFFFFF"));
    QVERIFY(!s.action("mnuUndo")->isEnabled());

    QCOMPARE(s.action("mnuRedo")->text(), QStringLiteral("&Redo Back Color"));
    s.action("mnuRedo")->trigger();
    QCOMPARE(green->value(), dragged);
    QCOMPARE(tinctor::check::firstViolation(s.probe.snapshot()), std::nullopt);
}

void TestEditCommands::runOnOneSliderIsOneStep_data()
{
    QTest::addColumn<bool>("byWheel");
    QTest::newRow("key presses") << false;
    QTest::newRow("wheel turns") << true;
}

void TestEditCommands::runOnOneSliderIsOneStep()
{
    QFETCH(bool, byWheel);
    ShownWindow s;
    QSlider* red = s.slider("R", 1);
    red->setFocus();
    const auto step = [&](int notches) {
        if (byWheel)
            wheel(red, notches);
        else
            QTest::keyClick(red, notches > 0 ? Qt::Key_Up : Qt::Key_Down);
    };

    // There and back again leaves nothing to undo.
    step(-1);
    step(1);
    QCOMPARE(red->value(), 255);
    QVERIFY(!s.action("mnuUndo")->isEnabled());

    for (int n = 0; n < 5; ++n)
        step(-1);
    const int stepped = red->value();
    QVERIFY(stepped < 255);
    s.action("mnuUndo")->trigger();
    QCOMPARE(red->value(), 255);
    QVERIFY(!s.action("mnuUndo")->isEnabled());
    s.action("mnuRedo")->trigger();
    QCOMPARE(red->value(), stepped);

    // A step after an undo starts a run of its own.
    s.action("mnuUndo")->trigger();
    step(-1);
    step(-1);
    s.action("mnuUndo")->trigger();
    QCOMPARE(red->value(), 255);
}

void TestEditCommands::runEndsWhenTheFocusMoves()
{
    ShownWindow s;
    QSlider* red = s.slider("R", 1);
    red->setFocus();
    QTest::keyClick(red, Qt::Key_Down);
    s.focused(QStringLiteral("sl_G(1)"));
    red->setFocus();
    QTest::keyClick(red, Qt::Key_Down);
    QCOMPARE(red->value(), 253);
    s.action("mnuUndo")->trigger();
    QCOMPARE(red->value(), 254);
}

// Nothing counts until the sixth digit; then the code is one step.
void TestEditCommands::typedCodeIsOneStep()
{
    ShownWindow s;
    QWidget* box = s.focused(QStringLiteral("txtCode(2)"));
    QTest::keyClick(box, Qt::Key_End);
    for (int n = 0; n < 6; ++n)
        QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, QStringLiteral("ff800"));
    QVERIFY(!s.action("mnuUndo")->isEnabled());
    QTest::keyClicks(box, QStringLiteral("0"));
    QCOMPARE(s.action("mnuUndo")->text(), QStringLiteral("&Undo Text Color"));

    undoKey(box);
    QCOMPARE(s.code(2), QStringLiteral("000000"));
    QVERIFY(!s.action("mnuUndo")->isEnabled());
    redoKey(box);
    QCOMPARE(s.code(2), QStringLiteral("FF8000"));
}

// Ctrl+Z undoes the colour from any control but the samples, and never
// what was typed into the box that has the focus, not even once no colour
// is left to undo.
void TestEditCommands::undoKeysWorkWhereverTheFocusIs_data()
{
    QTest::addColumn<QString>("focus");
    QTest::newRow("code box of another slot") << QStringLiteral("txtCode(1)");
    QTest::newRow("value box") << QStringLiteral("txt_B(1)");
    QTest::newRow("slider") << QStringLiteral("sl_R(1)");
}

void TestEditCommands::undoKeysWorkWhereverTheFocusIs()
{
    QFETCH(QString, focus);
    ShownWindow s;
    s.w.applySlotColor(0, {1, 2, 3}); // no slot: nothing to undo
    QVERIFY(!s.action("mnuUndo")->isEnabled());
    s.w.applySlotColor(3, {1, 2, 3});
    QWidget* widget = s.focused(focus);
    // An edit of the box's own, short of a colour, that its own undo
    // would take back.
    auto* box = qobject_cast<QLineEdit*>(widget);
    if (box) {
        QTest::keyClick(box, Qt::Key_End);
        QTest::keyClick(box, Qt::Key_Backspace);
        QVERIFY(box->isUndoAvailable());
    }
    const QString typed = box ? box->text() : QString();

    undoKey(widget);
    QCOMPARE(s.code(3), QStringLiteral("FF0000"));
    redoKey(widget);
    QCOMPARE(s.code(3), QStringLiteral("010203"));
    undoKey(widget);
    undoKey(widget); // nothing left to undo
    QCOMPARE(s.code(3), QStringLiteral("FF0000"));
    QCOMPARE(s.code(1), focus == QLatin1String("txtCode(1)") ? typed : QStringLiteral("FFFFFF"));
    if (box)
        QCOMPARE(box->text(), typed);
}

// In the sample text the keys edit the sample; the menu still undoes colour.
void TestEditCommands::sampleBoxKeepsItsOwnUndo()
{
    ShownWindow s;
    s.w.applySlotColor(2, {1, 2, 3});
    auto* sample = static_cast<QPlainTextEdit*>(s.focused(QStringLiteral("txt_TextTest")));
    const QString text = sample->toPlainText();
    QTest::keyClicks(sample, QStringLiteral("x"));
    QVERIFY(sample->toPlainText() != text);

    undoKey(sample);
    QCOMPARE(sample->toPlainText(), text);
    QCOMPARE(s.code(2), QStringLiteral("010203"));
    s.action("mnuUndo")->trigger();
    QCOMPARE(s.code(2), QStringLiteral("000000"));
}

QTEST_MAIN(TestEditCommands)
#include "tst_edit_commands.moc"
