#include "ui/artwork.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace artwork {

namespace {

// A narrow sans face keeps every fixed-size caption and result of the layout readable at the
// layout's character height; the others are fallbacks with similar proportions.
const QStringList kFamilies = {QStringLiteral("Liberation Sans Narrow"), QStringLiteral("Nimbus Sans Narrow"),
                               QStringLiteral("Arial Narrow"),           QStringLiteral("Liberation Sans"),
                               QStringLiteral("DejaVu Sans Condensed"),  QStringLiteral("Sans Serif")};

QFont MakeFont(int pixels, bool bold)
{
    QFont font;
    font.setFamilies(kFamilies);
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

} // namespace

QImage ProgramIconImage(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 32.0, size / 32.0);

    // Head.
    QPainterPath head;
    head.addRoundedRect(QRectF(3, 9, 8, 14), 1.5, 1.5);
    p.fillPath(head, QColor(0x5a, 0x6b, 0x7d));
    p.setPen(QPen(QColor(0x2b, 0x34, 0x3d), 0.8));
    p.drawPath(head);
    p.drawLine(QPointF(3, 13.5), QPointF(11, 13.5));
    p.drawLine(QPointF(3, 18.5), QPointF(11, 18.5));

    // Shank with its thread.
    const QRectF shank(11, 12, 18, 8);
    QLinearGradient steel(0, 12, 0, 20);
    steel.setColorAt(0, QColor(0xd9, 0xe1, 0xe8));
    steel.setColorAt(0.5, QColor(0x9a, 0xa8, 0xb5));
    steel.setColorAt(1, QColor(0x6c, 0x7a, 0x88));
    p.fillRect(shank, steel);
    p.setPen(QPen(QColor(0x2b, 0x34, 0x3d), 0.9));
    for (double x = 13; x < 29; x += 2.5)
        p.drawLine(QPointF(x, 11.5), QPointF(x + 1.6, 20.5));
    p.drawRect(shank);
    return image;
}

QIcon ProgramIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48, 64})
        icon.addPixmap(QPixmap::fromImage(ProgramIconImage(size)));
    return icon;
}

QImage AboutGlyphImage(bool enabled, int scale)
{
    QImage image(16 * scale, 16 * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    const QColor ring = enabled ? QColor(0x1d, 0x4f, 0x91) : QColor(0x9a, 0x9a, 0x9a);
    const QColor face = enabled ? QColor(0xe8, 0xf0, 0xfb) : QColor(0xe4, 0xe4, 0xe4);
    p.setPen(QPen(ring, 1.2));
    p.setBrush(face);
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    p.setPen(Qt::NoPen);
    p.setBrush(ring);
    p.drawEllipse(QRectF(7, 3.6, 2.2, 2.2));
    p.drawRoundedRect(QRectF(7, 6.8, 2.2, 5.8), 0.6, 0.6);
    return image;
}

namespace {

// Draws the glyph when the button is painted, at the size asked in device pixels: sharp on a
// scaled screen, and nothing drawn at start-up for states and scales that are never shown.
class GlyphEngine : public QIconEngine {
public:
    QIconEngine* clone() const override { return new GlyphEngine; }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal scale = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap glyph = pixmap((QSizeF(rect.size()) * scale).toSize(), mode, state);
        glyph.setDevicePixelRatio(scale);
        painter->drawPixmap(rect, glyph);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        // Whole multiples of the 16-pixel design, at least as large as asked.
        const int times = qMax(1, (qMax(size.width(), size.height()) + 15) / 16);
        return QPixmap::fromImage(AboutGlyphImage(mode != QIcon::Disabled, times));
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal) override
    {
        return pixmap(size, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size.boundedTo(QSize(16, 16)); }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {QSize(16, 16)}; }
};

} // namespace

QIcon AboutGlyph()
{
    return QIcon(new GlyphEngine);
}

QFont WindowFont()
{
    return MakeFont(11, false);
}

QFont SeparatorFont()
{
    return MakeFont(13, true);
}

} // namespace artwork
