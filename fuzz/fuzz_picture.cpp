// The picture loader on any file contents: a picture, or "Bitmap image is not valid", nothing
// else; a picture it decodes itself equals the one Qt's reader gives for the same bytes.

#include "fuzz/common.h"

#include "core/errors.h"
#include "ui/picture.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>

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
        // A plain bitmap (40-byte header, one plane, 24 bits, no compression, no palette) is
        // decoded by the loader itself: it must be what Qt's reader makes of it. (Of other
        // headers Qt may leave rows it did not read as they were in memory.)
        auto u32 = [&](std::size_t at) {
            return static_cast<std::uint32_t>(data[at] | data[at + 1] << 8 | data[at + 2] << 16 |
                                              static_cast<std::uint32_t>(data[at + 3]) << 24);
        };
        const bool plain = size >= 54 && u32(14) == 40 && (u32(26) & 0xffff) == 1 && (u32(26) >> 16) == 24 &&
                           u32(30) == 0 && u32(46) == 0;
        if (plain) {
            QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::ReadOnly);
            QImageReader reader(&buffer, "bmp");
            reader.setAutoTransform(false);
            const QImage qt = reader.read();
            if (qt.isNull() || qt != image || qt.dotsPerMeterX() != image.dotsPerMeterX() ||
                qt.dotsPerMeterY() != image.dotsPerMeterY())
                fuzzing::Fail("the picture differs from Qt's reading of it");
        }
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
