// Any run of selections, in range or not, with any texts: composing never
// throws, the line always begins with "bind " and the key, and a group with
// nothing (valid) selected keeps the piece the previous bind left.

#include "core/composer/bind_composer.h"
#include "core/composer/vocabulary.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void require(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}

// Nothing, a row of the table, a row just past it, or any number at all.
std::optional<std::size_t> pickRow(FuzzedDataProvider& input, std::size_t tableSize)
{
    switch (input.ConsumeIntegralInRange(0, 3)) {
    case 0:
        return std::nullopt;
    case 3:
        return input.ConsumeIntegral<std::size_t>();
    default:
        return input.ConsumeIntegralInRange<std::size_t>(0, tableSize + 1);
    }
}

bool inRange(const std::optional<std::size_t>& row, std::size_t tableSize) { return row && *row < tableSize; }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    core::BindComposer composer;
    while (input.remaining_bytes() > 0) {
        core::Selection selection;
        selection.key = pickRow(input, core::kKeyTable.size());
        selection.kind = pickRow(input, core::kKindTable.size());
        selection.sound = pickRow(input, core::kSoundTable.size());
        selection.typedKeyName = input.ConsumeRandomLengthString(64);
        selection.message = input.ConsumeRandomLengthString(512);

        const std::string keyBefore = composer.keypart();
        const std::string lineBefore = composer.compose(core::Selection{});
        const std::string line = composer.compose(selection);

        const std::string prefix(core::kBindPrefix);
        require(line.compare(0, prefix.size(), prefix) == 0, "the line does not begin with \"bind \"");
        require(line.compare(0, prefix.size() + composer.keypart().size(), prefix + composer.keypart()) == 0,
                "the key is not right after \"bind \"");
        require(composer.compose(core::Selection{}) == line, "a bind with nothing selected changed the line");
        if (!inRange(selection.key, core::kKeyTable.size()))
            require(composer.keypart() == keyBefore, "an unselected key changed keypart");
        if (!inRange(selection.kind, core::kKindTable.size()))
            require(line.substr(prefix.size() + composer.keypart().size())
                        == lineBefore.substr(prefix.size() + keyBefore.size()),
                    "an unselected kind changed the kind or the tail");
    }
    return 0;
}
