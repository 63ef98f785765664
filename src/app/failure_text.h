#pragma once

#include "platform/file_error.h"

#include <QString>

namespace app {

// One line per failure, "path: reason", for a message to the player.
QString failureList(const platform::FileErrors& failures);

} // namespace app
