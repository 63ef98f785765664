#pragma once

#include "quillet_version.h"

// The title of every message box, and the name the About window shows.
inline constexpr char kApplicationTitle[] = "Project1";
