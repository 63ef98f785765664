#include "core/composer/player_name.h"

#include "core/console/settings.h"
#include "core/files/regular_file.h"

#include <system_error>

namespace core {
namespace {

// Far beyond any configuration the game writes.
constexpr std::size_t kReadLimit = 4 * 1024 * 1024;

std::optional<std::string> readHead(const std::string& path)
{
    FileHandle file;
    if (openForReading(path, file))
        return std::nullopt;
    std::string text(kReadLimit, '\0');
    const long long read = file.readFull(text.data(), text.size());
    if (read < 0)
        return std::nullopt;
    text.resize(static_cast<std::size_t>(read));
    return text;
}

} // namespace

std::optional<std::string> PlayerNameReader::nameIn(const std::string& path)
{
    std::error_code error;
    const auto written = std::filesystem::last_write_time(path, error);
    const auto size = error ? 0 : std::filesystem::file_size(path, error);
    if (error) {
        path_.clear();
        written_.reset();
        name_.reset();
        return std::nullopt;
    }
    if (path != path_ || written != written_ || size != size_) {
        const std::optional<std::string> config = readHead(path);
        name_ = config ? console::settingValue(*config, "name") : std::nullopt;
        path_ = path;
        written_ = written;
        size_ = size;
    }
    return name_;
}

} // namespace core
