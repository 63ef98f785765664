#pragma once

#include "core/composer/vocabulary.h"

#include <string>
#include <string_view>
#include <vector>

namespace core {

// A stretch of a chat message drawn in one colour: game text, or the name of
// the live value a chat token stands for.
struct ChatRun {
    std::string text;
    Rgb colour;
    bool placeholder = false;
};

// Colour of chat text before the first colour code.
inline constexpr Rgb kChatTextColour{255, 255, 255};

// The message as the game's chat shows it. A caret and the character after
// it form a colour code: both are hidden, and the text after them takes the
// colour of that code's label (a code no label offers keeps the colour as it
// is). A caret at the very end is shown as it is. A "#" and a token letter
// stand for a live value and become a placeholder run named after it; the
// blanks around them are ordinary text. Runs next to each other never share
// colour and kind, and none is empty.
std::vector<ChatRun> chatRuns(std::string_view message);

bool operator==(const ChatRun& left, const ChatRun& right);

} // namespace core
