#pragma once

#include "platform/ui/program_launcher.h"

#include <functional>

class QString;
class QWidget;

namespace core {
class Registry;
}

namespace ui {

// Tells whether a full path names an existing ordinary file.
using FileTest = std::function<bool(const QString& path)>;

// A regular file that is not hidden; directories do not count.
bool isNormalFile(const QString& path);

// Starts the system's System Information program, found through the registry,
// with `startProgram`, or tells the player it cannot, in a message box over
// `parent`.
void StartSysInfo(QWidget* parent, core::Registry& registry, const FileTest& fileExists,
                  const platform::ProgramStart& startProgram);

// Where the system keeps no registry: the first of the usual system-information
// programs that this user may start, looked for in the absolute folders of
// `searchPath` (separated as in PATH), or an empty text.
QString findSysInfoProgram(const QString& searchPath);

// Starts that program, or tells the player it cannot, as above.
void StartSysInfoOnSearchPath(QWidget* parent, const QString& searchPath, const platform::ProgramStart& startProgram);

// The same on this system: through its registry on Windows, elsewhere on PATH.
void StartSysInfo(QWidget* parent, const platform::ProgramStart& startProgram);

} // namespace ui
