// Finding a thread on the real data files, with no window: a designation read and found (each
// form once, the data-file walk of its family included), the whole catalogue's candidates
// built with their limits, and a measurement ranked against them.

#include "core/bytes.h"
#include "core/format.h"
#include "core/separator.h"
#include "core/zamiana.h"
#include "families/szukaj.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <functional>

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

// What a search from measurements does, timed: every thread's candidate, the ranking, and the
// designations of the threads that match (the rows the window shows). Returns the threads.
std::size_t RankAll(benchmark::State& state)
{
    const auto reading = szukaj::ReadMeasurement(QStringLiteral("9,48"), QStringLiteral("1,25"), false, false);
    std::size_t threads = 0;
    for (auto _ : state) {
        const szukaj::Catalogue all = szukaj::Candidates();
        const auto ranked = dopasowanie::Rank(all.candidates, *reading.measurement);
        QStringList rows;
        for (const dopasowanie::Match& m : ranked)
            rows.append(szukaj::DesignationOf(all.choices[m.index]));
        threads = all.candidates.size();
        benchmark::DoNotOptimize(rows);
    }
    return threads;
}

// The search over the shipped catalogue.
void RankCatalogue(benchmark::State& state)
{
    state.counters["threads"] = static_cast<double>(RankAll(state));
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

// A family's file with every record repeated `copies` times, `resize(record, k)` making the
// k-th copy (k >= 1) a size of its own.
void Scale(const char* name, std::size_t recordSize, int copies, const QString& into,
           const std::function<void(std::uint8_t* record, int k)>& resize)
{
    QFile in(QString::fromLatin1(name));
    if (!in.open(QIODevice::ReadOnly))
        std::abort();
    const QByteArray records = in.readAll().left(static_cast<qsizetype>(in.size() / recordSize * recordSize));
    QByteArray out;
    for (int k = 0; k < copies; ++k) {
        QByteArray copy = records;
        for (qsizetype at = 0; k > 0 && at < copy.size(); at += static_cast<qsizetype>(recordSize))
            resize(reinterpret_cast<std::uint8_t*>(copy.data() + at), k);
        out += copy;
    }
    QFile file(into + QLatin1Char('/') + QLatin1String(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size())
        std::abort();
}

// RankCatalogue with the catalogue scaled: the metric, trapezoidal and inch files (nine tenths
// of the threads) hold their records `copies` times, each copy a size of its own (a diameter
// further by one step of its third figure, a trapezoidal one by whole millimetres, an inch
// size's name with a mark), the other families' files as they are. Time per thread stays flat
// when the search grows with the catalogue, not with its square.
void RankScaled(benchmark::State& state)
{
    const int copies = static_cast<int>(state.range(0));
    QTemporaryDir dir;
    const QString home = QDir::currentPath();
    for (const QString& name : QDir(home).entryList({QStringLiteral("*.dan")}, QDir::Files))
        QFile::copy(name, dir.filePath(name));
    const auto remove = [&](const char* name) { QFile::remove(dir.filePath(QLatin1String(name))); };
    remove("metryczne.dan");
    remove("trapezowe.dan");
    remove("calowe.dan");
    Scale("metryczne.dan", 40, copies, dir.path(), [](std::uint8_t* r, int k) {
        const double d = bytes::GetDouble(r, 0);
        const double step = std::pow(10.0, std::floor(std::log10(d)) - 2);
        // Stored as its text reads back, so that the size list's text finds it.
        bytes::PutDouble(r, 0, zamiana::CommaStrToFloat(proc::FormatGeneral(d + k * step, 3, 1)));
    });
    Scale("trapezowe.dan", 48, copies, dir.path(),
          [](std::uint8_t* r, int k) { bytes::PutU16(r, 0, static_cast<std::uint16_t>(bytes::GetU16(r, 0) + k)); });
    Scale("calowe.dan", 56, copies, dir.path(), [](std::uint8_t* r, int k) {
        bytes::PutShortString(r, 1, 14, bytes::GetShortString(r, 1, 14) + QLatin1Char('~') + QString::number(k));
    });
    QDir::setCurrent(dir.path());
    const std::size_t threads = RankAll(state);
    QDir::setCurrent(home);
    state.counters["threads"] = static_cast<double>(threads);
    state.counters["per_thread"] = benchmark::Counter(
        static_cast<double>(threads), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(RankScaled)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond);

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
