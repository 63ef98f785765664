/*
 * Keeps the look choice as one line of text: storing writes "high contrast" or "specified", and
 * reading answers true only for the first.
 */
#include "core/settings/look_choice.h"

#include "core/files/atomic_file.h"
#include "core/settings/user_folders.h"

#include <fstream>
#include <iterator>

namespace core {
namespace {

constexpr const char* kHighContrast = "high contrast";
constexpr const char* kSpecified = "specified";

} // namespace

bool readHighContrast(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return false;
    // A line or two at most: a larger file is not one this program wrote.
    std::string text(64, '\0');
    file.read(text.data(), std::streamsize(text.size()));
    // A file shorter than the buffer leaves NULs behind, so text is cut to the bytes really read:
    // 14 for "high contrast" and its line feed.
    text.resize(std::size_t(file.gcount()));
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
        text.pop_back();
    return text == kHighContrast;
}

std::optional<FileError> storeHighContrast(const std::string& path, bool highContrast)
{
    if (auto error = createFolderFor(path))
        return error;
    return replaceFileContent(path, std::string(highContrast ? kHighContrast : kSpecified) + "\n");
}

} // namespace core
