#include "core/console/key_places.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

namespace {

using core::console::KeyCodes;

// One key of a 105-key PC keyboard: its Windows scan code (0x100 for the
// extended flag), its X key code (Linux input code + 8), and what the game
// makes of it: a key name, or a refusal (empty name).
struct PlaceCase {
    const char* key;
    std::uint32_t windows;
    std::uint32_t x;
    const char* gameName;
};

std::ostream& operator<<(std::ostream& out, const PlaceCase& row) { return out << row.key; }

class EveryKey : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(EveryKey, NamedByItsPlaceOnBothSystems)
{
    const PlaceCase& row = GetParam();
    for (const auto& [system, code] :
         {std::pair{KeyCodes::WindowsScanCode, row.windows}, std::pair{KeyCodes::XKeyCode, row.x}}) {
        const core::console::PressedKey pressed = core::console::keyPressed(code, system);
        EXPECT_EQ(pressed.gameName, row.gameName)
            << (system == KeyCodes::XKeyCode ? "X key code " : "scan code ") << code;
        // Exactly one of a name and a reason.
        EXPECT_NE(pressed.gameName.empty(), pressed.refusal.empty()) << code;
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(FunctionRow, EveryKey, ::testing::Values(
    PlaceCase{"Escape", 0x01, 9, ""},
    PlaceCase{"F1", 0x3B, 67, "F1"}, PlaceCase{"F2", 0x3C, 68, "F2"}, PlaceCase{"F3", 0x3D, 69, "F3"},
    PlaceCase{"F4", 0x3E, 70, "F4"}, PlaceCase{"F5", 0x3F, 71, "F5"}, PlaceCase{"F6", 0x40, 72, "F6"},
    PlaceCase{"F7", 0x41, 73, "F7"}, PlaceCase{"F8", 0x42, 74, "F8"}, PlaceCase{"F9", 0x43, 75, "F9"},
    PlaceCase{"F10", 0x44, 76, "F10"}, PlaceCase{"F11", 0x57, 95, "F11"}, PlaceCase{"F12", 0x58, 96, "F12"},
    PlaceCase{"PrintScreen", 0x137, 107, ""}, PlaceCase{"ScrollLock", 0x46, 78, ""},
    PlaceCase{"Pause", 0x45, 127, "PAUSE"}));

INSTANTIATE_TEST_SUITE_P(MainBlock, EveryKey, ::testing::Values(
    PlaceCase{"Console", 0x29, 49, ""},
    PlaceCase{"Digit1", 0x02, 10, "1"}, PlaceCase{"Digit2", 0x03, 11, "2"}, PlaceCase{"Digit3", 0x04, 12, "3"},
    PlaceCase{"Digit4", 0x05, 13, "4"}, PlaceCase{"Digit5", 0x06, 14, "5"}, PlaceCase{"Digit6", 0x07, 15, "6"},
    PlaceCase{"Digit7", 0x08, 16, "7"}, PlaceCase{"Digit8", 0x09, 17, "8"}, PlaceCase{"Digit9", 0x0A, 18, "9"},
    PlaceCase{"Digit0", 0x0B, 19, "0"}, PlaceCase{"Minus", 0x0C, 20, "-"}, PlaceCase{"Equal", 0x0D, 21, "="},
    PlaceCase{"Backspace", 0x0E, 22, "BACKSPACE"}, PlaceCase{"Tab", 0x0F, 23, "TAB"},
    PlaceCase{"Q", 0x10, 24, "q"}, PlaceCase{"W", 0x11, 25, "w"}, PlaceCase{"E", 0x12, 26, "e"},
    PlaceCase{"R", 0x13, 27, "r"}, PlaceCase{"T", 0x14, 28, "t"}, PlaceCase{"Y", 0x15, 29, "y"},
    PlaceCase{"U", 0x16, 30, "u"}, PlaceCase{"I", 0x17, 31, "i"}, PlaceCase{"O", 0x18, 32, "o"},
    PlaceCase{"P", 0x19, 33, "p"}, PlaceCase{"BracketLeft", 0x1A, 34, "["},
    PlaceCase{"BracketRight", 0x1B, 35, "]"}, PlaceCase{"Enter", 0x1C, 36, "ENTER"},
    PlaceCase{"Backslash", 0x2B, 51, "\\"}, PlaceCase{"CapsLock", 0x3A, 66, "CAPSLOCK"},
    PlaceCase{"A", 0x1E, 38, "a"}, PlaceCase{"S", 0x1F, 39, "s"}, PlaceCase{"D", 0x20, 40, "d"},
    PlaceCase{"F", 0x21, 41, "f"}, PlaceCase{"G", 0x22, 42, "g"}, PlaceCase{"H", 0x23, 43, "h"},
    PlaceCase{"J", 0x24, 44, "j"}, PlaceCase{"K", 0x25, 45, "k"}, PlaceCase{"L", 0x26, 46, "l"},
    PlaceCase{"Semicolon", 0x27, 47, "SEMICOLON"}, PlaceCase{"Quote", 0x28, 48, "'"},
    PlaceCase{"ShiftLeft", 0x2A, 50, "SHIFT"}, PlaceCase{"IntlBackslash", 0x56, 94, ""},
    PlaceCase{"Z", 0x2C, 52, "z"}, PlaceCase{"X", 0x2D, 53, "x"}, PlaceCase{"C", 0x2E, 54, "c"},
    PlaceCase{"V", 0x2F, 55, "v"}, PlaceCase{"B", 0x30, 56, "b"}, PlaceCase{"N", 0x31, 57, "n"},
    PlaceCase{"M", 0x32, 58, "m"}, PlaceCase{"Comma", 0x33, 59, ","}, PlaceCase{"Period", 0x34, 60, "."},
    PlaceCase{"Slash", 0x35, 61, "/"}, PlaceCase{"ShiftRight", 0x36, 62, "SHIFT"},
    PlaceCase{"ControlLeft", 0x1D, 37, "CTRL"}, PlaceCase{"MetaLeft", 0x15B, 133, ""},
    PlaceCase{"AltLeft", 0x38, 64, "ALT"}, PlaceCase{"Space", 0x39, 65, "SPACE"},
    PlaceCase{"AltRight", 0x138, 108, "ALT"}, PlaceCase{"MetaRight", 0x15C, 134, ""},
    PlaceCase{"ContextMenu", 0x15D, 135, ""}, PlaceCase{"ControlRight", 0x11D, 105, "CTRL"}));

// The extended block is read as itself, the key pad as KP_ keys; the pad
// sends the same codes with Num Lock on or off, so only the flag tells them.
INSTANTIATE_TEST_SUITE_P(InsertBlockAndArrows, EveryKey, ::testing::Values(
    PlaceCase{"Insert", 0x152, 118, "INS"}, PlaceCase{"Home", 0x147, 110, "HOME"},
    PlaceCase{"PageUp", 0x149, 112, "PGUP"}, PlaceCase{"Delete", 0x153, 119, "DEL"},
    PlaceCase{"End", 0x14F, 115, "END"}, PlaceCase{"PageDown", 0x151, 117, "PGDN"},
    PlaceCase{"ArrowUp", 0x148, 111, "UPARROW"}, PlaceCase{"ArrowLeft", 0x14B, 113, "LEFTARROW"},
    PlaceCase{"ArrowDown", 0x150, 116, "DOWNARROW"}, PlaceCase{"ArrowRight", 0x14D, 114, "RIGHTARROW"}));

// The star is the game's '*' character key: its table has no KP_STAR at that place.
INSTANTIATE_TEST_SUITE_P(KeyPad, EveryKey, ::testing::Values(
    PlaceCase{"NumLock", 0x145, 77, "KP_NUMLOCK"}, PlaceCase{"NumpadDivide", 0x135, 106, "KP_SLASH"},
    PlaceCase{"NumpadMultiply", 0x37, 63, "*"}, PlaceCase{"NumpadSubtract", 0x4A, 82, "KP_MINUS"},
    PlaceCase{"Numpad7", 0x47, 79, "KP_HOME"}, PlaceCase{"Numpad8", 0x48, 80, "KP_UPARROW"},
    PlaceCase{"Numpad9", 0x49, 81, "KP_PGUP"}, PlaceCase{"NumpadAdd", 0x4E, 86, "KP_PLUS"},
    PlaceCase{"Numpad4", 0x4B, 83, "KP_LEFTARROW"}, PlaceCase{"Numpad5", 0x4C, 84, "KP_5"},
    PlaceCase{"Numpad6", 0x4D, 85, "KP_RIGHTARROW"}, PlaceCase{"Numpad1", 0x4F, 87, "KP_END"},
    PlaceCase{"Numpad2", 0x50, 88, "KP_DOWNARROW"}, PlaceCase{"Numpad3", 0x51, 89, "KP_PGDN"},
    PlaceCase{"NumpadEnter", 0x11C, 104, "KP_ENTER"}, PlaceCase{"Numpad0", 0x52, 90, "KP_INS"},
    PlaceCase{"NumpadDecimal", 0x53, 91, "KP_DEL"}));
// clang-format on

TEST(KeyPlaces, CodesNoPcKeySendsAreRefused)
{
    for (const std::uint32_t code : {0u, 0x80u, 0x1FFu, 0x245u})
        EXPECT_FALSE(core::console::keyPressed(code, KeyCodes::WindowsScanCode).refusal.empty()) << code;
    // 0 and the codes below 8 are no key; 121 is the key pad's comma, 240 an unknown key.
    for (const std::uint32_t code : {0u, 5u, 8u, 129u, 248u})
        EXPECT_FALSE(core::console::keyPressed(code, KeyCodes::XKeyCode).refusal.empty()) << code;
    // The E0 prefix is read as the extended flag.
    EXPECT_EQ(core::console::keyPressed(0xE047, KeyCodes::WindowsScanCode).gameName, "HOME");
}

TEST(KeyPlaces, TheRefusalsSayWhy)
{
    EXPECT_NE(core::console::keyPressed(0x29, KeyCodes::WindowsScanCode).refusal.find("console"), std::string::npos);
    EXPECT_NE(core::console::keyPressed(9, KeyCodes::XKeyCode).refusal.find("menus"), std::string::npos);
}

// Every key the game reads on a PC keyboard is found at a place whose code,
// on either system, reads back as that key: the Keys window asks the layout
// for its labels this way.
TEST(KeyPlaces, EveryGameKeyOnTheKeyboardReadsBackFromItsPlace)
{
    int found = 0;
    for (core::console::Key key = 1; key < 256; ++key) {
        const std::optional<core::console::KeyPlace> place = core::console::placeOfGameKey(key);
        if (!place)
            continue;
        ++found;
        EXPECT_EQ(core::console::gameKeyAt(*place), key);
        for (const KeyCodes system : {KeyCodes::WindowsScanCode, KeyCodes::XKeyCode}) {
            const std::uint32_t code = core::console::codeOfPlace(*place, system);
            EXPECT_EQ(core::console::placeOfCode(code, system), place) << key;
        }
    }
    EXPECT_GT(found, 0);
    EXPECT_FALSE(core::console::placeOfGameKey(*core::console::keyNamed("KP_STAR")));
    EXPECT_FALSE(core::console::placeOfGameKey(*core::console::keyNamed("MOUSE1")));
}

struct LabelCase {
    const char* label;
    const char* gameName;
    const char* note; // empty: nothing to tell
};

std::ostream& operator<<(std::ostream& out, const LabelCase& row) { return out << row.label << " at " << row.gameName; }

class LabelNote : public ::testing::TestWithParam<LabelCase> {};

TEST_P(LabelNote, TellsOnlyWhereTheLayoutDiffers)
{
    EXPECT_EQ(core::console::labelNote(GetParam().label, GetParam().gameName), GetParam().note);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, LabelNote,
    ::testing::Values(
        LabelCase{"a", "q", "the key labelled A is q to the game: it names keys by their place on a US keyboard"},
        LabelCase{"m", "SEMICOLON",
                  "the key labelled M is SEMICOLON to the game: it names keys by their place on a US keyboard"},
        LabelCase{"\xc3\xa9", "2",
                  "the key labelled \xc3\xa9 is 2 to the game: it names keys by their place on a US keyboard"},
        LabelCase{"q", "q", ""}, LabelCase{"Q", "q", ""}, LabelCase{"", "q", ""}, LabelCase{"7", "KP_HOME", ""},
        LabelCase{"1", "KP_END", ""}, LabelCase{"*", "*", ""}));

} // namespace
