// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
// The Readable Colors window with the main window it serves: how it is
// opened, what Return, a click on the picture and the arrow keys do to the
// page, how it follows the main window, and how it goes away.

#include "color/contrast.h"
#include "dialogs/readable_plane.h"
#include "dialogs/readable_window.h"
#include "mainwin/main_window.h"
#include "mainwin/page_model.h"
#include "platform/slider.h"
#include "tests/support/find_control.h"
#include "tests/support/reference_color.h"
#include "tests/support/web_code.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QToolButton>

#include <cmath>
#include <numbers>

using tinctor::Color;

namespace {

// The slot's colour as its sliders, the only colour state, hold it.
Color slotColor(const Form1& w, int slot)
{
    const auto value = [&](const char* part) {
        return static_cast<std::uint8_t>(
            control<QSlider>(w, QStringLiteral("sl_%1(%2)").arg(QLatin1String(part)).arg(slot))->value());
    };
    return {value("R"), value("G"), value("B")};
}

QString code(Color c)
{
    return webCode(c);
}

QWidgetList openReadableWindows()
{
    QWidgetList found;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String("ReadableWindow") && w->isVisible())
            found << w;
    }
    return found;
}

QString slotLine(const QWidget& window)
{
    return control<QLabel>(window, QStringLiteral("readableSlot"))->text();
}

// The main window on screen and active, as a user would have it.
struct Shown {
    Form1 w;

    Shown()
    {
        w.show();
        QApplication::setActiveWindow(&w);
        if (!QTest::qWaitForWindowActive(&w))
            qFatal("the main window did not become active");
    }

    ReadableWindow* readable() const { return w.findChild<ReadableWindow*>(); }

    // Opens the window for the link by its readout, and waits until it is up.
    ReadableWindow* openForLink()
    {
        QTest::mouseClick(control<QToolButton>(w, QStringLiteral("contrastLink")), Qt::LeftButton);
        ReadableWindow* window = readable();
        if (!window || !QTest::qWaitForWindowExposed(window))
            qFatal("the Readable Colors window did not open");
        return window;
    }
};

// Lets the window catch up with the colours it was handed.
void settle()
{
    QCoreApplication::sendPostedEvents();
}

} // namespace

class TestReadableWindow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readoutOpensItsSlot_data();
    void readoutOpensItsSlot();
    void editMenuOpensForTheCommandSlot();
    void returnAppliesTheNearerAnswer_data();
    void returnAppliesTheNearerAnswer();
    void sideWithoutAnswerSaysWhy();
    void jointAnswerWhereTheLinkAloneHasNone_data();
    void jointAnswerWhereTheLinkAloneHasNone();
    void clickAndDragOnThePictureSetTheColorUnderThePointer();
    void arrowKeysMoveTheRingAndReturnAppliesIt();
    void followsASliderMove();
    void pictureIsMadeAgainOnlyWhenItChanges();
    void simulationNote_data();
    void simulationNote();
    void escapeAndTheMainWindowCloseIt();
    void forEveryReader();
    void warningReadoutOpensForEveryReader();
};

void TestReadableWindow::readoutOpensItsSlot_data()
{
    QTest::addColumn<QString>("readout");
    QTest::addColumn<int>("key"); // 0: a click
    QTest::addColumn<QString>("slot");
    QTest::newRow("text readout, click")
        << QStringLiteral("contrastText") << 0 << QStringLiteral("Text  #000000");
    QTest::newRow("link readout, Return")
        << QStringLiteral("contrastLink") << int(Qt::Key_Return) << QStringLiteral("Link  #FF0000");
    QTest::newRow("link/text readout, Space")
        << QStringLiteral("contrastLinkText") << int(Qt::Key_Space) << QStringLiteral("Link  #FF0000");
}

void TestReadableWindow::readoutOpensItsSlot()
{
    QFETCH(QString, readout);
    QFETCH(int, key);
    QFETCH(QString, slot);
    Shown shown;
    auto* button = control<QToolButton>(shown.w, readout);
    if (key == 0) {
        QTest::mouseClick(button, Qt::LeftButton);
    } else {
        button->setFocus();
        QTest::keyClick(button, Qt::Key(key));
    }
    QTRY_COMPARE(openReadableWindows().size(), 1);
    QWidget* window = openReadableWindows().first();
    QCOMPARE(window->windowTitle(), QStringLiteral("Readable Colors"));
    QCOMPARE(slotLine(*window), slot);
    QVERIFY(control<QRadioButton>(*window, QStringLiteral("targetAA"))->isChecked());
}

