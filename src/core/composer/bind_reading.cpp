/*
 * Works a stored bind back into the choices that would compose it. readBind finds the key's row,
 * insists on exactly one command with words in it, matches that command's first word against
 * kKindTable, and passes the rest to readMessage or readRadioCall. All of them write into one
 * BindReading, so what an earlier step found stays filled in when a later one sets unshown.
 */
#include "core/composer/bind_reading.h"

#include "core/composer/vocabulary.h"
#include "core/console/console_text.h"
#include "core/console/key_names.h"

#include <vector>

namespace core {
namespace {

using console::sameName;

// Names are compared by the key they stand for, so two spellings of one key find the same row. The
// typedByPlayer row is only remembered on the way, and is the answer when no other row matches or
// the name is no known key.
std::size_t keyRow(std::string_view keyName)
{
    const std::optional<console::Key> wanted = console::keyNamed(keyName);
    std::size_t other = 0;
    for (std::size_t row = 0; row < kKeyTable.size(); ++row) {
        if (kKeyTable[row].typedByPlayer)
            other = row;
        else if (wanted && console::keyNamed(kKeyTable[row].token) == wanted)
            return row;
    }
    return other;
}

// The commands of `text` that hold a word, as the console runs them.
std::vector<std::string_view> commandsIn(std::string_view text)
{
    std::vector<std::string_view> commands;
    console::Words words;
    for (std::size_t at = 0; at < text.size();) {
        const std::string_view command = console::nextCommand(text, at);
        console::splitWords(command, words);
        // A stretch without words is not counted, so "say hi;" is still a single command.
        if (!words.empty())
            commands.push_back(command);
    }
    return commands;
}

void readMessage(BindReading& reading, std::string_view command, std::string_view verb)
{
    // verb must be a view into command's own bytes for this subtraction to hold. For "say hi" it
    // gives 3, and the loop then moves on to 4.
    std::size_t at = static_cast<std::size_t>(verb.data() + verb.size() - command.data());
    // Without the cast, bytes from 0x80 on could compare as negative and be skipped as blanks.
    while (at < command.size() && static_cast<unsigned char>(command[at]) <= ' ')
        ++at;
    const std::string_view message = command.substr(at);
    // Stored before the checks, so a refused message can still be read from the selection.
    reading.selection.message = std::string(message);
    for (char character : message) {
        const auto byte = static_cast<unsigned char>(character);
        if (byte < ' ' || byte > 0x7E || character == '"') {
            reading.unshown = Unshown::MessageCharacter;
            reading.detail = std::string(1, character);
            return;
        }
    }
    // Reached only when every byte passed, so a refused byte is reported ahead of the length.
    if (message.size() > kMessageBoxLength)
        reading.unshown = Unshown::MessageTooLong;
}

void readRadioCall(BindReading& reading, const console::Words& words)
{
    // The verb is counted too: 2 means one radio call after it.
    if (words.size() != 2) {
        reading.unshown = Unshown::RadioCallNotOneWord;
        return;
    }
    reading.radioCall = std::string(words[1]);
    for (std::size_t row = 0; row < kSoundTable.size(); ++row) {
        if (sameName(words[1], soundId(row))) {
            reading.selection.sound = row;
            return;
        }
    }
    reading.unshown = Unshown::RadioCallUnknown;
}

} // namespace

std::string_view soundId(std::size_t row) { return kSoundTable[row].substr(1); }

BindReading readBind(std::string_view keyName, std::string_view command)
{
    BindReading reading;
    reading.selection.key = keyRow(keyName);
    if (kKeyTable[*reading.selection.key].typedByPlayer)
        reading.selection.typedKeyName = std::string(keyName);

    const std::vector<std::string_view> commands = commandsIn(console::visiblePart(command));
    if (commands.size() != 1) {
        reading.unshown = commands.empty() ? Unshown::AnotherCommand : Unshown::SeveralCommands;
        return reading;
    }
    console::Words words;
    console::splitWords(commands.front(), words);
    const std::string_view verb = words.front();
    for (std::size_t row = 0; row < kKindTable.size() && !reading.selection.kind; ++row)
        if (sameName(verb, kKindTable[row].token.substr(1)))
            reading.selection.kind = row;
    if (!reading.selection.kind) {
        reading.unshown = Unshown::AnotherCommand;
        reading.detail = std::string(verb);
        return reading;
    }
    if (kKindTable[*reading.selection.kind].takesMessage())
        readMessage(reading, commands.front(), verb);
    else
        readRadioCall(reading, words);
    return reading;
}

} // namespace core
