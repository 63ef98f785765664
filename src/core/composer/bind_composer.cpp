#include "core/composer/bind_composer.h"

#include "core/composer/chat_preview.h"
#include "core/composer/vocabulary.h"
#include "core/console/console_text.h"
#include "core/console/key_names.h"

#include <algorithm>

namespace core {
namespace {

// The selected row of `table`, or none when nothing (or no such row) is selected.
template <typename Table>
const typename Table::value_type* selectedRow(const Table& table, const std::optional<std::size_t>& row)
{
    return row && *row < table.size() ? &table[*row] : nullptr;
}

// One word of plain characters that the console reads back as itself: it
// splits at blanks, ';' and quotes, drops bytes beyond 0x7E, and takes "//"
// and "/*" for comments.
bool isOneKeyWord(std::string_view name)
{
    const bool plain = std::all_of(name.begin(), name.end(), [](char character) {
        const auto byte = static_cast<unsigned char>(character);
        return byte > ' ' && byte <= 0x7E && character != ';' && character != '"';
    });
    console::Words words;
    console::splitWords(name, words);
    return plain && words.size() == 1 && words.front() == name;
}

} // namespace

std::optional<BindGap> gapIn(const Selection& selection)
{
    const KindOption* kind = selectedRow(kKindTable, selection.kind);
    if (!kind)
        return BindGap::NoKind;
    const KeyOption* key = selectedRow(kKeyTable, selection.key);
    if (!key)
        return BindGap::NoKey;
    if (key->typedByPlayer && selection.typedKeyName.empty())
        return BindGap::NoKeyName;
    if (key->typedByPlayer && !isOneKeyWord(selection.typedKeyName))
        return BindGap::KeyNameNotOneWord;
    if (!kind->takesMessage() && !selectedRow(kSoundTable, selection.sound))
        return BindGap::NoSound;
    // The SDK's Cmd_Say_f returns below two arguments, and "name" alone only
    // prints the name: a message of blanks or only a comment does nothing.
    if (kind->takesMessage() && saidMessage(selection.message).said.empty())
        return BindGap::NoMessage;
    return std::nullopt;
}

std::optional<std::string> keyOf(const Selection& selection)
{
    const KeyOption* key = selectedRow(kKeyTable, selection.key);
    if (!key)
        return std::nullopt;
    if (!key->typedByPlayer)
        return std::string(key->token);
    if (selection.typedKeyName.empty() || !isOneKeyWord(selection.typedKeyName))
        return std::nullopt;
    return console::keyNameAsSent(selection.typedKeyName);
}

const std::string& BindComposer::compose(const Selection& selection)
{
    if (const KeyOption* key = selectedRow(kKeyTable, selection.key))
        keypart_ = key->typedByPlayer ? console::keyNameAsSent(selection.typedKeyName) : std::string(key->token);

    // A group with nothing selected leaves its piece as the last bind set it.
    if (const KindOption* kind = selectedRow(kKindTable, selection.kind)) {
        if (kind->takesMessage())
            tailpart_ = " " + selection.message;
        else if (const std::string_view* sound = selectedRow(kSoundTable, selection.sound))
            tailpart_ = std::string(*sound);
        typpart_ = std::string(kind->token);
    }

    lastbind_ = std::string(kBindPrefix) + keypart_ + typpart_ + tailpart_;
    return lastbind_;
}

} // namespace core
