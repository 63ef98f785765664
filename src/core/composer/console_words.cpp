/*
 * Splits console text into views without copying it, so the caller's text must outlive the words
 * returned. A command is expected to be cut out with beforeNul and commandEnd first, because words
 * itself treats a NUL or a line end as a mere blank and an unquoted ';' as part of a word.
 */
#include "core/composer/console_words.h"

namespace core::console_words {
namespace {

bool isBlank(char c)
{
    // The game compares signed characters with the space: bytes from 0x80 on are blanks too.
    return static_cast<signed char>(c) <= ' ';
}

// A mark that would run past the end just fails to match, but at must not exceed the size of text,
// or compare throws.
bool startsWith(std::string_view text, std::size_t at, std::string_view mark)
{
    return text.compare(at, mark.size(), mark) == 0;
}

} // namespace

std::string_view beforeNul(std::string_view text)
{
    return text.substr(0, text.find('\0'));
}

// In say "a;b";c the result is 9, the second ';', as the first one is quoted. A line end counts
// even inside quotes.
std::size_t commandEnd(std::string_view text)
{
    bool quoted = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '"')
            quoted = !quoted;
        else if (c == '\n' || c == '\r' || (c == ';' && !quoted))
            return at;
    }
    return text.size();
}

std::vector<std::string_view> words(std::string_view command, std::size_t* readUpTo)
{
    std::vector<std::string_view> found;
    std::size_t at = 0;
    const auto stop = [&](std::size_t where) {
        if (readUpTo)
            *readUpTo = where;
        return found;
    };
    while (true) {
        // Blanks and comments before a word.
        while (true) {
            while (at < command.size() && isBlank(command[at]))
                ++at;
            if (at == command.size())
                return stop(command.size());
            if (startsWith(command, at, "//"))
                return stop(at);
            if (!startsWith(command, at, "/*"))
                break;
            const std::size_t close = command.find("*/", at + 2);
            if (close == std::string_view::npos)
                return stop(at);
            at = close + 2;
        }

        if (command[at] == '"') {
            const std::size_t start = at + 1;
            const std::size_t close = command.find('"', start);
            const std::size_t end = close == std::string_view::npos ? command.size() : close;
            found.push_back(command.substr(start, end - start));
            // A quote left open takes the rest of the command as its word, and the reading counts
            // as complete.
            if (close == std::string_view::npos)
                return stop(command.size());
            at = close + 1;
            continue;
        }

        const std::size_t start = at;
        while (at < command.size() && !isBlank(command[at]) && command[at] != '"' && !startsWith(command, at, "//")
               && !startsWith(command, at, "/*"))
            ++at;
        found.push_back(command.substr(start, at - start));
    }
}

} // namespace core::console_words
