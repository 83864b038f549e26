#include "ui/artwork.h"

#include "iconpictures.inc"
#include "stylepictures.inc"

#include <QDateTime>
#include <QFileInfo>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPixmapCache>

#include <array>
#include <cstring>
#include <iterator>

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

namespace {

// QPixmap keeps a picture it read from a file under "qt_pixmap", the file's absolute path, its
// modification time (seconds, 32 bits), its size (64 bits) and the kind of pixmap (0, a pixmap),
// each number written as the hexadecimal digits of its bytes in memory order, the low digit of
// each byte first.
template <typename T>
void AppendBytes(QString& key, T value)
{
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    static const char kDigits[] = "0123456789abcdef";
    for (const unsigned char byte : bytes) {
        key += QLatin1Char(kDigits[byte & 0xf]);
        key += QLatin1Char(kDigits[byte >> 4]);
    }
}

QString FilePixmapKey(const QFileInfo& info)
{
    QString key = QStringLiteral("qt_pixmap") + info.absoluteFilePath();
    AppendBytes(key, static_cast<quint32>(info.lastModified().toSecsSinceEpoch()));
    AppendBytes(key, static_cast<quint64>(info.size()));
    AppendBytes(key, static_cast<quint32>(0));
    return key;
}

} // namespace

void PlaceStylePictures()
{
    if constexpr (!stylepictures::kHaveGroupBox)
        return;
    const QFileInfo info(QString::fromLatin1(stylepictures::kGroupBoxPath));
    if (info.size() != stylepictures::kGroupBoxBytes ||
        info.lastModified().toSecsSinceEpoch() != stylepictures::kGroupBoxModified)
        return;
    const QImage image(reinterpret_cast<const uchar*>(stylepictures::kGroupBoxPixels), stylepictures::kGroupBoxWidth,
                       stylepictures::kGroupBoxHeight, stylepictures::kGroupBoxWidth * 4, QImage::Format_ARGB32);
    QPixmapCache::insert(FilePixmapKey(info), QPixmap::fromImage(image));
}

QIcon ProgramIcon()
{
    // Drawn when the program was built (tools/windowpictures): the window's start draws no
    // gradient. The pixmaps share the tables' bytes.
    QIcon icon;
    for (std::size_t i = 0; i < std::size(iconpictures::kSizes); ++i) {
        const int size = iconpictures::kSizes[i];
        icon.addPixmap(QPixmap::fromImage(QImage(reinterpret_cast<const uchar*>(iconpictures::kPixels[i]), size, size,
                                                 size * 4, QImage::Format_ARGB32_Premultiplied)));
    }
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
