#include "ui/mainwindow/help_pictures.h"

#include <QCoreApplication>
#include <QDir>

#include <utility>

HelpPictures::HelpPictures(FolderLookup programFolder) : programFolder_(std::move(programFolder))
{
}

HelpPictures::FolderLookup HelpPictures::defaultProgramFolder()
{
    return [] { return QCoreApplication::applicationDirPath(); };
}

QPixmap HelpPictures::normal()
{
    return readOnce(normal_, QStringLiteral("hlp.jpg"), &builtIn);
}

QPixmap HelpPictures::highlight()
{
    return readOnce(highlight_, QStringLiteral("hlp1.jpg"), &builtInLit);
}

QPixmap HelpPictures::builtIn()
{
    return QPixmap(QStringLiteral(":/help/help-icon.png"));
}

QPixmap HelpPictures::builtInLit()
{
    return QPixmap(QStringLiteral(":/help/help-icon-lit.png"));
}

QPixmap HelpPictures::readOnce(std::optional<QPixmap>& kept, const QString& fileName, QPixmap (*fallback)()) const
{
    if (!kept) {
        QPixmap picture;
        kept = picture.load(QDir(programFolder_()).filePath(fileName)) ? picture : fallback();
    }
    return *kept;
}
