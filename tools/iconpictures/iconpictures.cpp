// Writes the program icon at the sizes the windows give the desktop as C++ tables, drawn by the
// icon's own code (ui/programicon.cpp): the windows take them as they are, so that their start
// draws no gradient. Run at build time.
// usage: iconpictures OUTPUT

#include "ui/artwork.h"

#include <QByteArray>
#include <QFile>
#include <QImage>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: iconpictures OUTPUT\n");
        return 2;
    }
    const int sizes[] = {16, 32, 48, 64};
    QByteArray out;
    out += "// Made at build time by tools/iconpictures from ui/programicon.cpp; not kept in the sources.\n";
    out += "namespace iconpictures {\n";
    out += "inline constexpr int kSizes[] = {";
    for (const int size : sizes)
        out += QByteArray::number(size) + (size == sizes[std::size(sizes) - 1] ? "" : ", ");
    out += "};\n";
    for (const int size : sizes) {
        const QImage image = artwork::ProgramIconImage(size).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        out += "// " + QByteArray::number(size) + " x " + QByteArray::number(size) +
               ", QImage::Format_ARGB32_Premultiplied, top row first.\n";
        out += "inline constexpr unsigned kIcon" + QByteArray::number(size) + "[] = {";
        for (int y = 0; y < image.height(); ++y) {
            out += "\n   ";
            const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x)
                out += " 0x" + QByteArray::number(row[x], 16).rightJustified(8, '0') + ",";
        }
        out += "\n};\n";
    }
    out += "inline constexpr const unsigned* kPixels[] = {";
    for (const int size : sizes)
        out += "kIcon" + QByteArray::number(size) + (size == sizes[std::size(sizes) - 1] ? "" : ", ");
    out += "};\n} // namespace iconpictures\n";
    // Written only when it changes, so that the windows are not rebuilt for nothing.
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (file.open(QIODevice::ReadOnly) && file.readAll() == out)
        return 0;
    file.close();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(out) != out.size()) {
        std::fprintf(stderr, "iconpictures: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
