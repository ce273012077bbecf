// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
// The main window's cost per user event, on Qt's offscreen platform: a
// slider moved by a key and by a click on its groove, a code typed key by
// key, one step of the name plate's sweep, and the window's start-up. Each
// event is followed by the repaint it caused, done at once, so a figure is
// the event's whole cost: editor, controls and painting. The paint counters
// tell how wide the repaint was; BM_WindowRepaintAll is the price of
// repainting everything, the ceiling a single event should stay far below.

#include "bench/paint_meter.h"
#include "bench/widgets_main.h"
#include "dialogs/readable_window.h"
#include "mainwin/main_window.h"
#include "mainwin/name_plate.h"
#include "platform/fonts.h"
#include "platform/merge_line.h"
#include "tests/support/find_control.h"

#include <QAbstractButton>
#include <QAction>
#include <QLineEdit>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <array>
#include <ctime>

namespace {

// Does what the event loop would do on its next turn, timers aside:
// delivers the posted events, deletes what was marked for deletion, and
// paints what the last event left dirty. Outside a running loop a deferred
// delete is never delivered by a plain sendPostedEvents(); it is posted
// again on every call and the queue grows until posting an event costs
// milliseconds.
void paintPending()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

// The main window on screen and painted once, with the sweep held still
// so that it paints only when a benchmark steps it.
struct ShownWindow {
    Form1 window;
    PaintMeter meter{qApp};
    bool exposed = false;

    // False, with the benchmark marked as skipped, when the window never
    // reached the screen.
    bool ready(benchmark::State& state) const
    {
        if (!exposed)
            state.SkipWithError("the window was not exposed");
        return exposed;
    }

