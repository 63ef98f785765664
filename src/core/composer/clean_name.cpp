/*
 * Builds the name in one pass over the setting, which stops at a NUL, at a final caret or when the
 * next piece would overrun kRoom; the end is trimmed afterwards. The limit is held against
 * counted, not against the size of name, and the position where the pass stopped is returned as
 * read.
 */
#include "core/composer/clean_name.h"

namespace core {
namespace {

constexpr char kCodeMark = '^';
constexpr std::size_t kRoom = kMaxNetname - 1;
constexpr int kMostBlanksInARow = 3;

// True for '0' but also for '8', 'p' and the blank, which all lie a multiple of 8 away from '0'.
bool meansBlack(char code)
{
    // Only the low three bits count, so signed and unsigned bytes agree.
    return (static_cast<unsigned char>(code - '0') & 7) == 0;
}

} // namespace

CleanName cleanName(std::string_view setting, bool teamGame)
{
    std::string name;
    std::size_t counted = 0;    // bytes counted against kRoom
    std::size_t characters = 0; // bytes that are not colour codes
    int blanks = 0;
    std::size_t at = 0;
    for (; at < setting.size() && setting[at] != '\0'; ++at) {
        const char character = setting[at];
        if (name.empty() && character == ' ')
            continue;
        if (character == kCodeMark) {
            if (at + 1 == setting.size() || setting[at + 1] == '\0')
                break; // a caret at the end is dropped
            const char code = setting[at + 1];
            if (code == kCodeMark) {
                name.append(2, kCodeMark);
                ++at;
                continue;
            }
            if (teamGame || meansBlack(code)) {
                ++at;
                continue;
            }
            // At 34 counted bytes a code no longer fits in 35, and the pass ends there although
            // one plain character still would.
            if (counted + 2 > kRoom)
                break;
            name += character;
            name += code;
            counted += 2;
            ++at;
            continue;
        }
        if (character == ' ') {
            // Colour codes do not reset this count, so blanks with a code between them still form
            // one row.
            if (++blanks > kMostBlanksInARow)
                continue;
        } else {
            blanks = 0;
        }
        if (counted + 1 > kRoom)
            break;
        name += character;
        ++counted;
        ++characters;
    }

    const std::size_t kept = name.find_last_not_of(" \t");
    name.erase(kept == std::string::npos ? 0 : kept + 1);
    if (name.empty() || characters == 0)
        name = kUnnamedPlayer;
    return {name, at};
}

} // namespace core
