// Turns a picture file (a PNG rendered at build time) into ready pixels for
// the program to compile in: usage: quillet_unpack_picture <picture> <output>
#include "pixel_file_writer.h"

#include <QImage>
#include <QTextStream>

int main(int argc, char* argv[])
{
    if (argc != 3) {
        QTextStream(stderr) << "usage: " << argv[0] << " <picture> <output>\n";
        return 2;
    }
    const QString source = QString::fromLocal8Bit(argv[1]);
    const QImage picture(source);
    if (picture.isNull()) {
        QTextStream(stderr) << "cannot read the picture " << source << '\n';
        return 1;
    }
    return writePixelFile(picture, QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}
