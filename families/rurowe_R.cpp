#include "families/rurowe_R.h"

recordfile::RecordFile TaperRFile;

namespace rurowe_R {

iso7::Size SizeOf(const TTaperRecord& r)
{
    iso7::Size s;
    s.d = r.Diameter;
    s.tpi = r.Tpi;
    s.a = r.GaugeLength;
    s.gaugeTol = r.GaugeTol;
    s.planeTol = r.PlaneTol;
    s.fitting = r.Fitting;
    s.rpTol = r.RpTolerance;
    s.usefulT = r.UsefulNoRunout;
    s.usefulL = r.UsefulWithRunout;
    return s;
}

} // namespace rurowe_R
