#pragma once
// Loading the page pictures: Windows bitmaps opened by name from the working directory.

#include <QImage>
#include <QString>

namespace picture {

// Reads the bitmap file `name`. Throws errors::PictureError with
//   Cannot open file "<full path>". <system error text>
// when the file cannot be opened or read, and "Bitmap image is not valid" when its contents
// are not a Windows bitmap.
QImage LoadBitmap(const QString& name);

// The text of the failure to open `name` with the system error `code`.
QString CannotOpenMessage(const QString& name, int code);

} // namespace picture
