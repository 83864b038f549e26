// Writes Qt's picture of the group-box frame, which the style reads from Qt's own resources at
// the first paint of a group box, as a C++ table: the program puts the picture where the style
// looks for it first, so that Qt's image reader, which loads every image plugin (and the PNG
// library) to read one small picture, is not started with the main window. Run at build time
// against the Qt the program is built with; the program uses the table only while Qt's file has
// the size and time written here.
// usage: stylepictures OUTPUT

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QWidget>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: stylepictures OUTPUT\n");
        return 2;
    }
    // The resources live in Qt Widgets, which this program must therefore load.
    if (QWidget::staticMetaObject.className() == nullptr)
        return 1;
    const QString path = QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png");
    const QFileInfo info(path);
    QImage image;
    if (info.exists())
        image = QImage(path).convertToFormat(QImage::Format_ARGB32);
    QByteArray out;
    out += "// Made at build time by tools/stylepictures from Qt's own picture; not kept in the sources.\n";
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
        out += "// QImage::Format_ARGB32, top row first.\n";
        out += "inline constexpr unsigned kGroupBoxPixels[] = {";
        for (int y = 0; y < image.height(); ++y) {
            out += "\n   ";
            const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x)
                out += " 0x" + QByteArray::number(row[x], 16).rightJustified(8, '0') + ",";
        }
        out += "\n};\n";
    }
    out += "} // namespace stylepictures\n";
    // Written only when it changes, so that the program is not rebuilt for nothing.
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (file.open(QIODevice::ReadOnly) && file.readAll() == out)
        return 0;
    file.close();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(out) != out.size()) {
        std::fprintf(stderr, "stylepictures: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
