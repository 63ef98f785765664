#include "ui/mainwindow/help_pictures.h"

#include "ui/look/built_picture.h"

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

QPixmap HelpPictures::normal() const
{
    return readOr(QStringLiteral("hlp.jpg"), builtIn());
}

QPixmap HelpPictures::highlight() const
{
    return readOr(QStringLiteral("hlp1.jpg"), builtInLit());
}

QPixmap HelpPictures::builtIn()
{
    return QPixmap::fromImage(builtPicture(QStringLiteral(":/help/help-icon.pixels")));
}

QPixmap HelpPictures::builtInLit()
{
    return QPixmap::fromImage(builtPicture(QStringLiteral(":/help/help-icon-lit.pixels")));
}

QPixmap HelpPictures::readOr(const QString& fileName, const QPixmap& fallback) const
{
    QPixmap picture;
    if (picture.load(QDir(programFolder_()).filePath(fileName)))
        return picture;
    return fallback;
}
