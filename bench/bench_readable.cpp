// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
// One readable-colour query, as the window asks it on every slider move: the
// darker and the lighter answer for one slot. The start page's link; a blue
// link whose walk runs along the gamut's edge; a dark background, where the
// walk is long in lightness for each 8-bit step; and a seeded batch of random
// pages, slots and levels, one query per iteration.

#include "editor/readable.h"
#include "tests/support/web_color.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

using namespace tinctor;
using tinctor::check::web;

namespace {

struct Query {
    Page page;
    int slot = 3;
    ReadableTarget target = ReadableTarget::AA;
};

void askOne(benchmark::State& state, const Query& query)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(readableSuggestion(query.page, query.slot, query.target));
}

void BM_ReadableStartLink(benchmark::State& state)
{
    askOne(state, {{{255, 255, 255}, {0, 0, 0}, {255, 0, 0}}, 3, ReadableTarget::AA});
}
BENCHMARK(BM_ReadableStartLink)->Unit(benchmark::kMicrosecond);

void BM_ReadableBlueLinkAlongTheEdge(benchmark::State& state)
{
    askOne(state, {{{255, 255, 255}, {0, 0, 0}, {0, 0, 255}}, 3, ReadableTarget::AA});
}
BENCHMARK(BM_ReadableBlueLinkAlongTheEdge)->Unit(benchmark::kMicrosecond);

void BM_ReadableDarkBackground(benchmark::State& state)
{
    askOne(state, {{{16, 16, 48}, {32, 32, 32}, {48, 48, 160}}, 1, ReadableTarget::AAA});
}
BENCHMARK(BM_ReadableDarkBackground)->Unit(benchmark::kMicrosecond);

void BM_ReadableRandomPages(benchmark::State& state)
{
    std::mt19937 random(20201);
    std::vector<Query> queries;
    while (queries.size() < 256) {
        const Query query = {{web(random() & 0xFFFFFF), web(random() & 0xFFFFFF), web(random() & 0xFFFFFF)},
                             1 + static_cast<int>(random() % 3),
                             random() % 2 ? ReadableTarget::AAA : ReadableTarget::AA};
        // A slot that passes costs nothing: only the searches count.
        if (!slotPasses(query.page, query.slot, query.target))
            queries.push_back(query);
    }
    std::size_t next = 0;
    for (auto _ : state) {
        const Query& query = queries[next++ % queries.size()];
        benchmark::DoNotOptimize(readableSuggestion(query.page, query.slot, query.target));
    }
}
BENCHMARK(BM_ReadableRandomPages)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