// Ctrl+R opens it for the slot of the focused code box; asked again, for
// another slot, it is the same window turned to that slot.
void TestReadableWindow::editMenuOpensForTheCommandSlot()
{
    Shown shown;
    QAction* item = control<QAction>(shown.w, QStringLiteral("mnuSuggestReadable"));
    QCOMPARE(item->text().remove(QLatin1Char('&')), QStringLiteral("Suggest Readable Colors…"));
    QCOMPARE(item->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));

    auto* textCode = control<QLineEdit>(shown.w, QStringLiteral("txtCode(2)"));
    textCode->setFocus();
    QTest::keyClick(textCode, Qt::Key_R, Qt::ControlModifier);
    QTRY_COMPARE(openReadableWindows().size(), 1);
    const QPointer<QWidget> first = openReadableWindows().first();
    QCOMPARE(slotLine(*first), QStringLiteral("Text  #000000"));
    QCOMPARE(textCode->text(), QStringLiteral("000000"));

    shown.openForLink();
    QCOMPARE(openReadableWindows(), QWidgetList{first});
    QCOMPARE(slotLine(*first), QStringLiteral("Link  #FF0000"));
}

void TestReadableWindow::returnAppliesTheNearerAnswer_data()
{
    QTest::addColumn<uint>("link");
    QTest::addColumn<uint>("answer");
    QTest::newRow("red link: darker") << 0xFF0000u << 0xEE0000u;
    QTest::newRow("blue link: lighter") << 0x0000FFu << 0x0038FFu;
}

// Return takes the nearer answer; the strip then passes, and the window
// says there is nothing left to change.
void TestReadableWindow::returnAppliesTheNearerAnswer()
{
    QFETCH(uint, link);
    QFETCH(uint, answer);
    Shown shown;
    shown.w.applySlotColor(3, web(link));
    ReadableWindow* window = shown.openForLink();
    QTRY_VERIFY(QApplication::focusWidget() && QApplication::focusWidget()->window() == window);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(code(slotColor(shown.w, 3)), code(web(answer)));
    QVERIFY(control<QToolButton>(shown.w, QStringLiteral("contrastLink"))
                ->text()
                .startsWith(QStringLiteral("✓")));
    QTRY_VERIFY(control<QLabel>(*window, QStringLiteral("readablePasses"))->isVisible());
    QVERIFY(!control<QPushButton>(*window, QStringLiteral("readableDarker"))->isVisible());
}

// Red links on white with black text: nothing lighter than red passes on
// white, and the disabled side says which pair rules it out.
void TestReadableWindow::sideWithoutAnswerSaysWhy()
{
    Shown shown;
    ReadableWindow* window = shown.openForLink();
    auto* darker = control<QPushButton>(*window, QStringLiteral("readableDarker"));
    auto* lighter = control<QPushButton>(*window, QStringLiteral("readableLighter"));
    QCOMPARE(darker->text(), QStringLiteral("Darker #EE0000  4.53:1"));
    QVERIFY(darker->isEnabled() && darker->isDefault());
    QVERIFY(!lighter->isEnabled());
    QCOMPARE(lighter->text(), QStringLiteral("No lighter color passes Link/Back"));
}

void TestReadableWindow::jointAnswerWhereTheLinkAloneHasNone_data()
{
    QTest::addColumn<uint>("back");
    QTest::addColumn<uint>("text");
    QTest::addColumn<uint>("link");
    QTest::addColumn<QString>("offer");
    QTest::newRow("grey text on white: darker text")
        << 0xFFFFFFu << 0x555555u << 0x0B5CADu << QStringLiteral("Darker text #2D2D2D and link #2E77CA");
    QTest::newRow("grey text on a dark page: lighter text")
        << 0x121212u << 0x9A9A9Au << 0x8AB4F8u << QStringLiteral("Lighter text #DBDBDB and link #557DBD");
}

