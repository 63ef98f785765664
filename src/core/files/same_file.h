#pragma once

#include <string>

namespace core {

// Whether two names lead to one file: the same file on disk (a link or a hard
// link to it: the same device and inode, or on Windows the same volume and
// file index), or, while it does not exist yet, the same path once ".", "..",
// repeated separators and the links in its folders are resolved (on Windows
// in any letter case). Copying a file over itself would empty it, and
// appending twice would bind twice.
bool sameFile(const std::string& first, const std::string& second);

} // namespace core
