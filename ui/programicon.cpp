#include "ui/artwork.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>

#include <array>

// The program icon's drawing, on Qt Gui alone: the program and the build's icon tools draw it.

namespace artwork {

namespace {

// The icon as drawn parts in a 32-unit square, painted for the bitmaps and written out for the
// scalable icon, so both are one picture. Its outline is a mid tone that stands out on a dark
// panel as on a light one, and the thread has four bold turns that stay apart at 16 px.
struct IconPart {
    enum Kind { Rounded, Box, Line } kind;
    QRectF at;                  // a line runs from its top-left to its bottom-right
    std::array<QRgb, 3> fill{}; // top, middle, bottom of a vertical gradient; all 0 for none
    QRgb pen = 0;
    double width = 0;
};

// The outline's tone has a contrast of 3:1 with black and with white; the roots are dark.
constexpr QRgb kEdge = 0xff71859a;
constexpr QRgb kRoot = 0xff1f2a35;
// Edges lie on whole pixels at 16 px (two units): the outline is one pixel there.
const IconPart kIconParts[] = {
    // The head, with the two edges of its hexagon.
    {IconPart::Rounded, QRectF(3, 9, 8, 14), {0xff8a9db0, 0xff6f8398, 0xff566a7e}, kEdge, 2},
    {IconPart::Line, QRectF(QPointF(4, 14), QPointF(10, 14)), {}, kRoot, 1},
    {IconPart::Line, QRectF(QPointF(4, 18), QPointF(10, 18)), {}, kRoot, 1},
    // The shank and its thread.
    {IconPart::Box, QRectF(13, 11, 16, 10), {0xffd0d8e0, 0xffa3b1bf, 0xff7d8d9d}, kEdge, 2},
    {IconPart::Line, QRectF(QPointF(14, 12), QPointF(16, 20)), {}, kRoot, 2},
    {IconPart::Line, QRectF(QPointF(18, 12), QPointF(20, 20)), {}, kRoot, 2},
    {IconPart::Line, QRectF(QPointF(22, 12), QPointF(24, 20)), {}, kRoot, 2},
    {IconPart::Line, QRectF(QPointF(26, 12), QPointF(28, 20)), {}, kRoot, 2},
};
constexpr double kIconRadius = 1.5;

QString SvgColour(QRgb rgb)
{
    return QColor(rgb).name();
}

} // namespace

QImage ProgramIconImage(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 32.0, size / 32.0);
    for (const IconPart& part : kIconParts) {
        // Butt ends and mitred corners, as SVG draws them.
        p.setPen(part.pen ? QPen(QColor(part.pen), part.width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin)
                          : QPen(Qt::NoPen));
        if (part.kind == IconPart::Line) {
            p.drawLine(part.at.topLeft(), part.at.bottomRight());
            continue;
        }
        QLinearGradient tone(0, part.at.top(), 0, part.at.bottom());
        tone.setColorAt(0, QColor(part.fill[0]));
        tone.setColorAt(0.5, QColor(part.fill[1]));
        tone.setColorAt(1, QColor(part.fill[2]));
        p.setBrush(tone);
        if (part.kind == IconPart::Rounded)
            p.drawRoundedRect(part.at, kIconRadius, kIconRadius);
        else
            p.drawRect(part.at);
    }
    return image;
}

QByteArray ProgramIconSvg()
{
    QString defs, body;
    int gradients = 0;
    for (const IconPart& part : kIconParts) {
        const QString stroke =
            QStringLiteral("stroke=\"%1\" stroke-width=\"%2\"").arg(SvgColour(part.pen)).arg(part.width);
        if (part.kind == IconPart::Line) {
            body += QStringLiteral("  <line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%4\" %5/>\n")
                        .arg(part.at.left())
                        .arg(part.at.top())
                        .arg(part.at.right())
                        .arg(part.at.bottom())
                        .arg(stroke);
            continue;
        }
        const QString id = QStringLiteral("tone%1").arg(++gradients);
        defs += QStringLiteral("    <linearGradient id=\"%1\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\"%2\" "
                               "x2=\"0\" y2=\"%3\">\n")
                    .arg(id)
                    .arg(part.at.top())
                    .arg(part.at.bottom());
        for (int stop = 0; stop < 3; ++stop)
            defs += QStringLiteral("      <stop offset=\"%1\" stop-color=\"%2\"/>\n")
                        .arg(stop / 2.0)
                        .arg(SvgColour(part.fill[stop]));
        defs += QStringLiteral("    </linearGradient>\n");
        const double radius = part.kind == IconPart::Rounded ? kIconRadius : 0;
        body +=
            QStringLiteral("  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" rx=\"%5\" fill=\"url(#%6)\" %7/>\n")
                .arg(part.at.left())
                .arg(part.at.top())
                .arg(part.at.width())
                .arg(part.at.height())
                .arg(radius)
                .arg(id, stroke);
    }
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\" viewBox=\"0 0 32 32\">\n"
               "  <defs>\n%1  </defs>\n%2</svg>\n")
        .arg(defs, body)
        .toUtf8();
}

} // namespace artwork