// Text too near the middle leaves no link colour that passes on the
// background and against the text: the window offers the text a step away
// from the background with a link that then passes. Return applies both,
// each a step of its own to undo; the page then passes and the offer goes.
void TestReadableWindow::jointAnswerWhereTheLinkAloneHasNone()
{
    QFETCH(uint, back);
    QFETCH(uint, text);
    QFETCH(uint, link);
    QFETCH(QString, offer);
    Shown shown;
    shown.w.applySlotColor(1, web(back));
    shown.w.applySlotColor(2, web(text));
    shown.w.applySlotColor(3, web(link));
    ReadableWindow* window = shown.openForLink();
    QVERIFY(!control<QPushButton>(*window, QStringLiteral("readableDarker"))->isEnabled());
    QVERIFY(!control<QPushButton>(*window, QStringLiteral("readableLighter"))->isEnabled());
    auto* joint = control<QPushButton>(*window, QStringLiteral("readableJoint"));
    QVERIFY(joint->isVisible() && joint->isDefault());
    QCOMPARE(joint->text(), offer);

    QTRY_VERIFY(QApplication::focusWidget() && QApplication::focusWidget()->window() == window);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    const QStringList codes = offer.split(QLatin1Char(' '));
    QCOMPARE(code(slotColor(shown.w, 2)), codes.at(2));
    QCOMPARE(code(slotColor(shown.w, 3)), codes.at(5));
    QCOMPARE(code(slotColor(shown.w, 1)), code(web(back)));
    QVERIFY(tinctor::pagePasses({slotColor(shown.w, 1), slotColor(shown.w, 2), slotColor(shown.w, 3)},
                                tinctor::ReadableTarget::AA));
    QTRY_VERIFY(control<QLabel>(*window, QStringLiteral("readablePasses"))->isVisible());
    QVERIFY(!joint->isVisible());

    QAction* undo = control<QAction>(shown.w, QStringLiteral("mnuUndo"));
    undo->trigger();
    QCOMPARE(code(slotColor(shown.w, 3)), code(web(link)));
    QCOMPARE(code(slotColor(shown.w, 2)), codes.at(2));
    undo->trigger();
    QCOMPARE(code(slotColor(shown.w, 2)), code(web(text)));

    // Worked out for typical vision alone: for every reader it is not offered.
    settle();
    QVERIFY(joint->isVisible());
    window->setForEveryReader(true);
    QVERIFY(!joint->isVisible());
}

