#pragma once

#include "core/settings/target_list.h"

class QWidget;

namespace app {

// Copies the first target over the others, keeping a backup of what each
// copy replaces, and tells the player in one message over `parent` what
// could not be done (see core::synchroniseTargets for when nothing is copied).
void synchroniseTargets(const core::TargetList& targets, bool firstHeldContentAtStart, QWidget* parent);

} // namespace app
