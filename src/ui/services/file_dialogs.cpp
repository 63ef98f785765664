#include "ui/services/file_dialogs.h"

#include <QFileDialog>

namespace desktop {

QString QtFileDialogs::openFileName(QWidget* parent)
{
    return QFileDialog::getOpenFileName(parent);
}

} // namespace desktop
