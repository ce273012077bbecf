// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
// The main window driven by real key and mouse events: first sight, typed
// and pasted codes, user and program slider moves, the panel switch and
// the name-plate sweep.

#include "mainwin/main_window.h"
#include "mainwin/name_plate.h"
#include "platform/fonts.h"
#include "platform/merge_line.h"
#include "platform/slider.h"
#include "platform/still_label.h"
#include "platform/twips.h"
#include "tests/support/find_control.h"

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <functional>

namespace {

QLineEdit* codeBox(const QWidget& w, int slot)
{
    return control<QLineEdit>(w, QStringLiteral("txtCode(%1)").arg(slot));
}

platform::Slider* slider(const QWidget& w, const char* component, int slot)
{
    return control<platform::Slider>(w, QStringLiteral("sl_%1(%2)").arg(QLatin1String(component)).arg(slot));
}

QString valueText(const QWidget& w, const char* component, int slot)
{
    return control<QLineEdit>(w, QStringLiteral("txt_%1(%2)").arg(QLatin1String(component)).arg(slot))
        ->text();
}

QList<int> sliderValues(const QWidget& w, int slot)
{
    return {slider(w, "R", slot)->value(), slider(w, "G", slot)->value(), slider(w, "B", slot)->value()};
}

QColor baseColor(const QWidget* widget)
{
    return widget->palette().color(QPalette::Base);
}

QColor textColor(const QWidget* widget)
{
    return widget->palette().color(QPalette::Text);
}

// A control character as a real keyboard sends it: Ctrl+V types "\x16".
void sendControlKey(QWidget* widget, Qt::Key key, char16_t character)
{
    QTest::sendKeyEvent(QTest::KeyAction::Click, widget, key, QString(QChar(character)), Qt::ControlModifier);
}

// A point on a vertical slider's groove halfway between its handle and the
// groove's lower end, wherever the style draws them.
QPoint belowHandle(const QSlider* slider)
{
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    option.singleStep = slider->singleStep();
    option.pageStep = slider->pageStep();
    option.tickPosition = slider->tickPosition();
    option.tickInterval = slider->tickInterval();
    option.upsideDown = !slider->invertedAppearance();
    option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    const QStyle* style = slider->style();
    const QRect handle = style->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider);
    const QRect groove = style->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, slider);
    return {handle.center().x(), (handle.bottom() + groove.bottom()) / 2 + 1};
}

void clickTab(const QWidget& w, int index)
{
    auto* bar = w.findChild<QTabBar*>();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
}

} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void firstSight();
    void typedKeys_data();
    void typedKeys();
    void pastedText_data();
    void pastedText();
    void userSliderMovesUpdateTheSlot_data();
    void userSliderMovesUpdateTheSlot();
    void programSliderMoveRaisesNoScroll();
    void tabsAndPanelsAreCaptioned_data();
    void tabsAndPanelsAreCaptioned();
    void tabsSwitchPanels();
    void hiddenSlotStillTakesTypedCode();
    void commandsActOnFocusedCodeBoxElseShownPanel();
    void sweepStepsAcrossThenRests();
    void sweepStandsStillWhileNotShown();
    void nameLooksAsAPlainLabelDoes();
};

void TestMainWindow::initTestCase()
{
    platform::installFontSubstitutes();
}

void TestMainWindow::firstSight()
{
    Form1 w;
    QCOMPARE(w.windowTitle(), QStringLiteral("Tinctor[*]"));
    QVERIFY(!w.isWindowModified());
    QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(control<QWidget>(w, QStringLiteral("client"))->size(), QSize(315, 259));
    QCOMPARE(shownPanel(w), 1);
    QVERIFY(!control<QGroupBox>(w, QStringLiteral("Frame(1)"))->isHidden());
    QVERIFY(control<QGroupBox>(w, QStringLiteral("Frame(2)"))->isHidden());
    QVERIFY(control<QGroupBox>(w, QStringLiteral("Frame(3)"))->isHidden());

    QCOMPARE(sliderValues(w, 1), QList<int>({255, 255, 255}));
    for (const char* c : {"R", "G", "B"})
        QCOMPARE(valueText(w, c, 1), QStringLiteral("255"));
    QCOMPARE(codeBox(w, 1)->text(), QStringLiteral("FFFFFF"));
    QCOMPARE(codeBox(w, 2)->text(), QStringLiteral("000000"));
    QCOMPARE(codeBox(w, 3)->text(), QStringLiteral("FF0000"));

    const auto* text = control<QPlainTextEdit>(w, QStringLiteral("txt_TextTest"));
    const auto* link = control<QLineEdit>(w, QStringLiteral("txt_LinkTest"));
    QCOMPARE(baseColor(text), QColor(Qt::white));
    QCOMPARE(baseColor(link), QColor(Qt::white));
    QCOMPARE(textColor(text), QColor(Qt::black));
    QCOMPARE(textColor(link), QColor(Qt::red));
    QVERIFY(w.editor().syncCode());
}

