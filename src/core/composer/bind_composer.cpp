#include "core/composer/bind_composer.h"

#include "core/composer/vocabulary.h"

namespace core {
namespace {

// The selected row of `table`, or none when nothing (or no such row) is selected.
template <typename Table>
const typename Table::value_type* selectedRow(const Table& table, const std::optional<std::size_t>& row)
{
    return row && *row < table.size() ? &table[*row] : nullptr;
}

} // namespace

const std::string& BindComposer::compose(const Selection& selection)
{
    if (const KeyOption* key = selectedRow(kKeyTable, selection.key))
        keypart_ = key->fromText1 ? selection.keyText : std::string(key->token);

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
