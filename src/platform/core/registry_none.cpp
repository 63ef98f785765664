#include "core/registry/registry.h"

// This system keeps no registry: what Windows keeps there is found otherwise.
std::unique_ptr<core::Registry> core::systemRegistry() { return nullptr; }
