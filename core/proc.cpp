/*
 * Computes a thread's profile and the strength values of its core, and formats numbers for
 * display. A Compute function reads the diameter and the pitch or thread count from a ThreadValues
 * record, writes the profile height, derives the diameters and ends in ComputeSection with the
 * core diameter. The steps must keep their order, as later ones read fields set by earlier ones.
 * Overloads without a record work on the shared CurrentThread. Input errors go out through a
 * replaceable message function.
 */
#include "core/proc.h"

#include "core/fpu.h"
#include "core/separator.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace proc {

// The overloads that take a record leave this one alone unless it is the record passed in.
ThreadValues CurrentThread;

namespace {

// Empty until SetInputErrorBox installs a function; until then ShowInputError does nothing.
MessageBoxFunction g_inputErrorBox;

using fpu::Step;
using L = long double;

} // namespace

QString InputErrorMessage(InputError error)
{
    switch (error) {
    case InputError::BadPitch: return QStringLiteral("Nieprawidłowy skok");
    case InputError::NoPitchChosen: return QStringLiteral("Niewybrano skoku");
    case InputError::BadDiameter: return QStringLiteral("Nieprawidłowa srednica");
    }
    // Reached by a value outside the enumeration; ShowInputError takes the empty text as nothing
    // to show.
    return {};
}

void ShowInputError(InputError error)
{
    const QString message = InputErrorMessage(error);
    if (message.isEmpty() || !g_inputErrorBox)
        return;
    g_inputErrorBox(message);
}

void SetInputErrorBox(MessageBoxFunction show)
{
    g_inputErrorBox = std::move(show);
}

void ComputeSection(double dc)
{
    ComputeSection(CurrentThread, dc);
}

void ComputeSection(ThreadValues& t, double dc)
{
    // The formulas are those of a solid round bar of diameter dc: 10 gives S = 78.54, Wx = 98.17,
    // W0 = 196.35 and Ix = 490.87.
    const L c = dc;
    Step(t.S, [&] { return c * c * fpu::kPi / 4.0L; });
    Step(t.Wx, [&] { return c * c * c * fpu::kPi / 32.0L; });
    Step(t.W0, [&] { return c * c * c * fpu::kPi / 16.0L; });
    Step(t.Ix, [&] { return c * c * c * c * fpu::kPi / 64.0L; });
}

void ComputeMetric()
{
    ComputeMetric(CurrentThread);
}

void ComputeMetric(ThreadValues& t)
{
    // For d = 10 and P = 1.5: H = 1.2990, d2 = 9.0257 and d1 = 8.3762, the last also used for the
    // section.
    Step(t.H, [&] { return std::sqrt(3.0L) / 2.0L * L(t.P); });
    Step(t.d2, [&] { return L(t.d) - 0.75L * L(t.H); });
    Step(t.d1, [&] { return L(t.d) - 1.25L * L(t.H); });
    ComputeSection(t, t.d1);
}

// Crest clearance of the trapezoidal profile. The table gives 0.15 for P = 1.5, 0.25 for
// 2 to 5, 0.5 for 6 to 12 and 1 from 14 on; pitches between those ranges take the value of the
// range above them, so the table's own pitches keep their values.
long double CrestClearance(double P)
{
    if (P <= 1.5)
        return 0.15L;
    if (P <= 5)
        return 0.25L;
    if (P <= 12)
        return 0.5L;
    return 1.0L;
}

void ComputeTrapezoidal()
{
    ComputeTrapezoidal(CurrentThread);
}

void ComputeTrapezoidal(ThreadValues& t)
{
    // For d = 40 and P = 7 the clearance is 0.5, so d2 = 36.5, d3 = 32, d1 = 33 and D4 = 41.
    const L ac = CrestClearance(t.P);
    Step(t.H, [&] { return L(t.P) / (2.0L * std::tan(fpu::kPi / 12.0L)); });
    Step(t.d2, [&] { return L(t.d) - L(t.P) / 2.0L; });
    Step(t.d3, [&] { return L(t.d) - 2.0L * (L(t.P) / 2.0L + ac); });
    Step(t.d1, [&] { return L(t.d) - L(t.P); });
    Step(t.D4, [&] { return L(t.d) + 2.0L * ac; });
    // The section uses d3, which lies below d1 by twice the clearance.
    ComputeSection(t, t.d3);
}

void ComputeInch()
{
    ComputeInch(CurrentThread);
}

