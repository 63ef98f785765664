#pragma once

#include "core/files/file_error.h"

#include <QString>

class QWidget;

namespace player {

// A notice with an OK button, titled as every message box of the program.
void tell(QWidget* parent, const QString& text);

// A Yes/No question; true only for Yes.
bool ask(QWidget* parent, const QString& question);

// One line per failure, "path: reason", for a message to the player.
QString failureList(const platform::FileErrors& failures);

} // namespace player
