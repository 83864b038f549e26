#include "app/startup.h"

#include "core/recordfile.h"
#include "core/sysfile.h"
#include "families/family.h"
#include "families/szukaj.h"
#include "families/table.h"
#include "ui/commandpdf.h"
#include "ui/errorbox.h"
#include "ui/guard.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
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

// Qt's own options, which QGuiApplication, the X11 plugin and QApplication take out of the
// command line themselves: known here only so that they are not reported as wrong.
const char* const kQtValueOptions[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "qwindowicon", "qwindowtitle",
    "session",  "geometry",           "title",         "icon",   "display",         "name",        "visual",
    "style",    "stylesheet",         "qmljsdebugger",
};
const char* const kQtFlagOptions[] = {"reverse", "testability", "nograb", "dograb", "widgetcount"};

struct ProgramOption {
    QStringList names;
    const char* description;
};

const ProgramOption kHelp = {{QStringLiteral("h"), QStringLiteral("help")}, "wyświetla tę pomoc i kończy działanie"};
const ProgramOption kVersion = {{QStringLiteral("v"), QStringLiteral("version")},
                                "wyświetla wersję programu i kończy działanie"};
const ProgramOption kPdf = {{QStringLiteral("pdf")},
                            "zapisuje arkusz gwintu o podanym oznaczeniu (jak w oknie\n"
                            "                    wyszukiwania) do pliku PDF, bez otwierania okna;\n"
                            "                    np. --pdf M10.pdf M10x1,25-6H/6g"};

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

void Print(std::FILE* stream, const QString& text)
{
    std::fputs(text.toUtf8().constData(), stream);
    std::fflush(stream);
}

QString Dashed(const QString& name)
{
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

QString HelpText(const QString& program)
{
    QString text =
        QStringLiteral("Użycie: %1 [opcje]\n"
                       "       %1 --pdf PLIK OZNACZENIE\n"
                       "Wymiary i obliczenia gwintów metrycznych, trapezowych, calowych, rurowych walcowych\n"
                       "i do rurek instalacyjnych stalowych.\n\n"
                       "Opcje:\n")
            .arg(program);
    for (const ProgramOption* option : {&kHelp, &kVersion, &kPdf}) {
        QStringList names;
        for (const QString& name : option->names)
            names << Dashed(name);
        // The option with its two values has a line of its own.
        if (option == &kPdf)
            names.last() += QStringLiteral(" PLIK OZNACZENIE\n                  ");
        text += QStringLiteral("  %1  %2\n")
                    .arg(names.join(QStringLiteral(", ")), -16)
                    .arg(QString::fromUtf8(option->description));
    }
    text += QStringLiteral("\nPrzyjmuje też opcje Qt, np. -platform NAZWA, -style NAZWA, -reverse (zob. man %1).\n")
                .arg(program);
    text += QStringLiteral("\nKod wyjścia: 0 gotowe; 1 nie można utworzyć okna, odczytać pliku danych lub rysunku\n"
                           "(w tym pliku z rekordem, którego średnica lub skok nie jest dodatnią liczbą skończoną)\n"
                           "albo zapisać pliku PDF; 2 błędne argumenty lub nierozpoznane oznaczenie.\n");
    return text;
}

// The parser's own texts are English; a Polish user reads ours, which name the argument. The
// arguments are walked as the parser walks them (a value option takes the next argument, "--"
// ends the options), so that every refusal has its Polish line and none falls through to the
// parser's text.
QString Complaint(const QCommandLineParser& parser, const QStringList& arguments, const QStringList& valueOptions)
{
    if (!parser.unknownOptionNames().isEmpty())
        return QStringLiteral("nieznana opcja „%1”").arg(Dashed(parser.unknownOptionNames().constFirst()));
    QString positional;
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--")) {
            if (positional.isEmpty() && i + 1 < arguments.size())
                positional = arguments[i + 1];
            break;
        }
        if (!argument.startsWith(u'-') || argument.size() < 2) {
            if (positional.isEmpty())
                positional = argument;
            continue;
        }
        const int dashes = argument.startsWith(QStringLiteral("--")) ? 2 : 1;
        const int equals = argument.indexOf(u'=');
        const QString name = argument.mid(dashes, equals < 0 ? -1 : equals - dashes);
        const bool takesValue = valueOptions.contains(name);
        if (takesValue && equals < 0) {
            if (i == arguments.size() - 1)
                return QStringLiteral("opcja „%1” wymaga wartości").arg(argument);
            ++i; // the next argument is its value, whatever it looks like
        }
        if (!takesValue && equals >= 0)
            return QStringLiteral("opcja „%1” nie przyjmuje wartości").arg(Dashed(name));
    }
    if (parser.isSet(QStringLiteral("pdf")) && parser.positionalArguments().isEmpty())
        return QStringLiteral("opcja „--pdf” wymaga oznaczenia gwintu po nazwie pliku");
    if (!positional.isEmpty())
        return QStringLiteral("nieoczekiwany argument „%1”").arg(positional);
    if (!parser.positionalArguments().isEmpty())
        return QStringLiteral("nieoczekiwany argument „%1”").arg(parser.positionalArguments().constFirst());
    return QStringLiteral("nieprawidłowe argumenty");
}

} // namespace

