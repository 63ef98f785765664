#include "core/console/console_text.h"

namespace core::console {
namespace {

// The game's characters are signed: every byte from 0x80 on is below the space.
bool isBlank(char character)
{
    const auto byte = static_cast<unsigned char>(character);
    return byte <= ' ' || byte >= 0x80;
}

bool startsWith(std::string_view text, std::size_t at, std::string_view mark)
{
    return text.compare(at, mark.size(), mark) == 0;
}

} // namespace

std::string_view visiblePart(std::string_view text) { return text.substr(0, text.find('\0')); }

std::string_view nextCommand(std::string_view text, std::size_t& at)
{
    const std::size_t start = at;
    bool inQuotes = false;
    std::size_t end = start;
    // Nothing past the cut can change where it falls, so a long line is
    // scanned once rather than again for every piece it is cut into.
    for (; end < text.size() && end - start < kMaxCommandLine; ++end) {
        const char character = text[end];
        if (character == '"')
            inQuotes = !inQuotes;
        if ((character == ';' && !inQuotes) || character == '\n' || character == '\r')
            break;
    }
    const std::size_t length = end - start < kMaxCommandLine ? end - start : kMaxCommandLine;
    // The character after the command (its end mark, or the one lost to the
    // cut) is dropped with it.
    at = start + length == text.size() ? text.size() : start + length + 1;
    return text.substr(start, length);
}

std::size_t splitWords(std::string_view command, Words& words)
{
    words.clear();
    std::size_t at = 0;
    const std::size_t size = command.size();
    while (true) {
        while (at < size && isBlank(command[at]))
            ++at;
        if (at == size)
            return size;
        if (startsWith(command, at, "//"))
            return at;
        if (startsWith(command, at, "/*")) {
            // The search starts on the '*', so "/*/" is a whole comment.
            const std::size_t close = command.find("*/", at + 1);
            if (close == std::string_view::npos)
                return at;
            at = close + 2;
            continue;
        }
        if (command[at] == '"') {
            const std::size_t start = at + 1;
            const std::size_t close = command.find('"', start);
            if (close == std::string_view::npos) {
                words.push_back(command.substr(start));
                return size;
            }
            words.push_back(command.substr(start, close - start));
            at = close + 1;
            continue;
        }
        const std::size_t start = at;
        while (at < size && !isBlank(command[at]) && command[at] != '"' && !startsWith(command, at, "//")
               && !startsWith(command, at, "/*"))
            ++at;
        words.push_back(command.substr(start, at - start));
    }
}

std::string joinWords(Words::const_iterator first, Words::const_iterator last)
{
    std::string joined;
    for (auto word = first; word != last; ++word) {
        if (word != first)
            joined += ' ';
        joined += *word;
    }
    return joined;
}

char upperLetter(char character)
{
    return character >= 'a' && character <= 'z' ? char(character - 'a' + 'A') : character;
}

bool sameName(std::string_view left, std::string_view right)
{
    if (left.size() != right.size())
        return false;
    for (std::size_t at = 0; at < left.size(); ++at)
        if (upperLetter(left[at]) != upperLetter(right[at]))
            return false;
    return true;
}

std::vector<std::string> commandsIn(std::string_view text)
{
    std::vector<std::string> commands;
    forEachCommand(text,
                   [&commands](const Words& words) { commands.push_back(joinWords(words.begin(), words.end())); });
    return commands;
}

} // namespace core::console
