/*
 * Supplies the icon pictures, loading each from disk on first request and falling back to an
 * embedded resource.
 */
#include "ui/mainwindow/help_pictures.h"

#include <QCoreApplication>
#include <QDir>

namespace ui {

QPixmap HelpPictures::normal() { return readOnce(normal_, QStringLiteral("hlp.jpg"), &builtIn); }

QPixmap HelpPictures::highlight() { return readOnce(highlight_, QStringLiteral("hlp1.jpg"), &builtInLit); }

QPixmap HelpPictures::builtIn() { return QPixmap(QStringLiteral(":/help/help-icon.png")); }

QPixmap HelpPictures::builtInLit() { return QPixmap(QStringLiteral(":/help/help-icon-lit.png")); }

QPixmap HelpPictures::readOnce(std::optional<QPixmap>& kept, const QString& fileName, QPixmap (*fallback)())
{
    // A fallback is kept too, so a failed load is not retried and a file added later goes unseen
    // by this object.
    if (!kept) {
        QPixmap picture;
        const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(fileName);
        kept = picture.load(path) ? picture : fallback();
    }
    return *kept;
}

} // namespace ui
