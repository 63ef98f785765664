#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace core {

// The player's name set by the configuration file at `path` (the value
// of its setting "name" once the game has run it), for display only. Only
// the first part of a huge file is read; a file that is missing, cannot be
// read or is not a regular file sets no name. The file is read again only
// when its size or time of writing changed since the last call.
class PlayerNameReader {
public:
    std::optional<std::string> nameIn(const std::string& path);

private:
    std::string path_;
    std::optional<std::filesystem::file_time_type> written_;
    std::uintmax_t size_ = 0;
    std::optional<std::string> name_;
};

} // namespace core
