#include "families/npt.h"

recordfile::RecordFile NptFile;
