#pragma once
// The thread formulas of the families and the section properties of the core circle, step by
// step in extended precision into a thread record.

#include "core/thread.h"

namespace proc {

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

} // namespace proc
