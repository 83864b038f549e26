// gentables TABLES_DIR OUTPUT: writes the program's tolerance and tap-drill rows from their text
// tables.

#include "tools/gendata/limits.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>
#include <exception>

// Collects the texts of all limit tables, then builds a single output from them. The texts are
// passed by position, so they must be appended in the order of kLimitTables. An unreadable table
// or a failed build returns 1 before the output is opened, which leaves an existing output
// untouched; wrong arguments return 2.
int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: gentables TABLES_DIR OUTPUT\n");
        return 2;
    }
    const QDir tables(args[1]);
    QStringList texts;
    for (const char* name : gendata::kLimitTables) {
        QFile in(tables.filePath(QString::fromLatin1(name)));
        if (!in.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "gentables: cannot read %s\n", qPrintable(in.fileName()));
            return 1;
        }
        texts.append(QString::fromUtf8(in.readAll()));
    }
    QByteArray bytes;
    try {
        bytes = gendata::BuildLimitSource(texts);
    } catch (const std::exception& failure) {
        // No table name is added here, unlike the read error above: one call builds from all
        // tables, and its exception names the faulty one.
        std::fprintf(stderr, "gentables: %s\n", failure.what());
        return 1;
    }
    QFile out(args[2]);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "gentables: cannot write %s\n", qPrintable(out.fileName()));
        return 1;
    }
    std::printf("%s: %lld bytes\n", qPrintable(args[2]), static_cast<long long>(bytes.size()));
    return 0;
}
