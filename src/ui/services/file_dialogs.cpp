#include "ui/services/file_dialogs.h"

#include <QDir>
#include <QFileDialog>

namespace desktop {

QString QtFileDialogs::openFileName(QWidget* parent, const QString& startFolder)
{
    QFileDialog dialog(parent ? parent->window() : nullptr, QString(), startFolder);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // Games under Wine and Steam live in hidden folders: .wine, .steam, .local.
    dialog.setFilter(dialog.filter() | QDir::Hidden);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    // Written as the system writes paths, as Find writes them.
    return QDir::toNativeSeparators(dialog.selectedFiles().front());
}

} // namespace desktop
