#include "core/files/file_error.h"

#include <system_error>

namespace platform {

std::string systemReason(int error)
{
    return std::generic_category().message(error);
}

FileError fileError(const std::string& path, int error)
{
    return FileError{path, systemReason(error)};
}

} // namespace platform
