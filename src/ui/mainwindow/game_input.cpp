#include "ui/mainwindow/game_input.h"

#include "platform/ui/text_encoding.h"

std::optional<QString> GameInput::refusal(Box box, QChar c)
{
    if (c == QLatin1Char('\r') || c == QLatin1Char('\n'))
        return tr("A line break would end the bind.");
    if (!platform::isGameCharacter(c))
        return box == Box::Message ? tr("%1: the game cannot show this character.").arg(c)
                                   : tr("%1: no key of the game has this character.").arg(c);
    return std::nullopt;
}

std::optional<std::string> GameInput::bytesOf(Box box, const QString& text, QString* why)
{
    for (QChar c : text) {
        if (std::optional<QString> reason = refusal(box, c)) {
            *why = *reason;
            return std::nullopt;
        }
    }
    // Every character passed the test above, so the encoding holds them all.
    return platform::toGameText(text);
}
