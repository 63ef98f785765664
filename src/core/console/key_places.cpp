#include "core/console/key_places.h"

#include <array>
#include <utility>

namespace core::console {
namespace {

// The game's key numbers (keycodes.h) the table below uses.
enum GameKey : Key {
    kTab = 9,
    kEnter = 13,
    kEscape = 27,
    kBackspace = 127,
    kCapsLock = 129,
    kPause = 131,
    kUpArrow = 132,
    kDownArrow = 133,
    kLeftArrow = 134,
    kRightArrow = 135,
    kAlt = 136,
    kCtrl = 137,
    kShift = 138,
    kIns = 139,
    kDel = 140,
    kPgDn = 141,
    kPgUp = 142,
    kHome = 143,
    kEnd = 144,
    kF1 = 145,
    kF2,
    kF3,
    kF4,
    kF5,
    kF6,
    kF7,
    kF8,
    kF9,
    kF10,
    kF11,
    kF12,
    kKpHome = 161,
    kKpUpArrow,
    kKpPgUp,
    kKpLeftArrow,
    kKp5,
    kKpRightArrow,
    kKpEnd,
    kKpDownArrow,
    kKpPgDn,
    kKpEnter,
    kKpIns,
    kKpDel,
    kKpSlash,
    kKpMinus,
    kKpPlus,
    kKpNumLock,
};

// The game's keyboard table: the key each scan code gives, as the Windows
// input of the Quake III engine reads it (win_wndproc.c, s_scantokey). The
// engine reads the key pad and the block of Insert to Page Down through the
// same rows and tells them apart by the extended flag (MapKey, below). A 0
// is a place the game reads nothing at: Scroll Lock, the key left of Z on
// a 105-key keyboard, the Windows and menu keys.
constexpr std::array<Key, 128> kScanToKey{{
    0,          kEscape, '1',       '2',        '3',    '4',         '5',        '6',   // 0x00
    '7',        '8',     '9',       '0',        '-',    '=',         kBackspace, kTab,  // 0x08
    'q',        'w',     'e',       'r',        't',    'y',         'u',        'i',   // 0x10
    'o',        'p',     '[',       ']',        kEnter, kCtrl,       'a',        's',   // 0x18
    'd',        'f',     'g',       'h',        'j',    'k',         'l',        ';',   // 0x20
    '\'',       '`',     kShift,    '\\',       'z',    'x',         'c',        'v',   // 0x28
    'b',        'n',     'm',       ',',        '.',    '/',         kShift,     '*',   // 0x30
    kAlt,       ' ',     kCapsLock, kF1,        kF2,    kF3,         kF4,        kF5,   // 0x38
    kF6,        kF7,     kF8,       kF9,        kF10,   kPause,      0,          kHome, // 0x40
    kUpArrow,   kPgUp,   kKpMinus,  kLeftArrow, kKp5,   kRightArrow, kKpPlus,    kEnd,  // 0x48
    kDownArrow, kPgDn,   kIns,      kDel,       0,      0,           0,          kF11,  // 0x50
    kF12,       0,       0,         0,          0,      0,           0,          0,     // 0x58
}};

constexpr int kPrintScreen = 0x37; // extended; plain, the key pad's star
constexpr int kNumLockOrPause = 0x45;
constexpr int kConsoleKeyScan = 0x29;

// Linux input codes of the keys whose X key codes do not follow the scan
// code, with the place the PC keyboard gives them. Num Lock and Pause are
// as Windows reports them: Num Lock extended, Pause plain.
constexpr std::array<std::pair<int, KeyPlace>, 20> kLinuxCodesApart{{
    {69, {kNumLockOrPause, true}},   // KEY_NUMLOCK
    {96, {0x1C, true}},              // KEY_KPENTER
    {97, {0x1D, true}},              // KEY_RIGHTCTRL
    {98, {0x35, true}},              // KEY_KPSLASH
    {99, {kPrintScreen, true}},      // KEY_SYSRQ
    {100, {0x38, true}},             // KEY_RIGHTALT
    {102, {0x47, true}},             // KEY_HOME
    {103, {0x48, true}},             // KEY_UP
    {104, {0x49, true}},             // KEY_PAGEUP
    {105, {0x4B, true}},             // KEY_LEFT
    {106, {0x4D, true}},             // KEY_RIGHT
    {107, {0x4F, true}},             // KEY_END
    {108, {0x50, true}},             // KEY_DOWN
    {109, {0x51, true}},             // KEY_PAGEDOWN
    {110, {0x52, true}},             // KEY_INSERT
    {111, {0x53, true}},             // KEY_DELETE
    {119, {kNumLockOrPause, false}}, // KEY_PAUSE
    {125, {0x5B, true}},             // KEY_LEFTMETA
    {126, {0x5C, true}},             // KEY_RIGHTMETA
    {127, {0x5D, true}},             // KEY_COMPOSE
}};

// Below this, a Linux input code is the scan code (Escape 1 to F12 88).
constexpr int kLinuxSameAsScanCode = 89;
constexpr std::uint32_t kXKeyCodeOffset = 8;

std::string upperAscii(std::string_view text)
{
    std::string upper(text);
    for (char& character : upper)
        if (character >= 'a' && character <= 'z')
            character = static_cast<char>(character - 'a' + 'A');
    return upper;
}

} // namespace

std::optional<KeyPlace> placeOfCode(std::uint32_t code, KeyCodes system)
{
    if (system == KeyCodes::WindowsScanCode) {
        // The extended flag as bit 8, or as the E0 prefix some report.
        const bool extended = (code & 0xFF00) == 0x100 || (code & 0xFF00) == 0xE000;
        if ((code & 0xFF00) != 0 && !extended)
            return std::nullopt;
        const int scan = static_cast<int>(code & 0xFF);
        if (scan == 0)
            return std::nullopt;
        return KeyPlace{scan, extended};
    }
    if (code <= kXKeyCodeOffset)
        return std::nullopt;
    const int inputCode = static_cast<int>(code - kXKeyCodeOffset);
    for (const auto& [linuxCode, place] : kLinuxCodesApart)
        if (linuxCode == inputCode)
            return place;
    if (inputCode < kLinuxSameAsScanCode)
        return KeyPlace{inputCode, false};
    return std::nullopt;
}

std::uint32_t codeOfPlace(KeyPlace place, KeyCodes system)
{
    if (system == KeyCodes::WindowsScanCode)
        return static_cast<std::uint32_t>(place.scanCode) | (place.extended ? 0x100u : 0u);
    for (const auto& [linuxCode, apart] : kLinuxCodesApart)
        if (apart == place)
            return static_cast<std::uint32_t>(linuxCode) + kXKeyCodeOffset;
    if (!place.extended && place.scanCode > 0 && place.scanCode < kLinuxSameAsScanCode)
        return static_cast<std::uint32_t>(place.scanCode) + kXKeyCodeOffset;
    return 0;
}

// As the engine's MapKey: a plain code in the block of Insert to Page Down
// is the key pad's (Num Lock on or off, the pad sends the same codes); an
// extended Pause is Num Lock, an extended Enter or slash the key pad's.
std::optional<Key> gameKeyAt(KeyPlace place)
{
    if (place.scanCode <= 0 || place.scanCode >= static_cast<int>(kScanToKey.size()))
        return std::nullopt;
    Key key = kScanToKey[static_cast<std::size_t>(place.scanCode)];
    if (!place.extended) {
        switch (key) {
        case kHome:
            key = kKpHome;
            break;
        case kUpArrow:
            key = kKpUpArrow;
            break;
        case kPgUp:
            key = kKpPgUp;
            break;
        case kLeftArrow:
            key = kKpLeftArrow;
            break;
        case kRightArrow:
            key = kKpRightArrow;
            break;
        case kEnd:
            key = kKpEnd;
            break;
        case kDownArrow:
            key = kKpDownArrow;
            break;
        case kPgDn:
            key = kKpPgDn;
            break;
        case kIns:
            key = kKpIns;
            break;
        case kDel:
            key = kKpDel;
            break;
        default:
            break;
        }
    } else {
        switch (key) {
        case kPause:
            key = kKpNumLock;
            break;
        case kEnter:
            key = kKpEnter;
            break;
        case '/':
            key = kKpSlash;
            break;
        default:
            break;
        }
    }
    if (key == 0)
        return std::nullopt;
    return key;
}

std::optional<KeyPlace> placeOfGameKey(Key key)
{
    for (const bool extended : {false, true})
        for (int scan = 1; scan < static_cast<int>(kScanToKey.size()); ++scan)
            if (gameKeyAt({scan, extended}) == key)
                return KeyPlace{scan, extended};
    return std::nullopt;
}

std::string escapeRefusal()
{
    return "Escape goes to the game's menus before any bind is looked at: a bind on it never runs.";
}

PressedKey keyPressed(std::uint32_t code, KeyCodes system)
{
    const std::optional<KeyPlace> place = placeOfCode(code, system);
    if (place && *place == KeyPlace{kConsoleKeyScan, false})
        return {{},
                "The console key (` and ~) opens the game's console before any bind is looked at: "
                "a bind on it never runs."};
    if (place && *place == KeyPlace{1, false})
        return {{}, escapeRefusal()};
    // Windows takes Print Screen for itself: the game would only see it let go.
    if (place && *place == KeyPlace{kPrintScreen, true})
        return {{}, "The game never sees Print Screen pressed: Windows keeps it for screenshots."};
    const std::optional<Key> key = place ? gameKeyAt(*place) : std::nullopt;
    if (!key)
        return {{}, "The game reads no key there: a bind on it would never run."};
    return {nameOfKey(*key), {}};
}

std::string labelNote(std::string_view label, std::string_view gameName)
{
    const std::optional<Key> key = keyNamed(gameName);
    // Only the keys that type a character are labelled by the layout.
    if (label.empty() || !key || *key <= ' ' || *key >= 0x7F)
        return {};
    const std::string named = upperAscii(std::string(1, static_cast<char>(*key)));
    const std::string labelled = upperAscii(label);
    if (labelled == named)
        return {};
    return "the key labelled " + labelled + " is " + std::string(gameName)
           + " to the game: it names keys by their place on a US keyboard";
}

} // namespace core::console
