// gendata TABLES_DIR DATA_DIR: writes every data file from its text table.

#include "tools/gendata/builders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>
#include <exception>

// Turns one text table after another into its binary data file, in the order of kDataFiles: read,
// build in memory, write. A builder reports a bad row by throwing, and the message is printed
// behind the table's name. The first failure ends the run with exit code 1, so files written
// before it stay; wrong arguments give 2.
int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: gendata TABLES_DIR DATA_DIR\n");
        return 2;
    }
    const QDir tables(args[1]);
    const QDir data(args[2]);
    for (const gendata::DataFile& file : gendata::kDataFiles) {
        QFile in(tables.filePath(QString::fromLatin1(file.table)));
        if (!in.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "gendata: cannot read %s\n", qPrintable(in.fileName()));
            return 1;
        }
        QByteArray bytes;
        try {
            bytes = file.build(QString::fromUtf8(in.readAll()));
        } catch (const std::exception& failure) {
            std::fprintf(stderr, "gendata: %s: %s\n", file.table, failure.what());
            return 1;
        }
        // Opened only after the build succeeded, because Truncate empties the old file: a faulty
        // table leaves its previous output as it was.
        QFile out(data.filePath(QString::fromLatin1(file.output)));
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size()) {
            std::fprintf(stderr, "gendata: cannot write %s\n", qPrintable(out.fileName()));
            return 1;
        }
        std::printf("%s: %lld bytes\n", file.output, static_cast<long long>(bytes.size()));
    }
    return 0;
}
