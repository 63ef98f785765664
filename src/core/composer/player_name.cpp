#include "core/composer/player_name.h"

#include "core/composer/console_words.h"
#include "core/console/console_text.h"
#include "core/files/regular_file.h"

#include <system_error>
#include <vector>

namespace core {
namespace {

namespace words = console_words;

// Far beyond any configuration the game writes.
constexpr std::size_t kReadLimit = 4 * 1024 * 1024;

using console::sameName;

bool isSetCommand(std::string_view word)
{
    for (std::string_view set : {"set", "seta", "sets", "setu"})
        if (sameName(word, set))
            return true;
    return false;
}

std::optional<std::string> readHead(const std::string& path)
{
    platform::FileHandle file;
    if (platform::openForReading(path, file))
        return std::nullopt;
    std::string text(kReadLimit, '\0');
    const long long read = file.readFull(text.data(), text.size());
    if (read < 0)
        return std::nullopt;
    text.resize(static_cast<std::size_t>(read));
    return text;
}

} // namespace

std::optional<std::string> playerNameIn(std::string_view config)
{
    std::optional<std::string> name;
    const std::string_view text = words::beforeNul(config);
    for (std::size_t at = 0; at <= text.size();) {
        const std::string_view rest = text.substr(at);
        const std::size_t end = words::commandEnd(rest);
        const std::vector<std::string_view> command = words::words(rest.substr(0, end));
        at += end + 1;

        if (command.size() >= 3 && isSetCommand(command[0]) && sameName(command[1], "name")) {
            std::string value;
            for (std::size_t word = 2; word < command.size(); ++word)
                value += (word > 2 ? " " : "") + std::string(command[word]);
            name = value;
        } else if (command.size() >= 2 && sameName(command[0], "name")) {
            name = std::string(command[1]);
        }
    }
    return name;
}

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
        name_ = config ? playerNameIn(*config) : std::nullopt;
        path_ = path;
        written_ = written;
        size_ = size;
    }
    return name_;
}

} // namespace core
