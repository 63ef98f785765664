#pragma once

#include <QString>

#include <functional>

namespace platform {

// How a started program's first window opens, where the system lets the
// starter choose (Windows); X11 and Wayland leave it to the window.
enum class WindowState { Normal, Minimised };

// Starts `program` without waiting for it; false when it could not be started.
bool startDetached(const QString& program, WindowState state);

// What a window starts other programs with: startDetached, or in tests a
// stand-in that starts nothing.
using ProgramStart = std::function<bool(const QString& program, WindowState state)>;

} // namespace platform
