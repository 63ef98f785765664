/*
 * Works out what a key does once a config text has run, and gathers the answer for one bind line
 * in a KeyNote. bindingsIn replays the bind, unbind and unbindall commands into a map, and
 * bindingIn looks up a single key there. keyNoteFor takes the key from the line, fetches its
 * present command and judges that command with heldCommandOf and onlyTalks.
 */
#include "core/composer/key_binding.h"

#include "core/console/config_file.h"
#include "core/console/console_text.h"
#include "core/console/key_names.h"

#include <algorithm>
#include <iterator>

namespace core {
namespace {

using console::sameName;
using console::Words;

// The key the line's first command binds, as its words are read.
std::string keyWordOf(std::string_view bindLine)
{
    std::string key;
    bool first = true;
    // Only the first command can supply the key. If it has fewer than two words the result stays
    // empty, whatever follows it.
    console::forEachCommand(bindLine, [&](const Words& words) {
        if (first && words.size() >= 2)
            key = std::string(words[1]);
        first = false;
    });
    return key;
}

// The commands that say something, make a radio call or set the name
// (the SDK's ClientCommand in g_cmds.c).
constexpr std::string_view kTalkingCommands[] = {"say", "say_team", "tell", "vsay", "vsay_team", "vtell", "name"};

} // namespace

std::optional<std::string> heldCommandOf(std::string_view binding)
{
    // The bound command is split again at ';' when the key runs it.
    std::optional<std::string> held;
    console::forEachCommand(binding, [&](const Words& words) {
        // A lone '+' is not a held command, and once one is found later ones are ignored.
        if (!held && words.front().size() > 1 && words.front().front() == '+')
            held = std::string(words.front());
    });
    return held;
}

bool onlyTalks(std::string_view binding)
{
    // Starts true so that an empty binding counts as talk; a single other command, as in "say
    // hi;+attack", makes it false for good.
    bool talks = true;
    console::forEachCommand(binding, [&](const Words& words) {
        talks = talks
                && std::any_of(std::begin(kTalkingCommands), std::end(kTalkingCommands),
                               [&](std::string_view verb) { return sameName(verb, words.front()); });
    });
    return talks;
}

std::map<console::Key, std::string> bindingsIn(std::string_view config)
{
    std::map<console::Key, std::string> bindings;
    console::forEachCommand(config, [&](const Words& words) {
        const std::string_view verb = words.front();
        // Extra words after unbindall do not matter, whereas unbind must have exactly one key.
        if (sameName(verb, "unbindall")) {
            bindings.clear();
            return;
        }
        const bool unbinds = sameName(verb, "unbind") && words.size() == 2;
        const bool binds = sameName(verb, "bind") && words.size() >= 3;
        if (!(unbinds || binds))
            return;
        // A bind to a name the game does not know is refused and changes nothing.
        const std::optional<console::Key> key = console::keyNamed(words[1]);
        if (!key)
            return;
        // An unbind yields an empty command, so it shares the erase below with a bind whose words
        // join to nothing. Otherwise a later bind overwrites an earlier one for the same key.
        std::string command = binds ? console::joinWords(words.begin() + 2, words.end()) : std::string();
        if (command.empty())
            bindings.erase(*key);
        else
            bindings[*key] = std::move(command);
    });
    return bindings;
}

std::optional<std::string> bindingIn(std::string_view config, std::string_view key)
{
    const std::optional<console::Key> wanted = console::keyNamed(key);
    if (!wanted)
        return std::nullopt;
    // Not const, so that the command can be moved out of this local map at the end.
    std::map<console::Key, std::string> bindings = bindingsIn(config);
    const auto found = bindings.find(*wanted);
    if (found == bindings.end())
        return std::nullopt;
    return std::move(found->second);
}

KeyNote keyNoteFor(std::string_view bindLine, std::string_view firstTargetText)
{
    KeyNote note;
    note.key = keyWordOf(bindLine);
    const std::optional<console::Key> key = console::keyNamed(note.key);
    note.knownKey = key.has_value();
    if (key) {
        if (console::misreadsHexDigits(note.key))
            note.readAs = console::nameOfKey(*key);
        note.opensConsole = console::opensConsole(*key);
        note.binding = bindingIn(firstTargetText, note.key);
    }
    // An unknown or unbound key has no binding, which leaves heldCommand empty and
    // doesMoreThanTalk false.
    if (note.binding) {
        note.heldCommand = heldCommandOf(*note.binding);
        note.doesMoreThanTalk = !onlyTalks(*note.binding);
    }
    // Looked for in the whole text given, whether or not the key is known.
    note.targetStopsAtNul = firstTargetText.find('\0') != std::string_view::npos;
    return note;
}

KeyNote keyNoteForFile(std::string_view bindLine, const std::string& path)
{
    // text has to live until keyNoteFor returns, since only a view of it is passed on; the note
    // keeps its own strings.
    const std::optional<std::string> text = path.empty() ? std::nullopt : console::readConfigHead(path);
    return keyNoteFor(bindLine, text ? std::string_view(*text) : std::string_view());
}

} // namespace core
