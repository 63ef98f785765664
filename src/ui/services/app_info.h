#pragma once

namespace ui {

// The title of every message box, and the name the About window shows.
inline constexpr char kApplicationTitle[] = "Project1";

} // namespace ui
