/*
 * Rewrites a line edit's whole text with a Latin-1 piece added last.
 */
#include "ui/mainwindow/message_append.h"

#include <QLineEdit>

namespace ui {

void appendToMessage(QLineEdit& message, std::string_view piece)
{
    message.setText(message.text() + QString::fromLatin1(piece));
}

} // namespace ui
