/*
 * Keeps the last answer under its path, write time and size, and goes through readConfigHead and
 * settingValue again when one of them differs.
 */
#include "core/composer/player_name.h"

#include "core/console/config_file.h"
#include "core/console/settings.h"

#include <system_error>

namespace core {

std::optional<std::string> PlayerNameReader::nameIn(const std::string& path)
{
    std::error_code error;
    const auto written = std::filesystem::last_write_time(path, error);
    const auto size = error ? 0 : std::filesystem::file_size(path, error);
    // With the write time emptied, the next call that finds the file reads it afresh.
    if (error) {
        path_.clear();
        written_.reset();
        name_.reset();
        return std::nullopt;
    }
    if (path != path_ || written != written_ || size != size_) {
        const std::optional<std::string> config = console::readConfigHead(path);
        // A missing name is kept too.
        name_ = config ? console::settingValue(*config, "name") : std::nullopt;
        path_ = path;
        written_ = written;
        size_ = size;
    }
    return name_;
}

} // namespace core