int ReadCommandLine(int argc, char* argv[], SheetRequest& sheet)
{
    // The bytes of each argument kept: a file name that is not UTF-8 is written under its name.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << sysfile::DecodeName(QByteArray(argv[i]));
    const QString program = arguments.isEmpty() ? QStringLiteral("tarnex") : QFileInfo(arguments[0]).fileName();

    QCommandLineParser parser;
    // Qt's options are single-dash words (-platform, -style): read them as long options.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(kHelp.names);
    const QCommandLineOption version(kVersion.names);
    const QCommandLineOption pdf(kPdf.names, QString(), QStringLiteral("plik"));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(pdf);
    QStringList valueOptions = pdf.names();
    for (const char* name : kQtValueOptions) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        parser.addOption(option);
        valueOptions << option.names();
    }
    for (const char* name : kQtFlagOptions)
        parser.addOption(QCommandLineOption(QString::fromLatin1(name)));

    // The designation follows the file; one with blanks may come as several words.
    const bool parsed = parser.parse(arguments);
    const bool sheetAsked = parsed && parser.isSet(pdf) && !parser.positionalArguments().isEmpty();
    if (!parsed || (!sheetAsked && (parser.isSet(pdf) || !parser.positionalArguments().isEmpty()))) {
        Print(stderr,
              QStringLiteral("%1: %2 (pomoc: %1 --help)\n").arg(program, Complaint(parser, arguments, valueOptions)));
        return 2;
    }
    if (parser.isSet(help)) {
        Print(stdout, HelpText(program));
        return 0;
    }
    if (parser.isSet(version)) {
        Print(stdout, QStringLiteral("Tarnex %1\n").arg(QStringLiteral(TARNEX_VERSION)));
        return 0;
    }
    if (sheetAsked) {
        sheet.asked = true;
        sheet.file = parser.value(pdf);
        if (sheet.file.isEmpty()) {
            Print(stderr, QStringLiteral("%1: opcja „--pdf” wymaga wartości (pomoc: %1 --help)\n").arg(program));
            return 2;
        }
        // Named from where the program was started, before it may move into its data folder. A
        // working folder that is gone has no name: the file would land in the data folder.
        const QByteArray file = sysfile::EncodeName(sheet.file);
        if (file.startsWith('/')) {
            sheet.path = sheet.file;
        } else {
            QByteArray folder(PATH_MAX + 1, '\0');
            if (::getcwd(folder.data(), static_cast<std::size_t>(folder.size())) == nullptr) {
                sheet.pathFailure = errno;
            } else {
                folder.truncate(static_cast<qsizetype>(std::strlen(folder.constData())));
                sheet.path = sysfile::DecodeName(folder + '/' + file);
            }
        }
        sheet.designation = parser.positionalArguments().join(QLatin1Char(' '));
    }
    return -1;
}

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
