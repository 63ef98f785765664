#pragma once

#include <QImage>
#include <QString>

// Writes a picture as ready pixels (ui/look/pixel_file.h) for the program to
// compile in: with its alpha premultiplied, as Qt shows it, or as plain
// RGB when it has none. Says on stderr what failed.
bool writePixelFile(const QImage& picture, const QString& path);
