/*
 * Adds a vocabulary piece, converted by fromVocabulary, to the message's end.
 */
#include "mainwindow/message_append.h"

#include "mainwindow/vocabulary_text.h"

#include <QLineEdit>

void appendToMessage(QLineEdit& message, std::string_view piece)
{
    message.setText(message.text() + fromVocabulary(piece));
}
