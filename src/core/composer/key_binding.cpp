#include "core/composer/key_binding.h"

#include "core/console/config_file.h"
#include "core/console/console_text.h"
#include "core/console/key_names.h"

namespace core {
namespace {

using console::Words;
using console::sameName;

// The key the line's first command binds, as its words are read.
std::string keyWordOf(std::string_view bindLine)
{
    std::string key;
    bool first = true;
    console::forEachCommand(bindLine, [&](const Words& words) {
        if (first && words.size() >= 2)
            key = std::string(words[1]);
        first = false;
    });
    return key;
}

} // namespace

std::optional<std::string> bindingIn(std::string_view config, std::string_view key)
{
    std::optional<std::string> binding;
    const std::optional<console::Key> wanted = console::keyNamed(key);
    if (!wanted)
        return binding;
    console::forEachCommand(config, [&](const Words& words) {
        const std::string_view verb = words.front();
        if (sameName(verb, "unbindall")) {
            binding.reset();
            return;
        }
        const bool unbinds = sameName(verb, "unbind") && words.size() == 2;
        const bool binds = sameName(verb, "bind") && words.size() >= 3;
        if (!(unbinds || binds) || console::keyNamed(words[1]) != wanted)
            return;
        if (unbinds)
            binding.reset();
        else
            binding = console::joinWords(words.begin() + 2, words.end());
        if (binding && binding->empty())
            binding.reset();
    });
    return binding;
}

KeyNote keyNoteFor(std::string_view bindLine, std::string_view firstTargetText)
{
    KeyNote note;
    note.key = keyWordOf(bindLine);
    note.knownKey = console::keyNamed(note.key).has_value();
    if (note.knownKey)
        note.binding = bindingIn(firstTargetText, note.key);
    note.targetStopsAtNul = firstTargetText.find('\0') != std::string_view::npos;
    return note;
}

KeyNote keyNoteForFile(std::string_view bindLine, const std::string& path)
{
    const std::optional<std::string> text = path.empty() ? std::nullopt : console::readConfigHead(path);
    return keyNoteFor(bindLine, text ? std::string_view(*text) : std::string_view());
}

} // namespace core