// A click sets the slot to the colour under the pointer, passing or not; a
// drag goes on doing so, on the same plane. The picture is 240 pixels
// square inside a 7-pixel margin, lightness upwards; its hue is the red
// links' own. Both are checked with the tests' own OKLab arithmetic.
void TestReadableWindow::clickAndDragOnThePictureSetTheColorUnderThePointer()
{
    namespace ref = tinctor::reference;
    const auto lightnessAt = [](QPoint at) { return (7 + 240 - at.y()) / 240.0; };
    const auto hueOf = [](Color color) {
        const ref::Lab lab = ref::labOf(color);
        return std::atan2(lab.b, lab.a) * 180 / std::numbers::pi;
    };
    const double red = hueOf(web(0xFF0000));

    Shown shown;
    ReadableWindow* window = shown.openForLink();
    ReadablePlane* plane = window->plane();
    const QPoint first(60, 200); // a dark, dull red: passes
    QTest::mouseClick(plane, Qt::LeftButton, {}, first);
    const Color clicked = slotColor(shown.w, 3);
    QVERIFY2(std::abs(ref::labOf(clicked).L - lightnessAt(first)) < 0.01, qPrintable(code(clicked)));
    QVERIFY2(std::abs(hueOf(clicked) - red) < 3, qPrintable(code(clicked)));
    settle();
    QCOMPARE(slotLine(*window), QStringLiteral("Link  ") + code(clicked));
    QVERIFY(control<QToolButton>(shown.w, QStringLiteral("contrastLink"))
                ->text()
                .startsWith(QStringLiteral("✓")));

    const QPoint second(120, 40); // a light pink: fails on white
    QTest::mousePress(plane, Qt::LeftButton, {}, first);
    QMouseEvent drag(QEvent::MouseMove, QPointF(second), plane->mapToGlobal(QPointF(second)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(plane, &drag);
    QTest::mouseRelease(plane, Qt::LeftButton, {}, second);
    settle();
    const Color dragged = slotColor(shown.w, 3);
    QVERIFY2(std::abs(ref::labOf(dragged).L - lightnessAt(second)) < 0.01, qPrintable(code(dragged)));
    // The same plane: the hue of the first colour, not one of the second's.
    QVERIFY2(std::abs(hueOf(dragged) - red) < 3, qPrintable(code(dragged)));
    QVERIFY(control<QToolButton>(shown.w, QStringLiteral("contrastLink"))
                ->text()
                .startsWith(QStringLiteral("✗")));
}

void TestReadableWindow::arrowKeysMoveTheRingAndReturnAppliesIt()
{
    Shown shown;
    ReadableWindow* window = shown.openForLink();
    ReadablePlane* plane = window->plane();
    plane->setFocus();
    QTRY_VERIFY(plane->hasFocus());
    for (int i = 0; i < 20; ++i)
        QTest::keyClick(plane, Qt::Key_Down);
    QCOMPARE(slotColor(shown.w, 3), (Color{255, 0, 0})); // moved, not applied
    QTest::keyClick(plane, Qt::Key_Return);
    const tinctor::OkLch red = tinctor::okLch({255, 0, 0});
    const tinctor::OkLch now = tinctor::okLch(slotColor(shown.w, 3));
    QVERIFY2(std::abs(now.L - (red.L - 0.2)) < 0.005, qPrintable(QString::number(now.L)));
    QVERIFY(std::abs(now.h - red.h) < 1);
    settle();
    QVERIFY(window->isVisible()); // Return on the ring closed nothing
}

// A slider move in the main window moves the window's figures and answers.
void TestReadableWindow::followsASliderMove()
{
    Shown shown;
    ReadableWindow* window = shown.openForLink();
    auto* darker = control<QPushButton>(*window, QStringLiteral("readableDarker"));
    const QString before = darker->text();
    auto* green = control<platform::Slider>(shown.w, QStringLiteral("sl_G(3)"));
    green->setValue(100);
    Q_EMIT green->Scroll();
    QCOMPARE(slotColor(shown.w, 3), (Color{255, 100, 0}));
    QTRY_COMPARE(slotLine(*window), QStringLiteral("Link  #FF6400"));
    QVERIFY(darker->text() != before);
    QVERIFY(darker->text().startsWith(QStringLiteral("Darker #")));
}

// The picture is made once for a plane: a repaint, or the slot's colour
// moving along the plane, reuses it; another target makes it again.
void TestReadableWindow::pictureIsMadeAgainOnlyWhenItChanges()
{
    Shown shown;
    ReadableWindow* window = shown.openForLink();
    ReadablePlane* plane = window->plane();
    QTRY_VERIFY(plane->renders() > 0);
    const int made = plane->renders();
    plane->repaint();
    QTest::mouseClick(plane, Qt::LeftButton, {}, QPoint(80, 150));
    settle();
    plane->repaint();
    QCOMPARE(plane->renders(), made);
    QTest::mouseClick(control<QRadioButton>(*window, QStringLiteral("targetAAA")), Qt::LeftButton);
    plane->repaint();
    QCOMPARE(plane->renders(), made + 1);
    QVERIFY(slotLine(*window).startsWith(QStringLiteral("Link")));
}

void TestReadableWindow::simulationNote_data()
{
    QTest::addColumn<bool>("chosenFirst");
    QTest::newRow("vision chosen before the window opens") << true;
    QTest::newRow("vision chosen while it is open") << false;
}

// The answers are for typical eyes whatever the preview shows: a note says
// so while View > Color Vision shows another vision, whenever it was chosen.
void TestReadableWindow::simulationNote()
{
    QFETCH(bool, chosenFirst);
    Shown shown;
    const auto visionItem = [&](const char* name) {
        return control<QMenu>(shown.w, QStringLiteral("mnuColorVision"))
            ->findChild<QAction*>(QLatin1String("mnuVision") + QLatin1String(name));
    };
    if (chosenFirst)
        visionItem("Deuteranopia")->trigger();
    ReadableWindow* window = shown.openForLink();
    auto* note = control<QLabel>(*window, QStringLiteral("readableSimulationNote"));
    if (!chosenFirst) {
        QVERIFY(!note->isVisible());
        visionItem("Deuteranopia")->trigger();
    }
    QVERIFY(note->isVisible());
    QCOMPARE(note->text(), QStringLiteral("Answers are for typical vision."));

    visionItem("Typical")->trigger();
    QVERIFY(!note->isVisible());
}

void TestReadableWindow::escapeAndTheMainWindowCloseIt()
{
    Shown shown;
    QPointer<ReadableWindow> window = shown.openForLink();
    QTest::keyClick(window, Qt::Key_Escape);
    QTRY_VERIFY(!window);

    window = shown.openForLink();
    shown.w.close(); // the closing rule
    QTRY_VERIFY(!window);
}

// White, #200000 text, #006699 links: the links stand out for typical eyes
// but not for deuteranopes. With the box on, the answers pass for every
// reader and name their weakest vision, the note about typical vision goes,
// the buttons say whom they were worked out for, and the box is kept for the
// next opening.
void TestReadableWindow::forEveryReader()
{
    Shown shown;
    shown.w.applySlotColor(2, web(0x200000));
    shown.w.applySlotColor(3, web(0x006699));
    control<PageModel>(shown.w, QStringLiteral("pageModel"))->setVision(tinctor::Vision::Protanopia);
    QPointer<ReadableWindow> window = shown.openForLink();
    auto* box = control<QCheckBox>(*window, QStringLiteral("readableEveryReader"));
    QCOMPARE(box->text(), QStringLiteral("For every &reader"));
    QVERIFY(!box->isChecked());
    QVERIFY(control<QLabel>(*window, QStringLiteral("readablePasses"))->isVisible());
    auto* note = control<QLabel>(*window, QStringLiteral("readableSimulationNote"));
    QVERIFY(note->isVisible());

    QVERIFY(QTest::qWaitForWindowActive(window));
    QTRY_VERIFY(QApplication::focusWidget() && QApplication::focusWidget()->window() == window);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::AltModifier);
    QTRY_VERIFY(box->isChecked());
    auto* lighter = control<QPushButton>(*window, QStringLiteral("readableLighter"));
    QVERIFY(lighter->isVisible() && lighter->isEnabled() && lighter->isDefault());
    QCOMPARE(lighter->text(), QStringLiteral("Lighter #06699C  3.03:1 (deuteranopia)"));
    QVERIFY(lighter->accessibleName().contains(QStringLiteral("for every reader: typical vision, protanopia, "
                                                              "deuteranopia, tritanopia and achromatopsia")));
    QVERIFY(lighter->toolTip().contains(QStringLiteral("for every reader")));
    QVERIFY(control<QLabel>(*window, QStringLiteral("readableRatios"))
                ->text()
                .contains(QStringLiteral("\u2717 Link/Text 2.89:1 (deuteranopia)")));
    QVERIFY(!note->isVisible());
    QVERIFY(window->plane()->accessibleName().contains(QStringLiteral("for every reader")));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(code(slotColor(shown.w, 3)), QStringLiteral("#06699C"));

    QTest::keyClick(window, Qt::Key_Escape);
    QTRY_VERIFY(!window);
    window = shown.openForLink();
    QVERIFY(control<QCheckBox>(*window, QStringLiteral("readableEveryReader"))->isChecked());
    QVERIFY(control<QLabel>(*window, QStringLiteral("readablePasses"))->isVisible());
}

// The Link/Text readout's warning leads to links every reader can tell from
// the text; without the warning it opens with the box as it was.
void TestReadableWindow::warningReadoutOpensForEveryReader()
{
    Shown shown;
    auto* linkText = control<QToolButton>(shown.w, QStringLiteral("contrastLinkText"));
    QTest::mouseClick(linkText, Qt::LeftButton);
    QTRY_VERIFY(shown.readable());
    QVERIFY(!control<QCheckBox>(*shown.readable(), QStringLiteral("readableEveryReader"))->isChecked());
    QTest::keyClick(shown.readable(), Qt::Key_Escape);
    QTRY_VERIFY(!shown.readable());

    shown.w.applySlotColor(2, web(0x200000));
    shown.w.applySlotColor(3, web(0x006699));
    QVERIFY(linkText->text().startsWith(QStringLiteral("\u26A0")));
    QTest::mouseClick(linkText, Qt::LeftButton);
    QTRY_VERIFY(shown.readable());
    ReadableWindow* window = shown.readable();
    QCOMPARE(slotLine(*window), QStringLiteral("Link  #006699"));
    QVERIFY(control<QCheckBox>(*window, QStringLiteral("readableEveryReader"))->isChecked());
    QCOMPARE(control<QPushButton>(*window, QStringLiteral("readableLighter"))->text(),
             QStringLiteral("Lighter #06699C  3.03:1 (deuteranopia)"));
}

QTEST_MAIN(TestReadableWindow)
#include "tst_readable_window.moc"
