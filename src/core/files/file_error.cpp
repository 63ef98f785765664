/*
 * Turns an errno value or a std::error_code into a plain clause about the file, and pairs it with
 * the path. Codes with an errno counterpart end in one switch, so the same fault reads the same
 * whichever kind of call reported it.
 */
#include "core/files/file_error.h"

#include <cerrno>
#include <system_error>

namespace core {

std::string systemReason(int error)
{
    switch (error) {
    case EACCES:
    case EPERM:
        return "your user account is not allowed to open or change it";
    case ENOSPC:
        return "the disk is full";
#ifdef EDQUOT
    // Not every system defines EDQUOT, so the case is compiled only where it exists.
    case EDQUOT:
        return "your share of the disk is used up";
#endif
    case EFBIG:
        return "it would grow larger than the system allows";
    case EROFS:
        return "it is on a drive that can only be read";
    case EBUSY:
    case ETXTBSY:
        return "another program is using it";
    case ENAMETOOLONG:
        return "its name is too long";
    case ELOOP:
        return "its name leads round a loop of links";
    case EIO:
        return "the disk could not read or write it";
    case EISDIR:
        return "it is a folder, not a file";
    case ENOTDIR:
        return "a part of its folder path is a file, not a folder";
    case ENOENT:
        return "it does not exist";
    case EINVAL:
        return "its name is not one the system accepts";
    case EMFILE:
    case ENFILE:
        return "too many files are open at once";
    default:
        return "the system reported: " + std::generic_category().message(error);
    }
}

std::string systemReason(const std::error_code& error)
{
    // A system code must not be read as an errno: on Windows 5 means access denied, while errno 5
    // is EIO. The default condition translates it first, here to EACCES.
    const std::error_condition condition = error.default_error_condition();
    if (condition.category() == std::generic_category())
        return systemReason(condition.value());
    // Without a generic counterpart the number would mean nothing to the switch, so the code's own
    // category words it.
    return "the system reported: " + error.message();
}

FileError fileError(const std::string& path, int error) { return FileError{path, systemReason(error)}; }

} // namespace core
