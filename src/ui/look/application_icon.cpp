#include "ui/look/application_icon.h"

#include <QPixmap>

namespace ui::look {

QIcon applicationIcon()
{
    // The sizes rendered from the icon's drawing (packaging/icons); Qt picks the
    // nearest and scales only when none fits. QPixmap keeps each decoded
    // picture in its cache.
    QIcon icon;
    for (const int size : {16, 32, 48, 64})
        icon.addPixmap(QPixmap(QStringLiteral(":/icons/quillet-%1.png").arg(size)));
    return icon;
}

} // namespace ui::look
