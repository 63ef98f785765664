#include "core/composer/key_binding.h"

#include "core/files/regular_file.h"

#include <vector>

namespace core {
namespace {

using Words = std::vector<std::string_view>;

bool isBlank(char character)
{
    return static_cast<unsigned char>(character) <= ' ';
}

bool isLineEnd(char character)
{
    return character == '\n' || character == '\r';
}

// The game folds ASCII letters only, whatever the system's locale.
char asciiLower(char character)
{
    return character >= 'A' && character <= 'Z' ? char(character - 'A' + 'a') : character;
}

bool sameIgnoringCase(std::string_view left, std::string_view right)
{
    if (left.size() != right.size())
        return false;
    for (std::size_t at = 0; at < left.size(); ++at)
        if (asciiLower(left[at]) != asciiLower(right[at]))
            return false;
    return true;
}

// Splits console text into commands and hands each one's words to `run`.
template <typename Run>
void forEachCommand(std::string_view text, Run run)
{
    Words words;
    const auto endCommand = [&] {
        if (!words.empty())
            run(words);
        words.clear();
    };
    const auto commentAt = [&](std::size_t at) { return text.compare(at, 2, "//") == 0; };

    std::size_t at = 0;
    while (at < text.size()) {
        const char character = text[at];
        if (isLineEnd(character) || character == ';') {
            endCommand();
            ++at;
        } else if (isBlank(character)) {
            ++at;
        } else if (commentAt(at)) {
            while (at < text.size() && !isLineEnd(text[at]))
                ++at;
        } else if (character == '"') {
            const std::size_t start = ++at;
            while (at < text.size() && text[at] != '"' && !isLineEnd(text[at]))
                ++at;
            words.push_back(text.substr(start, at - start));
            if (at < text.size() && text[at] == '"')
                ++at;
        } else {
            const std::size_t start = at;
            while (at < text.size() && !isBlank(text[at]) && text[at] != '"' && text[at] != ';' && !commentAt(at))
                ++at;
            words.push_back(text.substr(start, at - start));
        }
    }
    endCommand();
}

std::string joined(Words::const_iterator first, Words::const_iterator last)
{
    std::string command;
    for (auto word = first; word != last; ++word) {
        if (word != first)
            command += ' ';
        command += *word;
    }
    return command;
}

// The first kBindingReadLimit bytes of the file, cut back to whole lines when
// the file is longer; nothing when it cannot be read.
std::optional<std::string> readHead(const std::string& path)
{
    platform::FileHandle file;
    if (platform::openForReading(path, file))
        return std::nullopt;

    // One byte more than the limit tells whether the file goes on.
    std::string text(kBindingReadLimit + 1, '\0');
    const long long read = file.readFull(text.data(), text.size());
    if (read < 0)
        return std::nullopt;
    std::size_t got = static_cast<std::size_t>(read);
    if (got > kBindingReadLimit) {
        // A command cut in the middle would read as something it is not.
        const std::size_t lineEnd = text.find_last_of("\r\n", kBindingReadLimit - 1);
        got = lineEnd == std::string::npos ? 0 : lineEnd + 1;
    }
    text.resize(got);
    return text;
}

} // namespace

std::optional<std::string> bindingIn(std::string_view config, std::string_view key)
{
    std::optional<std::string> binding;
    if (key.empty())
        return binding;
    forEachCommand(config, [&](const Words& words) {
        const std::string_view verb = words.front();
        if (sameIgnoringCase(verb, "unbindall")) {
            binding.reset();
        } else if (words.size() >= 2 && sameIgnoringCase(words[1], key)) {
            if (sameIgnoringCase(verb, "unbind"))
                binding.reset();
            // "bind KEY" alone only asks the game what the key does.
            else if (sameIgnoringCase(verb, "bind") && words.size() >= 3)
                binding = joined(words.begin() + 2, words.end());
        }
        if (binding && binding->empty())
            binding.reset();
    });
    return binding;
}

std::optional<std::string> bindingInFile(const std::string& path, std::string_view key)
{
    const std::optional<std::string> text = readHead(path);
    if (!text)
        return std::nullopt;
    return bindingIn(*text, key);
}

} // namespace core
