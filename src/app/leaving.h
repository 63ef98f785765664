#pragma once

#include "core/settings/target_list.h"

class QWidget;

namespace app {

// Copies the first target over the others, keeping a backup of what each
// copy replaces, and tells the player in one message over `parent` what
// could not be done.
void synchroniseTargets(const core::TargetList& targets, QWidget* parent);

} // namespace app
