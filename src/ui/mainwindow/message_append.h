#pragma once

#include <string_view>

class QLineEdit;

namespace ui {

// Adds a colour code or chat token to the end of the message, never at the
// caret. The box's validator cuts what does not fit, and says so.
void appendToMessage(QLineEdit& message, std::string_view piece);

} // namespace ui
