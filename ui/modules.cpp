#include "ui/modules.h"

#include "core/sysfile.h"

#include <QDir>
#include <QStringList>

#include <climits>

#include <dlfcn.h>
#include <unistd.h>

namespace modules {

namespace {

// The program's own folder, also before there is an application object to ask, with the bytes
// of its name kept (a folder whose name is not UTF-8 is still found).
QString ProgramFolder()
{
    QByteArray path(PATH_MAX, '\0');
    const ssize_t length = ::readlink("/proc/self/exe", path.data(), static_cast<std::size_t>(path.size()));
    path.truncate(length > 0 ? static_cast<qsizetype>(length) : 0);
    return sysfile::DecodeName(path.left(path.lastIndexOf('/')));
}

} // namespace

Loaded Load(const QString& name, const char* symbol)
{
    const QString here = ProgramFolder();
    const QStringList places = {here + QStringLiteral("/../") + QStringLiteral(TARNEX_MODULE_SUBDIR), here,
                                here + QStringLiteral("/..")};
    Loaded failed;
    bool failedThere = false; // the failure is that of a file that is there
    for (const QString& place : places) {
        const QString file = QDir::cleanPath(place + QStringLiteral("/lib") + name + QStringLiteral(".so"));
        const QByteArray bytes = sysfile::EncodeName(file);
        // The loader itself, not QLibrary: it would try other names and folders on a failure,
        // and its message would name those.
        QString failure;
        if (void* module = ::dlopen(bytes.constData(), RTLD_NOW | RTLD_LOCAL)) {
            ::dlerror();
            if (void* entry = ::dlsym(module, symbol))
                return {reinterpret_cast<QFunctionPointer>(entry), file, {}};
            const char* reason = ::dlerror();
            failure = QString::fromLocal8Bit(reason != nullptr ? reason : symbol);
            ::dlclose(module);
        } else {
            const char* reason = ::dlerror();
            failure = QString::fromLocal8Bit(reason != nullptr ? reason : "");
        }
        const bool there = ::access(bytes.constData(), F_OK) == 0;
        if (failed.file.isEmpty() || (there && !failedThere)) {
            failed = {nullptr, file, failure};
            failedThere = there;
        }
    }
    return failed;
}

} // namespace modules
