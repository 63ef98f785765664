#pragma once

#include <string_view>
#include <vector>

namespace ui {

// One key of the drawn keyboard: its caption (untranslated; the Keys window
// translates it), the name the game binds it by, and where it stands, in
// quarters of a key's width from the top left.
struct DrawnKey {
    const char* label;
    std::string_view gameName;
    int x;
    int y;
    int width = 4;
    int height = 4;
};

// A full keyboard as players know it (function row, main block, the block of
// Insert to Page Down with the arrows, the keypad) and the mouse's buttons
// and wheel in a row below it.
const std::vector<DrawnKey>& drawnKeyboard();

} // namespace ui
