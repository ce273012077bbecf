// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
// The slot editor's own cost, with no Qt and no window: one user slider
// move, one six-character code typed key by key, and the start-up pass.
// The window is the tests' fake, wrapped to count what the editor writes to
// it: a write the user cannot see (a value shown again) is work a real
// window pays for in text layout and repaint checks.

#include "slots/slot_editor.h"
#include "tests/slots/fake_slot_window.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string>

using namespace tinctor;

namespace {

class CountingWindow : public FakeSlotWindow {
public:
    void setSliderValue(int slot, Component c, int value) override
    {
        ++writes;
        FakeSlotWindow::setSliderValue(slot, c, value);
    }
    void setValueText(int slot, Component c, const std::string& text) override
    {
        ++writes;
        FakeSlotWindow::setValueText(slot, c, text);
    }
    void setCodeText(int slot, const std::string& text) override
    {
        ++writes;
        FakeSlotWindow::setCodeText(slot, text);
    }
    void showCodeState(int slot, CodeState state) override
    {
        ++writes;
        FakeSlotWindow::showCodeState(slot, state);
    }
    void setComponentSwatch(int slot, Component c, Color color) override
    {
        ++writes;
        FakeSlotWindow::setComponentSwatch(slot, c, color);
    }
    void slotColorShown(int slot, Color color) override
    {
        ++writes;
        FakeSlotWindow::slotColorShown(slot, color);
    }

    long writes = 0;
};

// A window and its editor as the user first sees them.
struct Started {
    CountingWindow window;
    SlotEditor editor{window};

    Started()
    {
        window.attach(editor);
        editor.startUp();
        window.writes = 0;
    }
};

void reportWrites(benchmark::State& state, const CountingWindow& window)
{
    state.counters["window_writes"] =
        benchmark::Counter(static_cast<double>(window.writes), benchmark::Counter::kAvgIterations);
}

void BM_EditorSliderMove(benchmark::State& state)
{
    Started s;
    int value = 0;
    for (auto _ : state) {
        s.window.scroll(1, Component::G, value);
        value = (value + 1) & 0xFF;
        benchmark::ClobberMemory();
    }
    reportWrites(state, s.window);
}
BENCHMARK(BM_EditorSliderMove);

// Six keystrokes through the code-box routine; two codes in turn, so that
// every sixth key really moves the sliders.
void BM_EditorTypedCode(benchmark::State& state)
{
    Started s;
    const std::array<std::string, 2> codes = {"ff8000", "0080ff"};
    std::size_t n = 0;
    for (auto _ : state) {
        // The user's select-all-and-delete is not part of the typing.
        s.window.shown.codes[2].clear();
        for (char c : codes[n++ % codes.size()])
            s.window.type(2, c);
        benchmark::ClobberMemory();
    }
    reportWrites(state, s.window);
    state.counters["per_key"] =
        benchmark::Counter(6, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_EditorTypedCode);

// The pass that derives every display from the sliders when the window opens.
void BM_EditorStartUp(benchmark::State& state)
{
    Started s;
    for (auto _ : state) {
        s.editor.startUp();
        benchmark::ClobberMemory();
    }
    reportWrites(state, s.window);
}
BENCHMARK(BM_EditorStartUp);

} // namespace

BENCHMARK_MAIN();
