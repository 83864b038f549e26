// genengagement TABLE OUTPUT: writes ISO 965-1's lengths of engagement and recommended classes
// from their text table.

#include "tools/gendata/engagement.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>
#include <exception>

// Returns 2 for a wrong command line, 1 when reading, building or writing fails, and 0 once the
// source is written.
int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: genengagement TABLE OUTPUT\n");
        return 2;
    }
    QFile in(args[1]);
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "genengagement: cannot read %s\n", qPrintable(in.fileName()));
        return 1;
    }
    QByteArray bytes;
    try {
        // The whole table is read and checked before the output is opened, so a wrong row leaves
        // the previous source file as it was.
        bytes = gendata::BuildEngagementSource(QString::fromUtf8(in.readAll()));
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "genengagement: %s\n", failure.what());
        return 1;
    }
    QFile out(args[2]);
    // The byte count is compared because a write can fail or fall short after a successful open; a
    // failed write returns -1, which never equals the size.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "genengagement: cannot write %s\n", qPrintable(out.fileName()));
        return 1;
    }
    std::printf("%s: %lld bytes\n", qPrintable(args[2]), static_cast<long long>(bytes.size()));
    return 0;
}
