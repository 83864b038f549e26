#include "ui/modules.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <dlfcn.h>

namespace modules {

namespace {

// The program's own folder, also before there is an application object to ask.
QString ProgramFolder()
{
    if (QCoreApplication::instance() != nullptr)
        return QCoreApplication::applicationDirPath();
    return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).absolutePath();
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
        const QString file = QDir::cleanPath(
            QFileInfo(place + QStringLiteral("/lib") + name + QStringLiteral(".so")).absoluteFilePath());
        // The loader itself, not QLibrary: it would try other names and folders on a failure,
        // and its message would name those.
        QString failure;
        if (void* module = ::dlopen(QFile::encodeName(file).constData(), RTLD_NOW | RTLD_LOCAL)) {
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
        const bool there = QFileInfo::exists(file);
        if (failed.file.isEmpty() || (there && !failedThere)) {
            failed = {nullptr, file, failure};
            failedThere = there;
        }
    }
    return failed;
}

} // namespace modules
