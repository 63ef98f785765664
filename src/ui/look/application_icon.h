#pragma once

#include <QIcon>

namespace ui::look {

// The program's icon in every size compiled into it: the windows' icon and
// the About window's picture.
QIcon applicationIcon();

} // namespace ui::look
