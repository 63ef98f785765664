#include "core/console/key_names.h"

#include "core/console/console_text.h"

namespace core::console {
namespace {

constexpr Key kNamed = 256;

int hexDigit(char character)
{
    if (character >= '0' && character <= '9')
        return character - '0';
    if (character >= 'a' && character <= 'f')
        return character - 'a' + 10;
    return 0;
}

} // namespace

// Quake III's table; SOF2 adds F13 to F15, SCROLL and POWER. SEMICOLON is
// there because a bare ';' would end the command.
const std::array<KeyName, 112> kKeyNames{{
    {"TAB", 9},
    {"ENTER", 13},
    {"ESCAPE", 27},
    {"SPACE", 32},
    {"BACKSPACE", 127},
    {"SEMICOLON", ';'},
    {"UPARROW", kNamed + 0},
    {"DOWNARROW", kNamed + 1},
    {"LEFTARROW", kNamed + 2},
    {"RIGHTARROW", kNamed + 3},
    {"ALT", kNamed + 4},
    {"CTRL", kNamed + 5},
    {"SHIFT", kNamed + 6},
    {"COMMAND", kNamed + 7},
    {"CAPSLOCK", kNamed + 8},
    {"F1", kNamed + 9},
    {"F2", kNamed + 10},
    {"F3", kNamed + 11},
    {"F4", kNamed + 12},
    {"F5", kNamed + 13},
    {"F6", kNamed + 14},
    {"F7", kNamed + 15},
    {"F8", kNamed + 16},
    {"F9", kNamed + 17},
    {"F10", kNamed + 18},
    {"F11", kNamed + 19},
    {"F12", kNamed + 20},
    {"F13", kNamed + 21},
    {"F14", kNamed + 22},
    {"F15", kNamed + 23},
    {"INS", kNamed + 24},
    {"DEL", kNamed + 25},
    {"PGDN", kNamed + 26},
    {"PGUP", kNamed + 27},
    {"HOME", kNamed + 28},
    {"END", kNamed + 29},
    {"MOUSE1", kNamed + 30},
    {"MOUSE2", kNamed + 31},
    {"MOUSE3", kNamed + 32},
    {"MOUSE4", kNamed + 33},
    {"MOUSE5", kNamed + 34},
    {"MWHEELUP", kNamed + 35},
    {"MWHEELDOWN", kNamed + 36},
    {"JOY1", kNamed + 37},
    {"JOY2", kNamed + 38},
    {"JOY3", kNamed + 39},
    {"JOY4", kNamed + 40},
    {"JOY5", kNamed + 41},
    {"JOY6", kNamed + 42},
    {"JOY7", kNamed + 43},
    {"JOY8", kNamed + 44},
    {"JOY9", kNamed + 45},
    {"JOY10", kNamed + 46},
    {"JOY11", kNamed + 47},
    {"JOY12", kNamed + 48},
    {"JOY13", kNamed + 49},
    {"JOY14", kNamed + 50},
    {"JOY15", kNamed + 51},
    {"JOY16", kNamed + 52},
    {"JOY17", kNamed + 53},
    {"JOY18", kNamed + 54},
    {"JOY19", kNamed + 55},
    {"JOY20", kNamed + 56},
    {"JOY21", kNamed + 57},
    {"JOY22", kNamed + 58},
    {"JOY23", kNamed + 59},
    {"JOY24", kNamed + 60},
    {"JOY25", kNamed + 61},
    {"JOY26", kNamed + 62},
    {"JOY27", kNamed + 63},
    {"JOY28", kNamed + 64},
    {"JOY29", kNamed + 65},
    {"JOY30", kNamed + 66},
    {"JOY31", kNamed + 67},
    {"JOY32", kNamed + 68},
    {"AUX1", kNamed + 69},
    {"AUX2", kNamed + 70},
    {"AUX3", kNamed + 71},
    {"AUX4", kNamed + 72},
    {"AUX5", kNamed + 73},
    {"AUX6", kNamed + 74},
    {"AUX7", kNamed + 75},
    {"AUX8", kNamed + 76},
    {"AUX9", kNamed + 77},
    {"AUX10", kNamed + 78},
    {"AUX11", kNamed + 79},
    {"AUX12", kNamed + 80},
    {"AUX13", kNamed + 81},
    {"AUX14", kNamed + 82},
    {"AUX15", kNamed + 83},
    {"AUX16", kNamed + 84},
    {"KP_HOME", kNamed + 85},
    {"KP_UPARROW", kNamed + 86},
    {"KP_PGUP", kNamed + 87},
    {"KP_LEFTARROW", kNamed + 88},
    {"KP_5", kNamed + 89},
    {"KP_RIGHTARROW", kNamed + 90},
    {"KP_END", kNamed + 91},
    {"KP_DOWNARROW", kNamed + 92},
    {"KP_PGDN", kNamed + 93},
    {"KP_ENTER", kNamed + 94},
    {"KP_INS", kNamed + 95},
    {"KP_DEL", kNamed + 96},
    {"KP_SLASH", kNamed + 97},
    {"KP_MINUS", kNamed + 98},
    {"KP_PLUS", kNamed + 99},
    {"KP_NUMLOCK", kNamed + 100},
    {"KP_STAR", kNamed + 101},
    {"KP_EQUALS", kNamed + 102},
    {"PAUSE", kNamed + 103},
    {"SCROLL", kNamed + 104},
    {"POWER", kNamed + 105},
}};

std::optional<Key> keyNamed(std::string_view name)
{
    if (name.size() == 1) {
        const auto character = static_cast<unsigned char>(name.front());
        // A character from 0x80 on has no key: the game's characters are signed.
        if (character == 0 || character >= 0x80)
            return std::nullopt;
        return Key(character);
    }
    if (name.size() == 4 && name[0] == '0' && name[1] == 'x')
        return Key(hexDigit(name[2]) * 16 + hexDigit(name[3]));
    for (const KeyName& row : kKeyNames)
        if (sameName(row.name, name))
            return row.key;
    return std::nullopt;
}

} // namespace core::console
