/*
 * Tells whether two names lead to one file, asking the file system first and comparing resolved
 * names when that gives no yes.
 */
#include "core/files/same_file.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace core {
namespace {

std::string resolvedName(const std::string& name)
{
    std::error_code error;
    const fs::path resolved = fs::weakly_canonical(fs::path(name), error);
    // Resolving can fail, as in a loop of links; the name as given is then tidied as text, "a/./b"
    // becoming "a/b".
    std::string text = (error ? fs::path(name) : resolved).lexically_normal().string();
#ifdef _WIN32
    // Windows names ignore letter case.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
#endif
    return text;
}

} // namespace

bool sameFile(const std::string& first, const std::string& second)
{
    std::error_code error;
    if (fs::equivalent(fs::path(first), fs::path(second), error) && !error)
        return true;
    return resolvedName(first) == resolvedName(second);
}

} // namespace core
