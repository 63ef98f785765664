/*
 * Converts a picture to a 32-bit layout and stores it as a header followed by its rows, top to
 * bottom.
 */
#include "pixel_file_writer.h"

#include "ui/look/pixel_file.h"

#include <QSaveFile>
#include <QTextStream>

bool writePixelFile(const QImage& picture, const QString& path)
{
    const QImage pixels = picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                                            : QImage::Format_RGB32);
    const pixelfile::Header header{pixelfile::kMagic, quint32(pixels.width()), quint32(pixels.height()),
                                   quint32(pixels.format())};
    const qint64 rowBytes = qint64(pixels.width()) * pixelfile::kBytesPerPixel;

    // Bytes go to a temporary file until commit(), so a null picture or a short write leaves an
    // earlier output intact.
    QSaveFile file(path);
    bool written = !pixels.isNull() && file.open(QIODevice::WriteOnly)
        && file.write(reinterpret_cast<const char*>(&header), sizeof header) == qint64(sizeof header);
    // Goes row by row because a scan line's stride may exceed rowBytes; the first short write ends
    // the loop.
    for (int row = 0; written && row < pixels.height(); ++row)
        written = file.write(reinterpret_cast<const char*>(pixels.constScanLine(row)), rowBytes) == rowBytes;
    if (written && file.commit())
        return true;
    QTextStream(stderr) << "cannot write " << path << '\n';
    return false;
}