void TestMainWindow::typedKeys_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QList<int>>("sliders");
    // Pressed after the typing with the cursor at the start, with the text
    // an X11 keyboard sends along; Qt::Key_unknown for none.
    QTest::addColumn<int>("editKey");
    QTest::addColumn<QString>("editText");
    const QList<int> unchanged{0, 0, 0};
    const int none = Qt::Key_unknown;
    QTest::newRow("lower case moves sliders on the sixth")
        << QStringLiteral("ff8000") << QStringLiteral("ff8000") << QList<int>{255, 128, 0} << none
        << QString();
    QTest::newRow("five characters move nothing")
        << QStringLiteral("ff800") << QStringLiteral("ff800") << unchanged << none << QString();
    QTest::newRow("upper-case letters dropped")
        << QStringLiteral("FF8000") << QStringLiteral("8000") << unchanged << none << QString();
    QTest::newRow("only hex digits kept") << QStringLiteral("#12 x3g4$56") << QStringLiteral("123456")
                                          << QList<int>{0x12, 0x34, 0x56} << none << QString();
    QTest::newRow("at most six kept") << QStringLiteral("abcdef01") << QStringLiteral("abcdef")
                                      << QList<int>{0xab, 0xcd, 0xef} << none << QString();
    // Delete comes with the character DEL, which is no typed character of a
    // colour code and must not be taken for one by the key filter.
    QTest::newRow("delete with its DEL character removes the next one")
        << QStringLiteral("ff8000") << QStringLiteral("f8000") << QList<int>{255, 128, 0}
        << int(Qt::Key_Delete) << QStringLiteral("\x7f");
}

void TestMainWindow::typedKeys()
{
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    QFETCH(QList<int>, sliders);
    QFETCH(int, editKey);
    QFETCH(QString, editText);

    Form1 w;
    QLineEdit* box = codeBox(w, 2);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, keys);
    if (editKey != Qt::Key_unknown) {
        QTest::keyClick(box, Qt::Key_Home);
        QTest::sendKeyEvent(QTest::KeyAction::Click, box, Qt::Key(editKey), editText, Qt::NoModifier);
    }
    QCOMPARE(box->text(), shown);
    QCOMPARE(sliderValues(w, 2), sliders);
    QVERIFY(w.editor().syncCode());
}

void TestMainWindow::pastedText_data()
{
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QList<int>>("sliders");
    QTest::addColumn<bool>("flagged");
    QTest::newRow("over-long code cut to six")
        << QStringLiteral("8000ff99") << QStringLiteral("8000ff") << QList<int>{128, 0, 255} << false;
    QTest::newRow("upper case pasted is read")
        << QStringLiteral("ABCDEF") << QStringLiteral("ABCDEF") << QList<int>{0xab, 0xcd, 0xef} << false;
    QTest::newRow("not hex changes nothing")
        << QStringLiteral("12zz56") << QStringLiteral("12zz56") << QList<int>{255, 0, 0} << true;
    QTest::newRow("cyrillic changes nothing")
        << QStringLiteral("цвет12") << QStringLiteral("цвет12") << QList<int>{255, 0, 0} << true;
}

void TestMainWindow::pastedText()
{
    QFETCH(QString, clipboard);
    QFETCH(QString, shown);
    QFETCH(QList<int>, sliders);
    QFETCH(bool, flagged);

    Form1 w;
    QLineEdit* box = codeBox(w, 3);
    QApplication::clipboard()->setText(clipboard);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(box->text(), shown);
    QCOMPARE(sliderValues(w, 3), sliders);
    QCOMPARE(!box->toolTip().isEmpty(), flagged);
    QCOMPARE(codeBox(w, 1)->text(), QStringLiteral("FFFFFF"));

    // Deleting a character clears the mark, whatever was pasted.
    QTest::keyClick(box, Qt::Key_Backspace);
    QVERIFY(box->toolTip().isEmpty());
    QCOMPARE(sliderValues(w, 3), sliders);
}

