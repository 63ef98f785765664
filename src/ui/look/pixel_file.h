#pragma once

#include <QtGlobal>

// Pictures compiled into the program as ready pixels: this header, then the
// rows of a 32-bit QImage as they lie in memory, in the byte order of the
// machine that built them. Decoding PNGs was the largest part of the start;
// these are shown straight from the program's own memory. The build's
// picture tools write them; ui/look/built_picture.h reads them.
namespace pixelfile {

struct Header {
    quint32 magic;
    quint32 width;
    quint32 height;
    quint32 format; // a QImage::Format of 32 bits a pixel
};

constexpr quint32 kMagic = 0x58495051; // "QPIX" on a little-endian machine
constexpr int kBytesPerPixel = 4;

} // namespace pixelfile
