#include "tools/gendata/builders.h"
#include "tools/gendata/table.h"

#include <stdexcept>

namespace gendata {

QByteArray BuildPipeG(const QString&)
{
    throw std::runtime_error("not built yet");
}

} // namespace gendata
