#pragma once

#include <QPixmap>
#include <QString>

#include <functional>

// The help icons' two pictures, "hlp.jpg" (normal) and "hlp1.jpg"
// (highlight) in the program's own folder. They are read again at every
// request, so a picture changed on disk shows at the next mouse move. A file
// that is missing or not a picture gives way to the built-in picture of the
// same role, silently.
class HelpPictures {
public:
    using FolderLookup = std::function<QString()>;

    // The folder is asked for at every read; by default the running program's.
    explicit HelpPictures(FolderLookup programFolder = defaultProgramFolder());

    QPixmap normal() const;
    QPixmap highlight() const;

    // What the icons show before the first move over them or their background.
    static QPixmap builtIn();
    static QPixmap builtInLit();

private:
    static FolderLookup defaultProgramFolder();
    QPixmap readOr(const QString& fileName, const QPixmap& fallback) const;

    FolderLookup programFolder_;
};
