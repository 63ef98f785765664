/*
 * Converts text between Qt's UTF-16 and the bytes used for paths and for bind text. The two bind
 * text directions share one encoding, and isGameCharacter decides which characters may pass into
 * it.
 */
#include "platform/ui/text_encoding.h"

namespace platform {

std::string toNativePath(const QString& path)
{
#ifdef Q_OS_WIN
    return path.toLocal8Bit().toStdString();
#else
    return path.toUtf8().toStdString();
#endif
}

QString fromNativePath(const std::string& bytes)
{
#ifdef Q_OS_WIN
    return QString::fromLocal8Bit(bytes.data(), static_cast<qsizetype>(bytes.size()));
#else
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
#endif
}

bool isGameCharacter(QChar c)
{
    // A NUL byte ends the game's reading of its file; a line break splits the bind.
    if (c.isNull() || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
        return false;
#ifdef Q_OS_WIN
    const QString one(c);
    // A character the code page lacks is converted to a substitute, so it does not come back
    // equal. Half of a surrogate pair is no character by itself.
    return !c.isSurrogate() && fromGameText(one.toLocal8Bit().toStdString()) == one;
#else
    // Latin-1 ends at U+00FF, so U+0100 is already refused.
    return c.unicode() <= 0xFF;
#endif
}

std::optional<std::string> toGameText(const QString& text)
{
    // Checked before converting, since the conversion itself would silently replace characters.
    // Empty text passes and gives an empty string, not nullopt.
    for (QChar c : text)
        if (!isGameCharacter(c))
            return std::nullopt;
#ifdef Q_OS_WIN
    return text.toLocal8Bit().toStdString();
#else
    return text.toLatin1().toStdString();
#endif
}

QString fromGameText(const std::string& bytes)
{
#ifdef Q_OS_WIN
    return QString::fromLocal8Bit(bytes.data(), static_cast<qsizetype>(bytes.size()));
#else
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
#endif
}

} // namespace platform