void TestMainWindow::userSliderMovesUpdateTheSlot_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("green");
    QTest::addColumn<QString>("code");
    QTest::newRow("arrow down steps 1") << int(Qt::Key_Down) << 254 << QStringLiteral("FFFEFF");
    QTest::newRow("page down steps 20") << int(Qt::Key_PageDown) << 235 << QStringLiteral("FFEBFF");
    QTest::newRow("home goes to 0") << int(Qt::Key_Home) << 0 << QStringLiteral("FF00FF");
}

void TestMainWindow::userSliderMovesUpdateTheSlot()
{
    QFETCH(int, key);
    QFETCH(int, green);
    QFETCH(QString, code);

    Form1 w;
    platform::Slider* g = slider(w, "G", 1);
    QSignalSpy scrolls(g, &platform::Slider::Scroll);
    QTest::keyClick(g, Qt::Key(key));
    QCOMPARE(scrolls.count(), 1);
    QCOMPARE(g->value(), green);
    QCOMPARE(valueText(w, "G", 1), QString::number(green));
    QCOMPARE(codeBox(w, 1)->text(), code);
    QCOMPARE(baseColor(control<QPlainTextEdit>(w, QStringLiteral("txt_TextTest"))), QColor(255, green, 255));
}

void TestMainWindow::programSliderMoveRaisesNoScroll()
{
    Form1 w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    platform::Slider* r = slider(w, "R", 1);
    QSignalSpy scrolls(r, &platform::Slider::Scroll);

    r->setValue(10);
    QCOMPARE(scrolls.count(), 0);
    QCOMPARE(codeBox(w, 1)->text(), QStringLiteral("FFFFFF"));

    // A click on the groove below the thumb is the user's: a page down.
    QTest::mouseClick(r, Qt::LeftButton, {}, belowHandle(r));
    QCOMPARE(scrolls.count(), 1);
    QCOMPARE(codeBox(w, 1)->text(), QStringLiteral("00FFFF"));
    // A key at the end of the range moves nothing and raises nothing.
    QTest::keyClick(r, Qt::Key_Down);
    QCOMPARE(scrolls.count(), 1);
}

void TestMainWindow::tabsAndPanelsAreCaptioned_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<QString>("panel");
    QTest::newRow("back") << 1 << QStringLiteral("Back") << QStringLiteral("Цвет фона")
                          << QStringLiteral("BackColor :");
    QTest::newRow("text") << 2 << QStringLiteral("Text") << QStringLiteral("Цвет Текста")
                          << QStringLiteral("Text Color");
    QTest::newRow("link") << 3 << QStringLiteral("Link") << QStringLiteral("Цвет Ссылки")
                          << QStringLiteral("Link Color :");
}

// Each tab names its slot, and the pointer resting on it shows its tooltip;
// the slot's panel, once shown, bears its own caption.
void TestMainWindow::tabsAndPanelsAreCaptioned()
{
    QFETCH(int, slot);
    QFETCH(QString, tab);
    QFETCH(QString, tip);
    QFETCH(QString, panel);
    Form1 w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto* bar = w.findChild<QTabBar*>();
    QCOMPARE(bar->count(), 3);
    QCOMPARE(bar->tabText(slot - 1), tab);

    const QPoint at = bar->tabRect(slot - 1).center();
    QHelpEvent rest(QEvent::ToolTip, at, bar->mapToGlobal(at));
    QApplication::sendEvent(bar, &rest);
    QTRY_COMPARE(QToolTip::text(), tip);
    QToolTip::hideText();

    clickTab(w, slot - 1);
    QCOMPARE(control<QGroupBox>(w, QStringLiteral("Frame(%1)").arg(slot))->title(), panel);
}

void TestMainWindow::tabsSwitchPanels()
{
    Form1 w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto* back = control<QGroupBox>(w, QStringLiteral("Frame(1)"));
    auto* link = control<QGroupBox>(w, QStringLiteral("Frame(3)"));
    const QPoint panelPlace(platform::toPixels(2400), platform::toPixels(360));

    clickTab(w, 2);
    QCOMPARE(shownPanel(w), 3);
    QVERIFY(link->isVisible());
    QVERIFY(!back->isVisible());
    QCOMPARE(link->pos(), panelPlace);

    clickTab(w, 2);
    QCOMPARE(shownPanel(w), 3);
    QVERIFY(link->isVisible());

    clickTab(w, 0);
    QCOMPARE(shownPanel(w), 1);
    QVERIFY(back->isVisible());
    QVERIFY(!link->isVisible());
    QCOMPARE(link->pos(), panelPlace);
}

