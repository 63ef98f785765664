// Any bytes as a configuration file: the reader never reads past the text,
// never returns a word that spans a line end, a NUL or more than a command
// line, and what it finds for a key or a setting reads back the same once
// written the way the game writes its own configuration.

#include "core/composer/key_binding.h"
#include "core/console/console_text.h"
#include "core/console/settings.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>

namespace {

void require(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}

bool holdsNoLineEndOrNul(std::string_view text)
{
    return text.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

void checkWords(std::string_view text)
{
    const std::string_view visible = core::console::visiblePart(text);
    core::console::forEachCommand(text, [&](const core::console::Words& words) {
        std::size_t letters = 0;
        for (const std::string_view word : words) {
            require(std::less_equal<const char*>()(visible.data(), word.data())
                        && std::less_equal<const char*>()(word.data() + word.size(), visible.data() + visible.size()),
                    "a word lies outside the text the game sees");
            require(holdsNoLineEndOrNul(word), "a word holds a line end or a NUL");
            letters += word.size();
        }
        require(letters <= core::console::kMaxCommandLine, "a command holds more than a command line");
    });
}

void checkBinding(std::string_view text, std::string_view key)
{
    const std::optional<std::string> binding = core::bindingIn(text, key);
    if (!binding)
        return;
    require(!binding->empty() && holdsNoLineEndOrNul(*binding), "a binding is empty or holds a line end");
    require(binding->find('"') == std::string::npos, "a binding holds a quote");
    const std::string written = "bind " + std::string(key) + " \"" + *binding + "\"\n";
    if (written.size() <= core::console::kMaxCommandLine + 1)
        require(core::bindingIn(written, key) == binding, "a binding reads back differently once written");
}

void checkName(std::string_view text)
{
    const std::optional<std::string> name = core::console::settingValue(text, "name");
    if (!name)
        return;
    require(holdsNoLineEndOrNul(*name) && name->find('"') == std::string::npos, "a name holds a line end or quote");
    const std::string written = "seta name \"" + *name + "\"\n";
    if (written.size() <= core::console::kMaxCommandLine + 1)
        require(core::console::settingValue(written, "name") == name, "a name reads back differently once written");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    checkWords(text);
    for (const std::string_view key : {"KP_HOME", "kp_5", "a", "0x3b", "SEMICOLON"})
        checkBinding(text, key);
    checkName(text);

    // The file's first line as the bind line about to be appended.
    const core::KeyNote note = core::keyNoteFor(text.substr(0, text.find('\n')), text);
    require(!note.binding || note.knownKey, "an unknown key has a binding");
    require(note.targetStopsAtNul == (text.find('\0') != std::string_view::npos), "a NUL went unnoticed");
    return 0;
}
