#pragma once
// What the window draws of its own: the program icon, the about button's glyph and the fonts.

#include <QByteArray>
#include <QFont>
#include <QIcon>
#include <QImage>

namespace artwork {

// The program icon, a hex-head bolt seen from the side with its thread: as a bitmap, and as the
// same picture in SVG for the scalable icon.
QImage ProgramIconImage(int size);
QByteArray ProgramIconSvg();
QIcon ProgramIcon();

// The about button's glyph, 16 x 16 (times `scale` in device pixels, for high-DPI screens): a
// normal image and a greyed disabled one.
QImage AboutGlyphImage(bool enabled, int scale = 1);
QIcon AboutGlyph();

// Hands the style the pictures it would read through Qt's image reader at the first paint (the
// group-box frame), as they were read when the program was built; nothing when Qt's picture is
// not the one it was built with. Before the first window is shown.
void PlaceStylePictures();

// The window font (character height 11 pixels) and the bold separator "x" (13 pixels).
QFont WindowFont();
QFont SeparatorFont();

} // namespace artwork
