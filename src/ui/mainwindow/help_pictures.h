#pragma once

#include <QPixmap>
#include <QString>

#include <optional>

namespace ui {

// The help icons' two pictures, "hlp.jpg" (normal) and "hlp1.jpg"
// (highlight) in the program's own folder, where players may put their own.
// Each is read the first time it is asked for and kept, so the pointer's
// moves never wait for the disk. A file that is missing or not a picture
// gives way to the built-in picture of the same role, silently.
class HelpPictures {
public:
    QPixmap normal();
    QPixmap highlight();

    // What the icons show before the first move over them or their
    // background; decoded once, then kept in Qt's pixmap cache.
    static QPixmap builtIn();
    static QPixmap builtInLit();

private:
    static QPixmap readOnce(std::optional<QPixmap>& kept, const QString& fileName, QPixmap (*fallback)());

    std::optional<QPixmap> normal_;
    std::optional<QPixmap> highlight_;
};

} // namespace ui
