#include "ui/services/file_dialogs.h"

#include <QFileDialog>

namespace platform {

QString QtFileDialogs::openFileName(QWidget* parent)
{
    return QFileDialog::getOpenFileName(parent);
}

} // namespace platform
