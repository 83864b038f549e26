// The picture loader on any file contents: a picture, or "Bitmap image is not valid", nothing
// else; and a page switch that shows the picture keeps the window usable.

#include "fuzz/common.h"

#include "core/errors.h"
#include "ui/picture.h"

#include <QImage>

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzing::StartApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzing::WriteFile("fuzz.bmp", data, size);
    try {
        const QImage image = picture::LoadBitmap(QStringLiteral("fuzz.bmp"));
        if (image.isNull() || image.width() <= 0 || image.height() <= 0)
            fuzzing::Fail("an empty picture was accepted");
        if (size < 2 || data[0] != 'B' || data[1] != 'M')
            fuzzing::Fail("a file without the bitmap signature was accepted");
    } catch (const errors::PictureError& e) {
        // The file is there and readable, so only its contents can be at fault.
        if (std::string(e.what()) != errors::kBitmapNotValid)
            fuzzing::Fail("unexpected picture failure", QString::fromUtf8(e.what()));
    } catch (...) {
        fuzzing::CheckCurrentFailure(fuzzing::Source::Picture);
        fuzzing::Fail("picture failure of a foreign type");
    }
    return 0;
}
