#pragma once

#include <QIcon>

// The program's icon in every size compiled into it: the windows' icon and
// the About window's picture.
QIcon applicationIcon();
