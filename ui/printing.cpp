/*
 * Hands a print job to a module loaded on first use, whose entry is then reused.
 */
#include "ui/printing.h"

#include "core/errors.h"
#include "ui/modules.h"

namespace printing {

namespace {

Entry Load()
{
    static Entry entry = nullptr;
    if (entry)
        return entry;
    const modules::Loaded module = modules::Load(QStringLiteral("tarnexprint"), kEntry);
    // The static stays null on failure, so a later print tries again.
    if (!module.entry)
        throw errors::InOutError(module.failure.toStdString());
    entry = reinterpret_cast<Entry>(module.entry);
    return entry;
}

} // namespace

void Run(Job& job)
{
    Load()(&job);
}

} // namespace printing
