// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
// The page model of the main window: it follows the sliders and tells each
// change once, and a second page of the document, once shown, is fed into
// the sliders with no step to undo, each page keeping its own colours.

#include "mainwin/color_history.h"
#include "mainwin/main_window.h"
#include "mainwin/page_model.h"
#include "tests/support/find_control.h"
#include "tests/support/web_color.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QToolButton>

using tinctor::check::web;

namespace {

QString code(const Form1& w, int slot)
{
    return control<QLineEdit>(w, QStringLiteral("txtCode(%1)").arg(slot))->text();
}

} // namespace

class TestPageModel : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void followsTheSlidersAndTellsEachChangeOnce();
    void anotherPageIsFedIntoTheSlidersWithNoUndoStep();
};

void TestPageModel::followsTheSlidersAndTellsEachChangeOnce()
{
    Form1 w;
    auto* page = control<PageModel>(w, QStringLiteral("pageModel"));
    QCOMPARE(page->page(), (tinctor::Page{web(0xFFFFFF), web(0x000000), web(0xFF0000)}));
    QSignalSpy changed(page, &PageModel::slotColorChanged);
    control<QSlider>(w, QStringLiteral("sl_G(3)"))->triggerAction(QSlider::SliderSingleStepAdd);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed[0][0].toInt(), 3);
    QCOMPARE(page->slotColor(3), web(0xFF0100));
    // The editor shows a slot anew after every move; a colour that stays
    // is no change.
    w.applySlotColor(3, web(0xFF0100));
    control<QSlider>(w, QStringLiteral("sl_R(3)"))->triggerAction(QSlider::SliderSingleStepAdd);
    QCOMPARE(changed.count(), 1);
    w.applySlotColor(1, web(0x123456));
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed[1][0].toInt(), 1);
    QCOMPARE(page->slotColor(1), web(0x123456));
}

void TestPageModel::anotherPageIsFedIntoTheSlidersWithNoUndoStep()
{
    Form1 w;
    auto* page = control<PageModel>(w, QStringLiteral("pageModel"));
    QUndoStack& history = w.findChild<ColorHistory*>()->stack();
    w.applySlotColor(3, web(0x0000EE));
    QCOMPARE(history.count(), 1);

    const tinctor::Page dark = {web(0x101010), web(0xEEEEEE), web(0x0000EE)};
    const int second = page->addPage(dark);
    QCOMPARE(page->pageCount(), 2);
    QCOMPARE(page->shownPage(), 0);
    page->showPage(second);
    QCOMPARE(page->page(), dark);
    QCOMPARE(code(w, 1), QStringLiteral("101010"));
    QCOMPARE(code(w, 2), QStringLiteral("EEEEEE"));
    // The views follow: light text on a dark background.
    QCOMPARE(control<QToolButton>(w, QStringLiteral("contrastText"))->text(),
             QStringLiteral("✓ Text 16.40:1 AAA"));
    QCOMPARE(history.count(), 1);

    // A change on the dark page is the dark page's, in its own history; the
    // light one keeps its colours and its history.
    w.applySlotColor(2, web(0xCCCCCC));
    QCOMPARE(history.count(), 1);
    QCOMPARE(w.findChild<ColorHistory*>()->stackOf(second).count(), 1);
    page->showPage(0);
    QCOMPARE(page->page(), (tinctor::Page{web(0xFFFFFF), web(0x000000), web(0x0000EE)}));
    QCOMPARE(code(w, 2), QStringLiteral("000000"));
    page->showPage(second);
    QCOMPARE(code(w, 2), QStringLiteral("CCCCCC"));
    QCOMPARE(history.count(), 1);
}

QTEST_MAIN(TestPageModel)
#include "tst_page_model.moc"
