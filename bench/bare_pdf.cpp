// The yardstick of the PDF benchmark: the least a Qt program does to write a page like the
// sheet of `tarnex --pdf`: an A4 PDF with a title, forty lines of text in the sheet's sans
// face, a ruled table of twelve rows, and a thread profile drawn as lines with its labels in
// the serif and its italic, the four faces the sheet embeds, in the ten sizes and weights that
// the sheet of M12×1,25-6H/6g asks for (each is a font of its own to find and load). Same
// libraries (Qt Gui), same build flags, the same offscreen platform.
// usage: bare_pdf FILE

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 2)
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
        font.setPointSizeF(10);
        font.setBold(false);
        painter.setFont(font);
        painter.drawText(QRectF(42, 66, 511, 12), Qt::AlignLeft, QStringLiteral("Gwint metryczny drobnozwojowy"));
        qreal top = 80;
        for (int i = 0; i < 40; ++i, top += 12) {
            // A heading in bold before every ten lines, as the sheet's sections have.
            font.setPointSizeF(9);
            font.setBold(i % 10 == 0);
            painter.setFont(font);
            painter.drawText(
                QRectF(42, top, 511, 12), Qt::AlignLeft | Qt::AlignVCenter,
                QStringLiteral("d2 = %1 [mm]   Td2 = %2 µm   wg tablic").arg(10.863 + i, 0, 'f', 3).arg(118 + i));
        }
        for (int r = 0; r < 12; ++r, top += 14) {
            // The table's heading row in bold.
            font.setPointSizeF(8);
            font.setBold(r == 0);
            painter.setFont(font);
            for (int c = 0; c < 6; ++c)
                painter.drawText(QRectF(42 + c * 85, top, 80, 14), Qt::AlignRight | Qt::AlignVCenter,
                                 QString::number(11.7 + r * 0.01 + c, 'f', 3).replace(u'.', u','));
            painter.drawLine(QPointF(42, top + 14), QPointF(553, top + 14));
        }
        // Twelve teeth of a 60° profile, with the diameters' and the pitch's labels.
        QPolygonF teeth;
        for (int i = 0; i <= 24; ++i)
            teeth << QPointF(60 + i * 17.3, top + 40 + (i % 2 ? 0 : 30));
        painter.drawPolyline(teeth);
        QFont serif;
        serif.setFamilies({QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
        struct Lettering {
            int pixels;
            bool italic;
        };
        int row = 0;
        for (const Lettering lettering :
             {Lettering{17, true}, Lettering{11, false}, Lettering{12, false}, Lettering{14, false}}) {
            serif.setPixelSize(lettering.pixels);
            serif.setItalic(lettering.italic);
            painter.setFont(serif);
            for (int i = 0; i < 3; ++i, ++row) {
                const qreal y = top + 90 + row * 14;
                painter.drawLine(QPointF(60, y), QPointF(480, y));
                painter.drawText(QPointF(490, y),
                                 lettering.italic ? QStringLiteral("d%1").arg(i) : QStringLiteral("%1").arg(12 - i));
            }
        }
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() ? 0 : 1;
}
