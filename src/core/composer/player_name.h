#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace core {

// The player's name once the game has run `config`: the value of the last
// "seta name", "set name" (any of the set commands, in any letter case; their
// words after the name are joined by one space) or "name" command (its first
// word). Nothing when no command sets it.
std::optional<std::string> playerNameIn(std::string_view config);

// The name set by the configuration file at `path`, for display only. Only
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
