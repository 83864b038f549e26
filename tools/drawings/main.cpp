// gendrawings DATA_DIR: draws the profile pictures and writes them into DATA_DIR.

#include "tools/drawings/drawings.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>
#include <exception>

// Returns 2 for a wrong command line, 1 when a drawing cannot be made or written, and 0 otherwise.
// It stops at the first failure, so pictures written before it stay in place.
int main(int argc, char* argv[])
{
    // Fonts and painting need a GUI application, but no screen.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt picks its platform plugin in this constructor, so the variable above has to be set before
    // it.
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: gendrawings DATA_DIR\n");
        return 2;
    }
    const QDir data(args[1]);
    for (const drawings::Drawing& drawing : drawings::All()) {
        QByteArray bytes;
        try {
            // The bytes are complete before the output is opened with Truncate, so a missing font
            // leaves an existing picture untouched.
            bytes = drawings::Bitmap(drawing);
        } catch (const std::exception& failure) {
            std::fprintf(stderr, "gendrawings: %s: %s\n", drawing.file, failure.what());
            return 1;
        }
        QFile out(data.filePath(QString::fromLatin1(drawing.file)));
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size()) {
            std::fprintf(stderr, "gendrawings: cannot write %s\n", qPrintable(out.fileName()));
            return 1;
        }
        std::printf("%s: %lld bytes\n", drawing.file, static_cast<long long>(bytes.size()));
    }
    return 0;
}
