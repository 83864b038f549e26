// The yardstick of the PDF benchmark: the least a Qt program does to write a page like the
// sheet of `tarnex --pdf`: an A4 PDF with a title, forty lines of text in the sheet's face, a
// ruled table of twelve rows, a picture read from a bitmap file and a few lines drawn. Same
// libraries (Qt Gui), same build flags, the same offscreen platform.
// usage: bare_pdf FILE PICTURE

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 3)
        return 2;
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        writer.setResolution(72);
        writer.setTitle(QStringLiteral("M12×1,25-6H/6g"));
        QPainter painter(&writer);
        QFont font;
        font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
        font.setPointSizeF(16);
        font.setBold(true);
        painter.setFont(font);
        painter.drawText(QRectF(42, 42, 511, 24), Qt::AlignLeft, QStringLiteral("M12×1,25-6H/6g"));
        font.setPointSizeF(9);
        font.setBold(false);
        painter.setFont(font);
        qreal top = 80;
        for (int i = 0; i < 40; ++i, top += 12)
            painter.drawText(
                QRectF(42, top, 511, 12), Qt::AlignLeft | Qt::AlignVCenter,
                QStringLiteral("d2 = %1 [mm]   Td2 = %2 µm   wg tablic").arg(10.863 + i, 0, 'f', 3).arg(118 + i));
        for (int r = 0; r < 12; ++r, top += 14) {
            for (int c = 0; c < 6; ++c)
                painter.drawText(QRectF(42 + c * 85, top, 80, 14), Qt::AlignRight | Qt::AlignVCenter,
                                 QString::number(11.7 + r * 0.01 + c, 'f', 3).replace(u'.', u','));
            painter.drawLine(QPointF(42, top + 14), QPointF(553, top + 14));
        }
        const QImage picture(QString::fromLocal8Bit(argv[2]));
        painter.drawImage(QRectF(42, top + 10, picture.width() * 0.6, picture.height() * 0.6), picture);
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() ? 0 : 1;
}
