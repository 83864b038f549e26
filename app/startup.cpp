#include "app/startup.h"

#include "core/recordfile.h"
#include "core/sysfile.h"
#include "families/family.h"
#include "families/szukaj.h"
#include "families/table.h"
#include "ui/commandpdf.h"
#include "ui/errorbox.h"
#include "ui/guard.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <QList>
#include <QMessageLogger>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <utility>

#include <unistd.h>

namespace startup {

namespace {

// Everything the program reads by bare name from its working directory: each family's data
// file and picture.
QStringList DataFiles()
{
    QStringList names;
    for (const family::Descriptor* family : family::All())
        names << QString::fromLatin1(family->fileName);
    for (const family::Descriptor* family : family::All())
        names << QString::fromLatin1(family->page.picture);
    names.removeDuplicates();
    return names;
}

} // namespace

void ChooseDataFolder()
{
    // Not installed (the build tree has no data folder beside the program): the working
    // directory, as scripts/run sets it.
    const QString installed =
        QDir::cleanPath(QCoreApplication::applicationDirPath() + u'/' + QStringLiteral(TARNEX_DATA_FROM_BINDIR));
    if (!QFileInfo(installed).isDir())
        return;
    // A stray file or two (a copied calowe.dan) is not a data folder: the program would miss
    // the rest.
    for (const QString& name : DataFiles()) {
        if (!QFileInfo(name).isFile()) {
            QDir::setCurrent(installed);
            return;
        }
    }
}

namespace {

// Qt's messages while the application object starts its platform plugin, held back until it is
// known whether the plugin started.
struct HeldMessage {
    QtMsgType type;
    QByteArray file, function, category;
    int line;
    QString text;
};

QString g_program;
QtMessageHandler g_previousHandler = nullptr;
QList<HeldMessage> g_held;

void HoldDuringStart(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        // Qt found no platform plugin that starts (no display): it would abort with a page of
        // English. The user gets one line, and the status the manual page promises.
        Print(stderr, QStringLiteral("%1: nie można utworzyć okna: żadna wtyczka platformy Qt nie uruchomiła się "
                                     "(brak ekranu?)\n")
                          .arg(g_program));
        std::_Exit(1);
    }
    g_held.append({type, QByteArray(context.file), QByteArray(context.function), QByteArray(context.category),
                   context.line, text});
}

} // namespace

void WatchPlatformStart(int argc, char* argv[])
{
    g_program = argc > 0 ? QFileInfo(QString::fromLocal8Bit(argv[0])).fileName() : QStringLiteral("tarnex");
    // Where warnings are made fatal, they must not wait for the end of the start.
    if (qEnvironmentVariableIsSet("QT_FATAL_WARNINGS") || qEnvironmentVariableIsSet("QT_FATAL_CRITICALS"))
        return;
    g_previousHandler = qInstallMessageHandler(HoldDuringStart);
}

void PlatformStarted()
{
    qInstallMessageHandler(g_previousHandler);
    const QList<HeldMessage> held = std::exchange(g_held, {});
    for (const HeldMessage& m : held) {
        const QMessageLogger logger(m.file.isEmpty() ? nullptr : m.file.constData(), m.line,
                                    m.function.isEmpty() ? nullptr : m.function.constData(),
                                    m.category.isEmpty() ? "default" : m.category.constData());
        switch (m.type) {
        case QtDebugMsg: logger.debug("%s", qUtf8Printable(m.text)); break;
        case QtInfoMsg: logger.info("%s", qUtf8Printable(m.text)); break;
        case QtWarningMsg: logger.warning("%s", qUtf8Printable(m.text)); break;
        default: logger.critical("%s", qUtf8Printable(m.text)); break;
        }
    }
}

void SilenceQtMessages()
{
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtFatalMsg) {
            Print(stderr, text + u'\n');
            std::abort();
        }
    });
}

int WriteSheet(const SheetRequest& sheet)
{
    auto fail = [](int status, const QString& text) {
        // One line, whatever the text holds (a file name with a line break).
        QString line = text;
        line.replace(u'\n', u' ').replace(u'\r', u' ');
        Print(stderr, QStringLiteral("%1: %2\n").arg(g_program, line));
        return status;
    };
    // No box is shown: the first message is the one line printed. A failure of the program's
    // files (a data file, a picture) is an exception, never the designation's fault: a
    // designation the window would refuse comes back as the outcome's refusal.
    QStringList messages;
    errorbox::SetBoxFunction(
        [&messages](errorbox::Kind, const QString&, const QString& text) { messages.append(text); });
    // Said in the user's language, which the C library speaks once the application has started.
    if (sheet.pathFailure != 0)
        return fail(
            1, QStringLiteral("nie można zapisać pliku %1: %2")
                   .arg(sysfile::ShownName(sysfile::EncodeName(sheet.file)), sysfile::ErrorText(sheet.pathFailure)));
    // Every walk of the run reads its file once, whole.
    const recordfile::Kept kept;
    guard::Run([] { family::CheckDataFiles(); });
    if (!messages.isEmpty())
        return fail(1, messages.first());
    // The sheet is made from the catalogue as the main window would show the thread; no window.
    std::optional<commandpdf::Outcome> outcome;
    guard::Run([&] {
        szukaj::BindFiles();
        outcome = commandpdf::WriteSheet(sheet.path, sheet.designation);
    });
    if (!outcome || !messages.isEmpty())
        return fail(1, messages.value(0));
    if (!outcome->refusal.isEmpty())
        return fail(2, outcome->refusal);
    if (outcome->failure != 0)
        return fail(
            1, QStringLiteral("nie można zapisać pliku %1: %2")
                   .arg(sysfile::ShownName(sysfile::EncodeName(sheet.file)), sysfile::ErrorText(outcome->failure)));
    return 0;
}

} // namespace startup
