#include "core/console/key_names.h"

#include "core/console/console_text.h"

namespace core::console {
namespace {

bool isHexDigit(char character)
{
    return (character >= '0' && character <= '9') || (character >= 'a' && character <= 'f');
}

bool isHexName(std::string_view name) { return name.size() == 4 && name[0] == '0' && name[1] == 'x'; }

// Quake III's Key_StringToKeynum: any character that is not 0-9 or a-f counts 0.
int hexDigit(char character)
{
    if (character >= '0' && character <= '9')
        return character - '0';
    if (character >= 'a' && character <= 'f')
        return character - 'a' + 10;
    return 0;
}

} // namespace

// Quake III's names with the numbers of SOF2's keycodes.h (K_KP_HOME is 161,
// ...). SOF2's own engine, which holds the name table, is not published:
// F13 to F15, SCROLL and POWER have key numbers there, and are taken to have
// names as the other keys do. SEMICOLON is there because a bare ';' would
// end the command.
const std::array<KeyName, 112> kKeyNames{{
    {"TAB", 9},
    {"ENTER", 13},
    {"ESCAPE", 27},
    {"SPACE", 32},
    {"BACKSPACE", 127},
    {"SEMICOLON", ';'},
    {"UPARROW", 132},
    {"DOWNARROW", 133},
    {"LEFTARROW", 134},
    {"RIGHTARROW", 135},
    {"ALT", 136},
    {"CTRL", 137},
    {"SHIFT", 138},
    {"COMMAND", 128},
    {"CAPSLOCK", 129},
    {"F1", 145},
    {"F2", 146},
    {"F3", 147},
    {"F4", 148},
    {"F5", 149},
    {"F6", 150},
    {"F7", 151},
    {"F8", 152},
    {"F9", 153},
    {"F10", 154},
    {"F11", 155},
    {"F12", 156},
    {"F13", 157},
    {"F14", 158},
    {"F15", 159},
    {"INS", 139},
    {"DEL", 140},
    {"PGDN", 141},
    {"PGUP", 142},
    {"HOME", 143},
    {"END", 144},
    {"MOUSE1", 179},
    {"MOUSE2", 180},
    {"MOUSE3", 181},
    {"MOUSE4", 182},
    {"MOUSE5", 183},
    {"MWHEELUP", 185},
    {"MWHEELDOWN", 184},
    {"JOY1", 186},
    {"JOY2", 187},
    {"JOY3", 188},
    {"JOY4", 189},
    {"JOY5", 190},
    {"JOY6", 191},
    {"JOY7", 192},
    {"JOY8", 193},
    {"JOY9", 194},
    {"JOY10", 195},
    {"JOY11", 196},
    {"JOY12", 197},
    {"JOY13", 198},
    {"JOY14", 199},
    {"JOY15", 200},
    {"JOY16", 201},
    {"JOY17", 202},
    {"JOY18", 203},
    {"JOY19", 204},
    {"JOY20", 205},
    {"JOY21", 206},
    {"JOY22", 207},
    {"JOY23", 208},
    {"JOY24", 209},
    {"JOY25", 210},
    {"JOY26", 211},
    {"JOY27", 212},
    {"JOY28", 213},
    {"JOY29", 214},
    {"JOY30", 215},
    {"JOY31", 216},
    {"JOY32", 217},
    {"AUX1", 218},
    {"AUX2", 219},
    {"AUX3", 220},
    {"AUX4", 221},
    {"AUX5", 222},
    {"AUX6", 223},
    {"AUX7", 224},
    {"AUX8", 225},
    {"AUX9", 226},
    {"AUX10", 227},
    {"AUX11", 228},
    {"AUX12", 229},
    {"AUX13", 230},
    {"AUX14", 231},
    {"AUX15", 232},
    {"AUX16", 233},
    {"KP_HOME", 161},
    {"KP_UPARROW", 162},
    {"KP_PGUP", 163},
    {"KP_LEFTARROW", 164},
    {"KP_5", 165},
    {"KP_RIGHTARROW", 166},
    {"KP_END", 167},
    {"KP_DOWNARROW", 168},
    {"KP_PGDN", 169},
    {"KP_ENTER", 170},
    {"KP_INS", 171},
    {"KP_DEL", 172},
    {"KP_SLASH", 173},
    {"KP_MINUS", 174},
    {"KP_PLUS", 175},
    {"KP_NUMLOCK", 176},
    {"KP_STAR", 177},
    {"KP_EQUALS", 178},
    {"PAUSE", 131},
    {"SCROLL", 160},
    {"POWER", 130},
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
    if (isHexName(name))
        return Key(hexDigit(name[2]) * 16 + hexDigit(name[3]));
    for (const KeyName& row : kKeyNames)
        if (sameName(row.name, name))
            return row.key;
    return std::nullopt;
}

std::string nameOfKey(Key key)
{
    for (const KeyName& row : kKeyNames)
        if (row.key == key)
            return std::string(row.name);
    // Blanks and the quote would not read back as one key word.
    if (key > ' ' && key < 0x7F && key != '"')
        return std::string(1, static_cast<char>(key));
    constexpr char kDigits[] = "0123456789abcdef";
    return std::string("0x") + kDigits[(key >> 4) & 0xF] + kDigits[key & 0xF];
}

bool misreadsHexDigits(std::string_view name)
{
    return isHexName(name) && !(isHexDigit(name[2]) && isHexDigit(name[3]));
}

bool opensConsole(Key key)
{
    // Quake III's CL_KeyEvent: "console key is hardcoded, so the user can
    // never unbind it", for '`' and '~', ahead of the bindings.
    return key == '`' || key == '~';
}

std::string keyNameAsSent(std::string_view name)
{
    std::string sent(name);
    if (sent.size() == 1 && sent.front() >= 'A' && sent.front() <= 'Z')
        sent.front() = static_cast<char>(sent.front() - 'A' + 'a');
    return sent;
}

} // namespace core::console
