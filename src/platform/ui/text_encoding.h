#pragma once

#include <QChar>
#include <QString>

#include <optional>
#include <string>

namespace platform {

// Paths: the bytes the file system uses (the ANSI code page on Windows, the
// UTF-8 bytes elsewhere), so every path round-trips through the core.
std::string toNativePath(const QString& path);
QString fromNativePath(const std::string& bytes);

// Bind text for the game's configuration: the ANSI code page on Windows,
// Latin-1 elsewhere (what the game's Windows build reads under Wine).
// Empty when a character cannot be held by that encoding, is a line break or
// is NUL: such text is never written changed.
std::optional<std::string> toGameText(const QString& text);
QString fromGameText(const std::string& bytes);

// Whether a typed character may enter a box whose text becomes bind text.
bool isGameCharacter(QChar c);

} // namespace platform
