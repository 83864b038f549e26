#include "ui/printing.h"

#include "core/errors.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QStringList>

namespace printing {

namespace {

// Where the module is: installed, in the library folder beside the program's bin; in the
// build tree, beside the program, or one folder up from a test.
Entry Load()
{
    static Entry entry = nullptr;
    if (entry)
        return entry;
    const QString here = QCoreApplication::applicationDirPath();
    const QStringList places = {here + QStringLiteral("/../") + QStringLiteral(TARNEX_MODULE_SUBDIR), here,
                                here + QStringLiteral("/..")};
    QString failure;
    for (const QString& place : places) {
        QLibrary module(place + QStringLiteral("/tarnexprint"));
        if (auto found = reinterpret_cast<Entry>(module.resolve(kEntry))) {
            entry = found;
            return entry;
        }
        if (failure.isEmpty())
            failure = module.errorString();
    }
    throw errors::InOutError(failure.toStdString());
}

} // namespace

void Run(Job& job)
{
    Load()(&job);
}

} // namespace printing
