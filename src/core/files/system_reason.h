#pragma once

#include <string>
#include <system_error>

namespace platform {

// Why a file operation failed, in words a player can act on: the common
// errno values in plain words, any other in the system's own.
std::string systemReason(int error);
std::string systemReason(const std::error_code& error);

} // namespace platform
