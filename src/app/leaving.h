#pragma once

class QWidget;

namespace app {

// Copies the first target over the others, keeping a backup of what each
// copy replaces, and tells the player in one message what could not be done.
void synchroniseTargets(QWidget* parent);

} // namespace app
