#include "ui/widgets/fixed_window.h"

#include <QSize>
#include <QWidget>

namespace ui {

void keepFixedSize(QWidget& window, const QSize& size)
{
    window.setFixedSize(size);
    // The hints spelled out: some systems offer maximise on a fixed-size
    // window unless told which buttons it has.
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
}

} // namespace ui
