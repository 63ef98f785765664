/*
 * Turns a compiled-in resource into a QImage without decoding it. The header is checked first,
 * then the pixels behind it are wrapped where they lie; a failed check gives a null image.
 */
#include "ui/look/built_picture.h"

#include "ui/look/pixel_file.h"

#include <QResource>

#include <cstring>

namespace {

bool isPixelFormat(quint32 format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32
        || format == QImage::Format_ARGB32_Premultiplied;
}

} // namespace

QImage builtPicture(const QString& resourcePath)
{
    const QResource resource(resourcePath);
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        return {};
    const qint64 size = resource.size();
    if (size < qint64(sizeof(pixelfile::Header)))
        return {};

    pixelfile::Header header{};
    // Copied out, as the resource's bytes may not be aligned for a Header.
    std::memcpy(&header, resource.data(), sizeof header);
    // A 2 by 3 picture has 8 bytes a row, so the resource must hold exactly 16 + 24 = 40.
    const qint64 bytesPerLine = qint64(header.width) * pixelfile::kBytesPerPixel;
    if (header.magic != pixelfile::kMagic || !isPixelFormat(header.format) || header.width == 0
        || header.height == 0 || size - qint64(sizeof header) != bytesPerLine * header.height)
        return {};

    const uchar* pixels = resource.data() + sizeof header;
    // This constructor copies no pixels: the image relies on the resource's bytes staying in
    // memory.
    const QImage inPlace(pixels, int(header.width), int(header.height), bytesPerLine,
                         QImage::Format(header.format));
    // QImage reads its rows as 32-bit words.
    if (reinterpret_cast<quintptr>(pixels) % alignof(quint32) != 0)
        return inPlace.copy();
    return inPlace;
}