    ShownWindow()
    {
        control<NamePlate>(window, QStringLiteral("Frame2"))->stepTimer()->stop();
        control<NamePlate>(window, QStringLiteral("Frame2"))->restTimer()->stop();
        window.show();
        exposed = QTest::qWaitForWindowExposed(&window);
        paintPending();
        meter.reset();
    }
};

void reportPerEvent(benchmark::State& state, const PaintMeter& meter, int eventsPerIteration)
{
    const double events = static_cast<double>(state.iterations()) * eventsPerIteration;
    state.counters["per_event"] = benchmark::Counter(
        eventsPerIteration, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["paints/event"] = static_cast<double>(meter.paints) / events;
    state.counters["px/event"] = static_cast<double>(meter.pixels) / events;
}

// Arrow down, then up: each press moves the green slider of the back slot
// by one and the whole slot follows.
void moveSliderByKeys(benchmark::State& state, ShownWindow& shown)
{
    auto* slider = control<QSlider>(shown.window, QStringLiteral("sl_G(1)"));
    const std::array<Qt::Key, 2> keys = {Qt::Key_Down, Qt::Key_Up};
    std::size_t n = 0;
    for (auto _ : state) {
        QTest::keyClick(slider, keys[n++ % keys.size()]);
        paintPending();
    }
    reportPerEvent(state, shown.meter, 1);
}

void BM_WindowSliderKey(benchmark::State& state)
{
    ShownWindow shown;
    if (shown.ready(state))
        moveSliderByKeys(state, shown);
}
BENCHMARK(BM_WindowSliderKey);

// The same under a simulated colour vision: the preview and the contrast
// strip show simulated colours.
void BM_WindowSliderKeySimulated(benchmark::State& state)
{
    ShownWindow shown;
    if (!shown.ready(state))
        return;
    control<QAction>(shown.window, QStringLiteral("mnuVisionDeuteranopia"))->trigger();
    paintPending();
    shown.meter.reset();
    moveSliderByKeys(state, shown);
}
BENCHMARK(BM_WindowSliderKeySimulated);

// The same with the Readable Colors window open for the links (argument 1)
// or closed (0, the yardstick): each move of the background's green changes
// what the window's picture shows, so the window works out its answers and
// makes its picture again every time. The time is the main window's own
// response, up to its repaint; the window's follow-up, which runs after it
// on the same thread, is the counter "followup" (processor time per event).
void BM_WindowSliderKeyReadableOpen(benchmark::State& state)
{
    ShownWindow shown;
    if (!shown.ready(state))
        return;
    if (state.range(0))
        control<QAbstractButton>(shown.window, QStringLiteral("contrastLink"))->click();
    if (state.range(0) && !QTest::qWaitForWindowExposed(shown.window.findChild<ReadableWindow*>())) {
        state.SkipWithError("the Readable Colors window was not exposed");
        return;
    }
    paintPending();
    shown.meter.reset();
    auto* slider = control<QSlider>(shown.window, QStringLiteral("sl_G(1)"));
    const std::array<Qt::Key, 2> keys = {Qt::Key_Down, Qt::Key_Up};
    std::size_t n = 0;
    double followUp = 0;
    for (auto _ : state) {
        QTest::keyClick(slider, keys[n++ % keys.size()]);
        QCoreApplication::sendPostedEvents(&shown.window, QEvent::UpdateRequest);
        state.PauseTiming();
        const std::clock_t start = std::clock();
        paintPending();
        followUp += static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
        state.ResumeTiming();
    }
    reportPerEvent(state, shown.meter, 1);
    state.counters["followup"] = benchmark::Counter(followUp / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_WindowSliderKeyReadableOpen)->Arg(0)->Arg(1);

// A click on the groove below the thumb, then above it: a page down and
// a page up, press and release each.
void BM_WindowSliderClick(benchmark::State& state)
{
    ShownWindow shown;
    if (!shown.ready(state))
        return;
    auto* slider = control<QSlider>(shown.window, QStringLiteral("sl_R(1)"));
    const int x = slider->width() / 2;
    const std::array<QPoint, 2> places = {QPoint(x, slider->height() - 4), QPoint(x, 4)};
    std::size_t n = 0;
    for (auto _ : state) {
        QTest::mouseClick(slider, Qt::LeftButton, {}, places[n++ % places.size()]);
        paintPending();
    }
    reportPerEvent(state, shown.meter, 1);
}
BENCHMARK(BM_WindowSliderClick);

// The text slot's code typed over: Backspace on the selected code, then six
// keys; two codes in turn, so the sixth key always moves the sliders.
void BM_WindowTypedCode(benchmark::State& state)
{
    ShownWindow shown;
    if (!shown.ready(state))
        return;
    auto* box = control<QLineEdit>(shown.window, QStringLiteral("txtCode(2)"));
    const std::array<const char*, 2> codes = {"ff8000", "0080ff"};
    std::size_t n = 0;
    for (auto _ : state) {
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        paintPending();
        for (const char* c = codes[n++ % codes.size()]; *c; ++c) {
            QTest::keyClick(box, *c);
            paintPending();
        }
    }
    reportPerEvent(state, shown.meter, 7);
}
BENCHMARK(BM_WindowTypedCode);

// One tick of the sweep, or the end of its rest when the bar has gone: what
// the program does while nobody touches it.
void BM_NamePlateSweepStep(benchmark::State& state)
{
    ShownWindow shown;
    if (!shown.ready(state))
        return;
    NamePlate* plate = control<NamePlate>(shown.window, QStringLiteral("Frame2"));
    for (auto _ : state) {
        if (plate->line()->isHidden())
            plate->Timer2_Timer();
        else
            plate->Timer1_Timer();
        plate->stepTimer()->stop();
        plate->restTimer()->stop();
        paintPending();
    }
    reportPerEvent(state, shown.meter, 1);
}
BENCHMARK(BM_NamePlateSweepStep);

// Everything repainted: the ceiling for any one event.
void BM_WindowRepaintAll(benchmark::State& state)
{
    ShownWindow shown;
    if (!shown.ready(state))
        return;
    for (auto _ : state)
        shown.window.repaint();
    reportPerEvent(state, shown.meter, 1);
}
BENCHMARK(BM_WindowRepaintAll);

// The window built, shown, painted once and destroyed: the program's start
// without loading Qt itself, which bench/startup.sh measures.
void BM_WindowStartUp(benchmark::State& state)
{
    PaintMeter meter(qApp);
    for (auto _ : state) {
        Form1 window;
        window.show();
        if (!QTest::qWaitForWindowExposed(&window)) {
            state.SkipWithError("the window was not exposed");
            return;
        }
        paintPending();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    reportPerEvent(state, meter, 1);
}
BENCHMARK(BM_WindowStartUp)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runWidgetBenchmarks(argc, argv);
}
