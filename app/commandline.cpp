#include "app/commandline.h"

#include "core/sysfile.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QStringList>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>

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

void Print(std::FILE* stream, const QString& text)
{
    std::fputs(text.toUtf8().constData(), stream);
    std::fflush(stream);
}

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

} // namespace startup
