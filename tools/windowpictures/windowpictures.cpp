// Writes, as C++ tables, the pictures that the windows would otherwise make or read while they
// start: Qt's picture of the group-box frame, which the style reads from Qt's own resources at
// the first paint of a group box through Qt's image reader (which loads every image plugin, and
// the PNG library, to read it), and the program icon at the sizes the windows give the desktop,
// drawn by the icon's own code (ui/programicon.cpp). Run at build time, against the Qt the
// program is built with; the windows use Qt's picture only while Qt's file has the size and time
// written here (ui/artwork.cpp).
// usage: windowpictures STYLE_OUTPUT ICON_OUTPUT

#include "ui/artwork.h"

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QWidget>

#include <cstdio>
#include <iterator>

namespace {

// The image's pixels as a table `name`, top row first.
QByteArray Table(const QByteArray& name, const QImage& image)
{
    QByteArray out = "inline constexpr unsigned " + name + "[] = {";
    for (int y = 0; y < image.height(); ++y) {
        out += "\n   ";
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            out += " 0x" + QByteArray::number(row[x], 16).rightJustified(8, '0') + ",";
    }
    return out + "\n};\n";
}

QByteArray StylePictures()
{
    // The resources live in Qt Widgets, which this program therefore links.
    const QString path = QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png");
    const QFileInfo info(path);
    QImage image;
    if (info.exists())
        image = QImage(path).convertToFormat(QImage::Format_ARGB32);
    QByteArray out;
    out += "// Made at build time by tools/windowpictures from Qt's own picture; not kept in the sources.\n";
    out += "namespace stylepictures {\n";
    out += "inline constexpr char kGroupBoxPath[] = \"" + path.toUtf8() + "\";\n";
    if (image.isNull()) {
        out += "inline constexpr bool kHaveGroupBox = false;\n";
        out += "inline constexpr long long kGroupBoxBytes = -1, kGroupBoxModified = 0;\n";
        out += "inline constexpr int kGroupBoxWidth = 0, kGroupBoxHeight = 0;\n";
        out += "inline constexpr unsigned kGroupBoxPixels[1] = {0};\n";
    } else {
        out += "inline constexpr bool kHaveGroupBox = true;\n";
        out += "inline constexpr long long kGroupBoxBytes = " + QByteArray::number(info.size()) +
               ", kGroupBoxModified = " + QByteArray::number(info.lastModified().toSecsSinceEpoch()) + ";\n";
        out += "inline constexpr int kGroupBoxWidth = " + QByteArray::number(image.width()) +
               ", kGroupBoxHeight = " + QByteArray::number(image.height()) + ";\n";
        out += "// QImage::Format_ARGB32.\n";
        out += Table("kGroupBoxPixels", image);
    }
    return out + "} // namespace stylepictures\n";
}

QByteArray IconPictures()
{
    const int sizes[] = {16, 32, 48, 64};
    QByteArray list, tables, pointers;
    for (const int size : sizes) {
        const QByteArray name = "kIcon" + QByteArray::number(size);
        const QByteArray separator = size == sizes[std::size(sizes) - 1] ? "" : ", ";
        list += QByteArray::number(size) + separator;
        pointers += name + separator;
        tables += "// " + QByteArray::number(size) + " x " + QByteArray::number(size) +
                  ", QImage::Format_ARGB32_Premultiplied.\n";
        tables += Table(name, artwork::ProgramIconImage(size).convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
    return "// Made at build time by tools/windowpictures from ui/programicon.cpp; not kept in the sources.\n"
           "namespace iconpictures {\n"
           "inline constexpr int kSizes[] = {" +
           list + "};\n" + tables + "inline constexpr const unsigned* kPixels[] = {" + pointers +
           "};\n} // namespace iconpictures\n";
}

// Written only when it changes, so that the windows are not rebuilt for nothing.
bool Write(const char* name, const QByteArray& out)
{
    QFile file(QString::fromLocal8Bit(name));
    if (file.open(QIODevice::ReadOnly) && file.readAll() == out)
        return true;
    file.close();
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(out) == out.size())
        return true;
    std::fprintf(stderr, "windowpictures: cannot write %s\n", name);
    return false;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: windowpictures STYLE_OUTPUT ICON_OUTPUT\n");
        return 2;
    }
    // Keeps Qt Widgets, and so its resources, linked.
    if (QWidget::staticMetaObject.className() == nullptr)
        return 1;
    return Write(argv[1], StylePictures()) && Write(argv[2], IconPictures()) ? 0 : 1;
}
