#pragma once

#include <QImage>
#include <QString>

// A picture the build compiled in as ready pixels (ui/look/pixel_file.h),
// read in place. A null image when the resource is missing, compressed or
// not such a picture.
QImage builtPicture(const QString& resourcePath);
