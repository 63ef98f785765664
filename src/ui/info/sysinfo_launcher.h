#pragma once

#include <functional>

class QString;
class QWidget;

namespace core {
class Registry;
}

// Tells whether a full path names an existing ordinary file.
using FileTest = std::function<bool(const QString& path)>;

// A regular file that is not hidden; directories do not count.
bool isNormalFile(const QString& path);

// Starts the system's System Information program, found through the registry,
// or tells the player it cannot, in a message box over `parent`.
void StartSysInfo(QWidget* parent, core::Registry& registry, const FileTest& fileExists);

// The same over this system's registry and file system.
void StartSysInfo(QWidget* parent);
