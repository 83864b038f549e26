#pragma once
// The thread being shown: the one record of the current thread's numbers that the window's
// handlers compute into and the details window's thread is taken from.

#include <cstdint>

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

} // namespace proc
