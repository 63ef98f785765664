#include "ui/look/application_icon.h"

QIcon applicationIcon()
{
    // The sizes rendered from the icon's drawing at build time; Qt picks the
    // nearest and scales only when none fits.
    QIcon icon;
    for (const int size : {16, 32, 48, 256})
        icon.addFile(QStringLiteral(":/icons/quillet-%1.png").arg(size), QSize(size, size));
    return icon;
}
