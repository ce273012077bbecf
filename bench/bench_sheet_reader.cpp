// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
// Reading a large generated style sheet, light and dark: about 800 KiB of
// rules, custom properties, light-dark(), media queries and nested rules,
// then a quarter and a sixteenth of it. The time per byte should stay the
// same across the three: the reader grows linearly.

#include "sheet/reader.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace tinctor;

namespace {

// One block of rules of a made-up site, some matching the page.
std::string block(int i)
{
    const std::string n = std::to_string(i);
    const std::string shade = std::to_string(i % 200);
    return ":root { --c" + n + ": rgb(" + shade + " 40 90); --bg" + n + ": light-dark(#fff, #1" +
           std::to_string(i % 10) +
           "1); }\n"
           ".card-" +
           n + " > .title:hover, .nav-" + n + " a:not(.x) { color: var(--c" + n + "); background: var(--bg" +
           n +
           ", #fafafa); }\n"
           "@media (min-width: " +
           std::to_string(400 + i % 1200) + "px) { .col-" + n + " p { color: rgb(" + shade +
           " 0 0 / 50%); } body.page-" + n + " { background-color: hsl(" + shade +
           " 30% 96%); } }\n"
           "@media (prefers-color-scheme: dark) { .t-" +
           n +
           " { color: #eee; } }\n"
           ".list-" +
           n + " { & li { color: var(--c" + n +
           ", canvastext); } &:is(.open, [data-open]) a { text-decoration: underline; } }\n"
           "p:nth-child(" +
           std::to_string(i % 7 + 1) + "n) { margin: 0; }\n";
}

std::string sheetOf(std::size_t bytes)
{
    std::string sheet = ":root { color-scheme: light dark; --text: #1f2328; --link: #0969da; }\n"
                        "body { background: var(--bg0); color: var(--text); }\n";
    for (int i = 0; sheet.size() < bytes; ++i)
        sheet += block(i);
    sheet += "a { color: light-dark(var(--link), #4493f8); }\n";
    return sheet;
}

void BM_ReadStyleSheet(benchmark::State& state)
{
    const std::string sheet = sheetOf(800 * 1024 / static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        auto reading = readStyleSheet(sheet, {});
        benchmark::DoNotOptimize(reading);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(sheet.size()));
    state.counters["KiB"] = static_cast<double>(sheet.size()) / 1024;
}
// The whole sheet, a quarter and a sixteenth of it.
BENCHMARK(BM_ReadStyleSheet)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
