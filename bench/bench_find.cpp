// Finding a thread on the real data files, with no window: a designation read and found (each
// form once, the data-file walk of its family included), the whole catalogue's candidates
// built with their limits, and a measurement ranked against them.

#include "core/separator.h"
#include "families/szukaj.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

namespace {

const char* const kDesignations[] = {"M12×1,25-6H", "Tr 40x7-7e", "1 1/8-7 UNC-2A", "1-64 UNC", "G 1 1/2 B", "Pg 13,5"};

void FindDesignation(benchmark::State& state)
{
    const QString text = QString::fromUtf8(kDesignations[state.range(0)]);
    for (auto _ : state) {
        const szukaj::Found found = szukaj::Find(text);
        if (!found.choice)
            state.SkipWithError("not found");
        benchmark::DoNotOptimize(found);
    }
    state.SetLabel(kDesignations[state.range(0)]);
}
BENCHMARK(FindDesignation)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

// What a search from measurements does: every thread's candidate, the ranking, and the
// designations of the threads that match.
void RankCatalogue(benchmark::State& state)
{
    const auto reading = szukaj::ReadMeasurement(QStringLiteral("9,48"), QStringLiteral("1,25"), false, false);
    std::size_t threads = 0;
    for (auto _ : state) {
        const szukaj::Catalogue all = szukaj::Candidates();
        const auto ranked = dopasowanie::Rank(all.candidates, *reading.measurement);
        // The rows the window shows are written out.
        QStringList rows;
        for (const dopasowanie::Match& m : ranked)
            rows.append(szukaj::DesignationOf(all.choices[m.index]));
        threads = all.candidates.size();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["threads"] = static_cast<double>(threads);
}
BENCHMARK(RankCatalogue)->Unit(benchmark::kMillisecond);

// The ranking alone, on candidates built once.
void RankOnly(benchmark::State& state)
{
    const szukaj::Catalogue all = szukaj::Candidates();
    const auto reading = szukaj::ReadMeasurement(QStringLiteral("9,48"), QString(), false, false);
    for (auto _ : state)
        benchmark::DoNotOptimize(dopasowanie::Rank(all.candidates, *reading.measurement));
}
BENCHMARK(RankOnly)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (!QDir::setCurrent(QStringLiteral(TARNEX_DATA_DIR))) {
        std::fprintf(stderr, "no data directory %s\n", TARNEX_DATA_DIR);
        return 1;
    }
    separator::Set(QLatin1Char(','));
    szukaj::BindFiles();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
