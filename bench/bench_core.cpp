// The number routines behind every shown value: reading a listed or typed number and the
// general format of each result.

#include "core/proc.h"
#include "core/separator.h"
#include "core/zamiana.h"

#include <benchmark/benchmark.h>

#include <QStringList>

namespace {

// Texts as the lists and the user give them: sizes, pitches with a decimal comma, an inch
// item's number, a typed text with blanks and an exponent, and one that is not a number.
const QStringList kTexts = {QStringLiteral("10"),  QStringLiteral("1,5"),       QStringLiteral("0,35"),
                            QStringLiteral("20"),  QStringLiteral(" 12,75e1 "), QStringLiteral("abc"),
                            QStringLiteral("4.5"), QStringLiteral("100")};

void CommaStrToFloat(benchmark::State& state)
{
    qsizetype i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(zamiana::CommaStrToFloat(kTexts[i]));
        i = (i + 1) % kTexts.size();
    }
}
BENCHMARK(CommaStrToFloat);

struct Formatted {
    long double value;
    int precision;
    int digits;
};

// Results of the kinds the families write: diameters, section properties in mm and cm units, a
// tiny and a huge value that take the scientific form.
const Formatted kValues[] = {{10.0L, 3, 1},
                             {9.02597777777777L, 5, 3},
                             {78.5398163397448L, 6, 3},
                             {490.873852123405L, 6, 3},
                             {0.0001234567L, 5, 3},
                             {1.2345678e20L, 6, 3},
                             {1.5L, 4, 4},
                             {0.32476L, 5, 3}};

void FormatGeneral(benchmark::State& state)
{
    separator::Set(QLatin1Char(','));
    std::size_t i = 0;
    for (auto _ : state) {
        const Formatted& f = kValues[i];
        benchmark::DoNotOptimize(proc::FormatGeneral(f.value, f.precision, f.digits));
        i = (i + 1) % std::size(kValues);
    }
}
BENCHMARK(FormatGeneral);

} // namespace

BENCHMARK_MAIN();
