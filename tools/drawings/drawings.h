#pragma once
// The profile drawings of the picture files, drawn with QPainter. The program loads them
// unscaled into a picture area of 350 x 233 pixels, so every drawing has exactly that size.

#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QString>

#include <vector>

namespace drawings {

inline constexpr int kWidth = 350;
inline constexpr int kHeight = 233;

struct Drawing {
    const char* file; // name in data/
    // Paints the drawing on `painter` from 0,0 to kWidth,kHeight: into the picture file's image,
    // or as lines and text at any scale (the printed sheet).
    void (*paint)(QPainter& painter);
};

// metryczny.bmp, trapezowy.bmp, rurowy_walc.bmp, instalacyjny.bmp, and the taper threads'
// rurowy_stoz.bmp and npt.bmp.
const std::vector<Drawing>& All();

// The drawing itself, the picture file's image.
QImage Image(const Drawing& drawing);

// The drawing of a picture file; nullptr for a name that has none.
const Drawing* Of(const QString& file);

// The drawing as the bytes of a 24-bit Windows bitmap, exactly as written into data/.
// Throws std::runtime_error when the lettering font is not installed: a substitute font
// would silently give other pictures than the committed ones.
QByteArray Bitmap(const Drawing& drawing);

} // namespace drawings
