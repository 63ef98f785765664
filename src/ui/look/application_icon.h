#pragma once

#include <QIcon>

namespace app {

// The program's icon in every size compiled into it: the windows' icon and
// the About window's picture.
QIcon applicationIcon();

} // namespace app
