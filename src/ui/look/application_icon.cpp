#include "ui/look/application_icon.h"

#include "ui/look/built_picture.h"

#include <QPixmap>

QIcon applicationIcon()
{
    // The sizes rendered from the icon's drawing at build time; Qt picks the
    // nearest and scales only when none fits.
    QIcon icon;
    for (const int size : {16, 32, 48, 64})
        icon.addPixmap(QPixmap::fromImage(builtPicture(QStringLiteral(":/icons/quillet-%1.pixels").arg(size))));
    return icon;
}
