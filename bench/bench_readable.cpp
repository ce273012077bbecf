// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
// One readable-colour query, as the window asks it on every slider move: the
// darker and the lighter answer for one slot. The start page's link; a blue
// link whose walk runs along the gamut's edge; a dark background, where the
// walk is long in lightness for each 8-bit step; links that blend into the
// text for deuteranopes; and a seeded batch of random pages, slots and
// levels, one query per iteration. Each for typical readers (every/0) and
// for every reader (every/1); and the slowest query for every reader of a
// batch of 2,000.

#include "color/readable.h"
#include "tests/support/web_color.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <random>
#include <vector>

using namespace tinctor;
using tinctor::check::web;

namespace {

struct Query {
    Page page;
    int slot = 3;
    ReadableTarget target = ReadableTarget::AA;
    Readers readers = Readers::Typical;
};

ReadableSuggestion ask(const Query& query)
{
    return readableSuggestion(query.page, query.slot, query.target, query.readers);
}

void askOne(benchmark::State& state, Query query)
{
    query.readers = static_cast<Readers>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(ask(query));
}

void bothReaders(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgName("every")
        ->Arg(static_cast<int>(Readers::Typical))
        ->Arg(static_cast<int>(Readers::Every));
    benchmark->Unit(benchmark::kMicrosecond);
}

Query randomQuery(std::mt19937& random, Readers readers)
{
    return {{web(random() & 0xFFFFFF), web(random() & 0xFFFFFF), web(random() & 0xFFFFFF)},
            1 + static_cast<int>(random() % 3),
            random() % 2 ? ReadableTarget::AAA : ReadableTarget::AA,
            readers};
}

void BM_ReadableStartLink(benchmark::State& state)
{
    askOne(state, {{{255, 255, 255}, {0, 0, 0}, {255, 0, 0}}, 3, ReadableTarget::AA});
}
BENCHMARK(BM_ReadableStartLink)->Apply(bothReaders);

void BM_ReadableBlueLinkAlongTheEdge(benchmark::State& state)
{
    askOne(state, {{{255, 255, 255}, {0, 0, 0}, {0, 0, 255}}, 3, ReadableTarget::AA});
}
BENCHMARK(BM_ReadableBlueLinkAlongTheEdge)->Apply(bothReaders);

void BM_ReadableDarkBackground(benchmark::State& state)
{
    askOne(state, {{{16, 16, 48}, {32, 32, 32}, {48, 48, 160}}, 1, ReadableTarget::AAA});
}
BENCHMARK(BM_ReadableDarkBackground)->Apply(bothReaders);

void BM_ReadableLinksBlendingForDeuteranopes(benchmark::State& state)
{
    askOne(state, {{web(0xFFFFFF), web(0x200000), web(0x006699)}, 3, ReadableTarget::AA});
}
BENCHMARK(BM_ReadableLinksBlendingForDeuteranopes)->Apply(bothReaders);

void BM_ReadableRandomPages(benchmark::State& state)
{
    const auto readers = static_cast<Readers>(state.range(0));
    std::mt19937 random(20201);
    std::vector<Query> queries;
    while (queries.size() < 256) {
        const Query query = randomQuery(random, readers);
        // A slot that passes costs nothing: only the searches count.
        if (!slotPasses(query.page, query.slot, query.target, readers))
            queries.push_back(query);
    }
    std::size_t next = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(ask(queries[next++ % queries.size()]));
}
BENCHMARK(BM_ReadableRandomPages)->Apply(bothReaders);

// The query that took longest, timed once each, of a seeded batch.
void BM_ReadableEveryReaderSlowestOf2000(benchmark::State& state)
{
    std::mt19937 random(20202);
    Query slowest;
    auto longest = std::chrono::steady_clock::duration::zero();
    for (int n = 0; n < 2000; ++n) {
        const Query query = randomQuery(random, Readers::Every);
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(ask(query));
        const auto took = std::chrono::steady_clock::now() - start;
        if (took > longest) {
            longest = took;
            slowest = query;
        }
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(ask(slowest));
}
BENCHMARK(BM_ReadableEveryReaderSlowestOf2000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