void TestMainWindow::commandsActOnFocusedCodeBoxElseShownPanel()
{
    Form1 w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    clickTab(w, 2);
    slider(w, "R", 3)->setFocus();
    QTRY_COMPARE(w.commandSlot(), 3);
    codeBox(w, 2)->setFocus();
    QTRY_COMPARE(w.commandSlot(), 2);
}

void TestMainWindow::hiddenSlotStillTakesTypedCode()
{
    Form1 w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    clickTab(w, 2);
    QLineEdit* box = codeBox(w, 1);
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("102030"));
    QCOMPARE(sliderValues(w, 1), QList<int>({0x10, 0x20, 0x30}));
    QCOMPARE(valueText(w, "B", 1), QStringLiteral("48"));

    // Ctrl+V dropped by the key filter: neither typed nor pasted.
    QApplication::clipboard()->setText(QStringLiteral("ffffff"));
    sendControlKey(box, Qt::Key_V, u'\x16');
    QCOMPARE(box->text(), QStringLiteral("102030"));
}

void TestMainWindow::sweepStepsAcrossThenRests()
{
    Form1 w;
    auto* plate = control<NamePlate>(w, QStringLiteral("Frame2"));
    platform::MergeLine* line = plate->line();
    // A step every 8 ms, a rest of 5 s.
    QCOMPARE(plate->stepTimer()->interval(), 8);
    QCOMPARE(plate->restTimer()->interval(), 5000);
    plate->stepTimer()->stop();
    plate->restTimer()->stop();
    QVERIFY(!line->isHidden());
    QCOMPARE(line->X1(), 0.0);

    QList<double> shownAt;
    while (!line->isHidden()) {
        plate->Timer1_Timer();
        if (!line->isHidden()) {
            QCOMPARE(line->X2(), line->X1());
            shownAt << line->X1();
        }
        QVERIFY(shownAt.size() < 100);
    }
    QList<double> expected;
    for (double x = 50; x <= 900; x += 50)
        expected << x;
    QCOMPARE(shownAt, expected);
    QCOMPARE(line->X1(), 0.0);
    QVERIFY(!plate->stepTimer()->isActive());
    QVERIFY(plate->restTimer()->isActive());

    plate->Timer2_Timer();
    QVERIFY(!line->isHidden());
    QCOMPARE(line->X1(), 0.0);
    QVERIFY(plate->stepTimer()->isActive());
    QVERIFY(!plate->restTimer()->isActive());
}

// Hidden, the sweep stops both timers; shown again, it rests once first.
void TestMainWindow::sweepStandsStillWhileNotShown()
{
    Form1 w;
    NamePlate* plate = control<NamePlate>(w, QStringLiteral("Frame2"));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QVERIFY(plate->stepTimer()->isActive() || plate->restTimer()->isActive());

    w.hide();
    QTRY_VERIFY(!plate->stepTimer()->isActive() && !plate->restTimer()->isActive());
    QVERIFY(plate->line()->isHidden());
    QCOMPARE(plate->line()->X1(), 0.0);

    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTRY_VERIFY(plate->restTimer()->isActive());
    QVERIFY(!plate->stepTimer()->isActive());
    QVERIFY(plate->line()->isHidden());
}

// The name under the sweep is drawn once and copied: it must look exactly as
// a plain label, and follow a new text, font or palette.
void TestMainWindow::nameLooksAsAPlainLabelDoes()
{
    QWidget pair;
    auto* still = new platform::StillLabel(QStringLiteral("Malvoy"), &pair);
    auto* plain = new QLabel(QStringLiteral("Malvoy"), &pair);
    for (QLabel* label : {static_cast<QLabel*>(still), plain}) {
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        label->setAutoFillBackground(true);
        label->setBackgroundRole(QPalette::Button);
        label->resize(61, 30);
    }
    const auto sameLook = [&] { return still->grab().toImage() == plain->grab().toImage(); };
    QVERIFY(sameLook());

    const QList<std::function<void(QLabel*)>> changes = {
        [](QLabel* l) { l->setText(QStringLiteral("Two words")); },
        [](QLabel* l) { l->setFont(platform::makeFont(QStringLiteral("Times New Roman"), 14.25)); },
        [](QLabel* l) {
            QPalette p = l->palette();
            p.setColor(QPalette::WindowText, Qt::darkRed);
            l->setPalette(p);
        },
        [](QLabel* l) { l->resize(40, 50); },
    };
    for (const auto& change : changes) {
        change(still);
        change(plain);
        QVERIFY(sameLook());
    }
}

QTEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
