/*
 * Turns rows of captions and widths into one flat list of rectangles, each with the name the game
 * binds that key by. layOut() places the blocks through addRow(), which adds up widths along a
 * row, so changing one width moves whatever follows it in that row. drawnKeyboard() runs this
 * once, at the first call, and hands out the same list from then on. Positions and sizes are in
 * quarters of a key, which the window turns into pixels.
 */
#include "ui/keys/keyboard_layout.h"

#include <QtGlobal>

#include <initializer_list>

namespace ui {

namespace {

// A row's keys from left to right; an entry with no game name is a gap.
struct RowKey {
    const char* label; // untranslated; KeysWindow::tr() translates it
    std::string_view gameName;
    int width = 4;
    int height = 4;
};

// A plain key is 4 by 4, so rows of this height touch without a gap.
constexpr int kRowHeight = 4;
// The function row and the five rows below it each add up to 60, which leaves one quarter free.
// Three keys end at 73, again one quarter short of the keypad.
constexpr int kNavigationLeft = 61; // Insert to Page Down and the arrows
constexpr int kKeypadLeft = 74;

// Moves x on by each entry's width, whether the entry becomes a key or a gap. In the function row
// Esc takes 0 to 4, the gap moves x to 8, and F1 stands there.
void addRow(std::vector<DrawnKey>& keys, int x, int y, std::initializer_list<RowKey> row)
{
    for (const RowKey& key : row) {
        if (!key.gameName.empty())
            keys.push_back({key.label, key.gameName, x, y, key.width, key.height});
        x += key.width;
    }
}

// Shift, Ctrl and Alt are each drawn twice under one game name, so that name does not identify a
// single entry.
std::vector<DrawnKey> layOut()
{
    std::vector<DrawnKey> keys;
    const int top = 0;
    // row(1) is 5, as the function row ends at 4; row(5) is 21 and ends at 25.
    const auto row = [](int number) { return number * kRowHeight + 1; }; // a gap below the function row

    addRow(keys, 0, top,
           {{QT_TRANSLATE_NOOP("ui::KeysWindow", "Esc"), "ESCAPE"},
            {"", "", 4},
            {"F1", "F1"},
            {"F2", "F2"},
            {"F3", "F3"},
            {"F4", "F4"},
            {"", "", 2},
            {"F5", "F5"},
            {"F6", "F6"},
            {"F7", "F7"},
            {"F8", "F8"},
            {"", "", 2},
            {"F9", "F9"},
            {"F10", "F10"},
            {"F11", "F11"},
            {"F12", "F12"}});
    // At 69, the third column of the block, and so above PgUp and PgDn.
    addRow(keys, kNavigationLeft + 8, top, {{QT_TRANSLATE_NOOP("ui::KeysWindow", "Pause"), "PAUSE"}});

    addRow(keys, 0, row(1),
           {{"`", "`"},
            {"1", "1"},
            {"2", "2"},
            {"3", "3"},
            {"4", "4"},
            {"5", "5"},
            {"6", "6"},
            {"7", "7"},
            {"8", "8"},
            {"9", "9"},
            {"0", "0"},
            {"-", "-"},
            {"=", "="},
            {QT_TRANSLATE_NOOP("ui::KeysWindow", "Backspace"), "BACKSPACE", 8}});
    // The wider keys at both ends stagger the letters and keep the sum: 6 + 12 * 4 + 6 = 60.
    addRow(keys, 0, row(2),
           {{QT_TRANSLATE_NOOP("ui::KeysWindow", "Tab"), "TAB", 6},
            {"Q", "q"},
            {"W", "w"},
            {"E", "e"},
            {"R", "r"},
            {"T", "t"},
            {"Y", "y"},
            {"U", "u"},
            {"I", "i"},
            {"O", "o"},
            {"P", "p"},
            {"[", "["},
            {"]", "]"},
            {"\\", "\\", 6}});
    addRow(keys, 0, row(3),
           {{QT_TRANSLATE_NOOP("ui::KeysWindow", "Caps Lock"), "CAPSLOCK", 7},
            {"A", "a"},
            {"S", "s"},
            {"D", "d"},
            {"F", "f"},
            {"G", "g"},
            {"H", "h"},
            {"J", "j"},
            {"K", "k"},
            {"L", "l"},
            {";", "SEMICOLON"},
            {"'", "'"},
            {QT_TRANSLATE_NOOP("ui::KeysWindow", "Enter"), "ENTER", 9}});
    addRow(keys, 0, row(4),
           {{QT_TRANSLATE_NOOP("ui::KeysWindow", "Shift"), "SHIFT", 9},
            {"Z", "z"},
            {"X", "x"},
            {"C", "c"},
            {"V", "v"},
            {"B", "b"},
            {"N", "n"},
            {"M", "m"},
            {",", ","},
            {".", "."},
            {"/", "/"},
            {QT_TRANSLATE_NOOP("ui::KeysWindow", "Shift"), "SHIFT", 11}});
    addRow(keys, 0, row(5),
           {{QT_TRANSLATE_NOOP("ui::KeysWindow", "Ctrl"), "CTRL", 6},
            {QT_TRANSLATE_NOOP("ui::KeysWindow", "Alt"), "ALT", 6},
            {QT_TRANSLATE_NOOP("ui::KeysWindow", "Space"), "SPACE", 36},
            {QT_TRANSLATE_NOOP("ui::KeysWindow", "Alt"), "ALT", 6},
            {QT_TRANSLATE_NOOP("ui::KeysWindow", "Ctrl"), "CTRL", 6}});

    addRow(keys, kNavigationLeft, row(1),
           {{QT_TRANSLATE_NOOP("ui::KeysWindow", "Ins"), "INS"},
            {QT_TRANSLATE_NOOP("ui::KeysWindow", "Home"), "HOME"},
            {QT_TRANSLATE_NOOP("ui::KeysWindow", "PgUp"), "PGUP"}});
    addRow(keys, kNavigationLeft, row(2),
           {{QT_TRANSLATE_NOOP("ui::KeysWindow", "Del"), "DEL"},
            {QT_TRANSLATE_NOOP("ui::KeysWindow", "End"), "END"},
            {QT_TRANSLATE_NOOP("ui::KeysWindow", "PgDn"), "PGDN"}});
    // One key in from the left, right above Down.
    addRow(keys, kNavigationLeft + 4, row(4), {{QT_TRANSLATE_NOOP("ui::KeysWindow", "Up"), "UPARROW"}});
    addRow(keys, kNavigationLeft, row(5),
           {{QT_TRANSLATE_NOOP("ui::KeysWindow", "Left"), "LEFTARROW"},
            {QT_TRANSLATE_NOOP("ui::KeysWindow", "Down"), "DOWNARROW"},
            {QT_TRANSLATE_NOOP("ui::KeysWindow", "Right"), "RIGHTARROW"}});

    addRow(keys, kKeypadLeft, row(1),
           {{QT_TRANSLATE_NOOP("ui::KeysWindow", "Num"), "KP_NUMLOCK"},
            {"/", "KP_SLASH"},
            {"*", "KP_STAR"},
            {"-", "KP_MINUS"}});
    // The + key is 8 high, from 9 to 17, and covers the last column of the next row too, which
    // therefore lists three keys. Enter does the same over the bottom row.
    addRow(keys, kKeypadLeft, row(2),
           {{"7", "KP_HOME"}, {"8", "KP_UPARROW"}, {"9", "KP_PGUP"}, {"+", "KP_PLUS", 4, 8}});
    addRow(keys, kKeypadLeft, row(3), {{"4", "KP_LEFTARROW"}, {"5", "KP_5"}, {"6", "KP_RIGHTARROW"}});
    addRow(keys, kKeypadLeft, row(4),
           {{"1", "KP_END"},
            {"2", "KP_DOWNARROW"},
            {"3", "KP_PGDN"},
            {QT_TRANSLATE_NOOP("ui::KeysWindow", "Enter"), "KP_ENTER", 4, 8}});
    // The 0 is two keys wide, which puts the point at 82, under the 3.
    addRow(keys, kKeypadLeft, row(5), {{"0", "KP_INS", 8}, {".", "KP_DEL"}});

    // row(6) is 25, where the bottom row ends; the 2 more set the mouse apart from the keyboard.
    addRow(keys, 0, row(6) + 2,
           {{QT_TRANSLATE_NOOP("ui::KeysWindow", "Mouse 1"), "MOUSE1", 8},
            {QT_TRANSLATE_NOOP("ui::KeysWindow", "Mouse 2"), "MOUSE2", 8},
            {QT_TRANSLATE_NOOP("ui::KeysWindow", "Mouse 3"), "MOUSE3", 8},
            {QT_TRANSLATE_NOOP("ui::KeysWindow", "Mouse 4"), "MOUSE4", 8},
            {QT_TRANSLATE_NOOP("ui::KeysWindow", "Mouse 5"), "MOUSE5", 8},
            {QT_TRANSLATE_NOOP("ui::KeysWindow", "Wheel up"), "MWHEELUP", 8},
            {QT_TRANSLATE_NOOP("ui::KeysWindow", "Wheel down"), "MWHEELDOWN", 8}});
    return keys;
}

} // namespace

const std::vector<DrawnKey>& drawnKeyboard()
{
    // Initialised once even when threads race for it, and valid until the program ends. The
    // captions and names in it point at string literals, which live as long.
    static const std::vector<DrawnKey> keys = layOut();
    return keys;
}

} // namespace ui
