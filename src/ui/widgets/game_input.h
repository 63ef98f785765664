#pragma once

#include "core/composer/bind_reading.h"

#include <QChar>
#include <QCoreApplication>
#include <QString>

#include <optional>
#include <string>

class QLineEdit;

namespace ui {

// What the game lets into the boxes whose text goes into a bind, and why it
// refuses the rest, in the player's words.
class GameInput {
    Q_DECLARE_TR_FUNCTIONS(GameInput)

public:
    enum class Box { KeyName, Message };

    // The most characters the message box holds.
    static constexpr int kMessageLength = static_cast<int>(core::kMessageBoxLength);

    // Why `c` cannot go into `box`; nothing when it can.
    static std::optional<QString> refusal(Box box, QChar c);

    // What `c` becomes in `box`: itself; in the message, a letter with an
    // accent (or another the chat cannot show, such as ß) its plain letters;
    // nothing when it is refused.
    static std::optional<QString> writtenAs(Box box, QChar c);

    // The note on `c` written as `plain` in the message.
    static QString respelledNote(QChar c, const QString& plain);

    // The note on a pasted line break or tab, made one blank.
    static QString blankedNote();

    // The note on a message box that is full.
    static QString fullNote();

    // The text of `box` as the game's bytes. When a character cannot go into
    // a bind (a caller's setText skips the box's validator), nothing, and
    // `why` tells the reason.
    static std::optional<std::string> bytesOf(Box box, const QString& text, QString* why);
};

} // namespace ui
