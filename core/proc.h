#pragma once
// The numbers shared by all thread families: the current-thread record, the input-error
// messages, the section properties of the core circle, the thread formulas and the general
// number format of every result.

#include <QString>

#include <cstdint>
#include <functional>

namespace proc {

// The thread being shown. Zero at start and never reset: a field keeps its last value across
// events and pages until an operation overwrites it.
struct ThreadValues {
    double d = 0;  // nominal (major) diameter
    double d2 = 0; // pitch diameter
    double d1 = 0; // minor diameter (trapezoidal page: the nut's D1)
    double d3 = 0; // trapezoidal screw minor diameter
    double D4 = 0; // trapezoidal nut major diameter
    double P = 0;  // pitch
    double H = 0;  // profile height
    double Wx = 0; // section modulus in bending of the core circle
    double W0 = 0; // polar section modulus of the core circle
    double Ix = 0; // second moment of area of the core circle
    double S = 0;  // area of the core circle
    double R = 0;  // crest and root radius (pipe pages)
    double n = 0;  // threads per inch
    std::uint8_t Series = 0;
};

extern ThreadValues CurrentThread;

enum class InputError : std::uint8_t { BadPitch = 1, NoPitchChosen = 2, BadDiameter = 3 };

// The message of an input error, empty for a value that has none.
QString InputErrorMessage(InputError error);

// Shows the message of `error` in a modal error box and returns once the user has closed it.
// Any other value shows nothing.
void ShowInputError(InputError error);

// The box itself is the window side's; it installs the function that shows one message.
using MessageBoxFunction = std::function<void(const QString& message)>;
void SetInputErrorBox(MessageBoxFunction show);

// Area, moduli and second moment of the core circle of diameter dc, into `t` (by default
// CurrentThread).
void ComputeSection(ThreadValues& t, double dc);
void ComputeSection(double dc);

// The formulas of the families; each reads its inputs from `t` (by default CurrentThread) and
// stores its results there, step by step, so a failing step leaves the fields after it as they were.
void ComputeMetric(ThreadValues& t);
void ComputeTrapezoidal(ThreadValues& t);
void ComputeInch(ThreadValues& t);
void ComputePipeG(ThreadValues& t);
void ComputeMetric();
void ComputeTrapezoidal();
// Crest clearance ac of the trapezoidal profile [mm], which ComputeTrapezoidal and the limits of
// size both use.
long double CrestClearance(double P);
void ComputeInch();
void ComputePipeG();

// The general number format: `precision` significant digits (2 to 18), the scientific form with
// at least `digits` exponent digits when the number has more integer digits than the precision
// or is below 1e-4, the system's decimal separator, no thousands separator.
QString FormatGeneral(long double value, int precision, int digits);

// The series line: the decimal integer, no suffix.
QString SeriesText(std::uint8_t series);

// Unit suffixes, appended directly to a formatted number.
inline const QString kMm = QStringLiteral(" [mm]");
inline const QString kMm2 = QStringLiteral(" [mm^2]");
inline const QString kMm3 = QStringLiteral(" [mm^3]");
inline const QString kMm4 = QStringLiteral(" [mm^4]");
inline const QString kCm2 = QStringLiteral(" [cm^2]");
inline const QString kCm3 = QStringLiteral(" [cm^3]");
inline const QString kCm4 = QStringLiteral(" [cm^4]");
inline const QString kIn = QStringLiteral(" [in]");
inline const QString kIn2 = QStringLiteral(" [in^2]");
inline const QString kIn3 = QStringLiteral(" [in^3]");
inline const QString kIn4 = QStringLiteral(" [in^4]");

} // namespace proc