void ComputeInch(ThreadValues& t)
{
    // 1/n is the pitch in inches, so d must be in inches too: 0.25 with n = 20 gives H = 0.0433
    // and d1 = 0.1959.
    Step(t.H, [&] { return 0.866025404L / L(t.n); });
    Step(t.d2, [&] { return L(t.d) - (6.0L * L(t.H)) / 8.0L; });
    Step(t.d1, [&] { return L(t.d) - (10.0L * L(t.H)) / 8.0L; });
    ComputeSection(t, t.d1);
}

void ComputePipeG()
{
    ComputePipeG(CurrentThread);
}

void ComputePipeG(ThreadValues& t)
{
    // The pitch is a result here, in millimetres, and the steps below depend on it: n = 14 gives
    // 1.8143.
    Step(t.P, [&] { return 25.4L / L(t.n); });
    Step(t.H, [&] { return 0.960491L * L(t.P); });
    Step(t.d2, [&] { return L(t.d) - 0.640327L * L(t.P); });
    Step(t.d1, [&] { return L(t.d) - 1.280654L * L(t.P); });
    Step(t.R, [&] { return 0.137329L * L(t.P); });
    ComputeSection(t, t.d1);
}

QString FormatGeneral(long double value, int precision, int digits)
{
    // The limits keep mantissa[precision] below inside its 19 characters.
    if (precision < 2)
        precision = 2;
    if (precision > 18)
        precision = 18;
    if (digits < 0 || digits > 4)
        digits = 0;

    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    // Negative zero ends here too, so it is shown without a sign.
    if (value == 0)
        return QStringLiteral("0");

    const bool negative = std::signbit(value);
    // 18 significant digits of the exact magnitude, ties to even. The C library writes the
    // point of its own locale, so only digits and the exponent are taken from the text.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17Le", std::fabs(value));
    char mantissa[19];
    std::memset(mantissa, '0', sizeof mantissa); // the 19th is the "next digit" of precision 18
    int count = 0;
    const char* p = buffer;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9' && count < 18)
            mantissa[count++] = *p;
    int exponent = 0;
    if (*p == 'e')
        exponent = std::atoi(p + 1);
    int e = exponent + 1; // magnitude = 0.D1D2... x 10^e

    // Cut to the precision, half up, with carry.
    int k = precision;
    // With precision 3, 9.996 has the digits 9996: the 6 rounds up, the carry runs through the
    // nines, and 100 with e raised from 1 to 2 reads as 10.
    if (mantissa[precision] >= '5') {
        int i = precision - 1;
        while (i >= 0 && mantissa[i] == '9') {
            mantissa[i] = '0';
            --i;
        }
        if (i >= 0) {
            ++mantissa[i];
        } else {
            mantissa[0] = '1';
            for (int j = 1; j < precision; ++j)
                mantissa[j] = '0';
            ++e;
        }
    }
    // Trailing zeros go, but one digit stays.
    while (k > 1 && mantissa[k - 1] == '0')
        --k;

    const QChar sep = separator::Decimal();
    QString text;
    text.reserve(32);
    if (negative)
        text.append(QLatin1Char('-'));

    // 0.00012 has e = -3 and is still written out; 0.000012 has e = -4 and becomes 1.2E-5.
    if (e > precision || e < -3) {
        text.append(QLatin1Char(mantissa[0]));
        if (k > 1) {
            text.append(sep);
            for (int i = 1; i < k; ++i)
                text.append(QLatin1Char(mantissa[i]));
        }
        text.append(QLatin1Char('E'));
        // One less than e, because the point now stands after the first digit instead of before
        // it.
        const int shown = e - 1;
        if (shown < 0)
            text.append(QLatin1Char('-'));
        QString exp = QString::number(shown < 0 ? -shown : shown);
        while (exp.size() < digits)
            exp.prepend(QLatin1Char('0'));
        text.append(exp);
    } else if (e <= 0) {
        text.append(QLatin1Char('0'));
        text.append(sep);
        for (int i = 0; i < -e; ++i)
            text.append(QLatin1Char('0'));
        for (int i = 0; i < k; ++i)
            text.append(QLatin1Char(mantissa[i]));
    } else {
        // Zeros fill the places up to the point when fewer digits are left: 1200 keeps "12" and
        // has e = 4.
        for (int i = 0; i < e; ++i)
            text.append(QLatin1Char(i < k ? mantissa[i] : '0'));
        if (k > e) {
            text.append(sep);
            for (int i = e; i < k; ++i)
                text.append(QLatin1Char(mantissa[i]));
        }
    }
    return text;
}

QString SeriesText(std::uint8_t series)
{
    // The 8-bit value is promoted to an integer, so it prints as a number, not as a character.
    return QString::number(series);
}

} // namespace proc
