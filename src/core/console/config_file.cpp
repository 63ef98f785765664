/*
 * Reads a configuration's text or size through a FileHandle, where a failure gives nothing and no
 * reason, and judges from sizes alone whether the game would run it.
 */
#include "core/console/config_file.h"

#include "core/files/regular_file.h"

namespace core::console {

std::optional<std::string> readConfigHead(const std::string& path)
{
    FileHandle file;
    if (openForReading(path, file))
        return std::nullopt;

    // One byte more than the limit tells whether the file goes on.
    std::string text(kConfigReadLimit + 1, '\0');
    const long long read = file.readFull(text.data(), text.size());
    if (read < 0)
        return std::nullopt;
    std::size_t got = static_cast<std::size_t>(read);
    if (got > kConfigReadLimit) {
        // A line end on the last byte allowed keeps the full limit; with none at all the text is
        // empty.
        const std::size_t lineEnd = text.find_last_of("\r\n", kConfigReadLimit - 1);
        got = lineEnd == std::string::npos ? 0 : lineEnd + 1;
    }
    text.resize(got);
    return text;
}

ConfigRun configRunAfter(std::uint64_t size, std::uint64_t appended)
{
    if (size > kConfigRunLimit)
        return ConfigRun::RunsNone;
    // Subtracting cannot wrap, since size is within the limit here. At 15,990 bytes, 10 more still
    // run and 11 do not.
    if (appended > kConfigRunLimit - size)
        return ConfigRun::RunsNoneAppended;
    return ConfigRun::Runs;
}

std::optional<std::uint64_t> configSize(const std::string& path)
{
    FileHandle file;
    FileFacts facts;
    if (openForReading(path, file) || file.facts(facts) != 0 || !facts.regular)
        return std::nullopt;
    return facts.size;
}

} // namespace core::console
