// Draws the help icon's pictures: a dark question mark on a light grey,
// button-like square, and its lit variant. The build compiles the built-in
// pair into the program as ready pixels and ships the JPEG pair beside it, so
// both come from this one drawing.
#include "pixel_file_writer.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>

namespace {

constexpr int kSide = 23;

QImage drawHelpIcon(bool lit)
{
    QImage image(kSide, kSide, QImage::Format_RGB32);
    image.fill(lit ? QColor(255, 248, 184) : QColor(212, 208, 200));

    QPainter painter(&image);

    // Raised bevel: light on the top and left edges, shadow on the others.
    const int last = kSide - 1;
    painter.setPen(Qt::white);
    painter.drawLine(0, 0, last - 1, 0);
    painter.drawLine(0, 0, 0, last - 1);
    painter.setPen(QColor(64, 64, 64));
    painter.drawLine(0, last, last, last);
    painter.drawLine(last, 0, last, last);
    painter.setPen(QColor(128, 128, 128));
    painter.drawLine(1, last - 1, last - 1, last - 1);
    painter.drawLine(last - 1, 1, last - 1, last - 1);

    painter.setRenderHint(QPainter::Antialiasing);
    const QColor ink = lit ? QColor(0, 0, 160) : QColor(16, 16, 16);

    // The hook: most of a circle, opening to the lower left, then the stem.
    QPainterPath hook;
    const QRectF bowl(7.0, 3.5, 9.0, 8.0);
    hook.arcMoveTo(bowl, 160.0);
    hook.arcTo(bowl, 160.0, -250.0);
    hook.lineTo(11.5, 14.5);
    painter.setPen(QPen(ink, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(hook);

    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    painter.drawEllipse(QPointF(11.5, 18.0), 1.6, 1.6);
    return image;
}

bool save(const QImage& image, const QString& path, const char* format)
{
    if (image.save(path, format, 95))
        return true;
    QTextStream(stderr) << "cannot write " << path << '\n';
    return false;
}

} // namespace

int main(int argc, char* argv[])
{
    // The application object lets Qt find its JPEG writer plug-in.
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 3) {
        QTextStream(stderr) << "usage: " << arguments.value(0)
                            << " <folder for the built-in pictures> <program folder for hlp.jpg and hlp1.jpg>\n";
        return 2;
    }
    const QDir builtInFolder(arguments.at(1));
    const QDir programFolder(arguments.at(2));
    if (!builtInFolder.mkpath(QStringLiteral(".")) || !programFolder.mkpath(QStringLiteral(".")))
        return 1;

    const QImage normal = drawHelpIcon(false);
    const QImage lit = drawHelpIcon(true);
    const bool saved = writePixelFile(normal, builtInFolder.filePath(QStringLiteral("help-icon.pixels")))
        && writePixelFile(lit, builtInFolder.filePath(QStringLiteral("help-icon-lit.pixels")))
        && save(normal, programFolder.filePath(QStringLiteral("hlp.jpg")), "JPEG")
        && save(lit, programFolder.filePath(QStringLiteral("hlp1.jpg")), "JPEG");
    return saved ? 0 : 1;
}
