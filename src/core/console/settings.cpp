/*
 * Runs through a config's commands in order and keeps only their latest effect on one setting, so
 * a later command overrides an earlier one.
 */
#include "core/console/settings.h"

#include "core/console/console_text.h"

namespace core::console {

std::optional<std::string> settingValue(std::string_view config, std::string_view name)
{
    std::optional<std::string> value;
    if (name.empty())
        return value;
    forEachCommand(config, [&](const Words& words) {
        const std::string_view verb = words.front();
        const bool aboutName = words.size() >= 2 && sameName(words[1], name);
        if (sameName(verb, "cvar_restart")) {
            value.reset();
        } else if (sameName(verb, "set")) {
            // "set NAME a b" gives "a b", while a bare "set NAME" leaves the value found so far as
            // it is.
            if (aboutName && words.size() >= 3)
                value = joinWords(words.begin() + 2, words.end());
        } else if (sameName(verb, "seta") || sameName(verb, "sets") || sameName(verb, "setu")) {
            if (aboutName && words.size() == 3)
                value = std::string(words[2]);
        } else if (sameName(verb, "reset")) {
            if (aboutName && words.size() == 2)
                value.reset();
        } else if (sameName(verb, name) && words.size() >= 2) {
            // Further words are ignored: "NAME a b" gives "a".
            value = std::string(words[1]);
        }
    });
    return value;
}

} // namespace core::console
