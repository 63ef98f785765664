#include "ui/mainwindow/game_input.h"

#include "platform/ui/text_encoding.h"

namespace {

// The last character the game's chat shows; beyond it the game drops them.
constexpr char16_t kLastChatCharacter = 0x7E;

} // namespace

std::optional<QString> GameInput::refusal(Box box, QChar c)
{
    const bool message = box == Box::Message;
    if (c == QLatin1Char('\r') || c == QLatin1Char('\n'))
        return tr("A line break would end the bind.");
    // The console splits commands at ';' wherever the bind runs.
    if (c == QLatin1Char(';'))
        return message ? tr("; would end the message and run the rest as a command")
                       : tr("; would end the key name and run the rest as a command");
    // A bind has no way to carry a quote: the console takes it as grouping.
    if (c == QLatin1Char('"'))
        return message ? tr("\" cannot travel in a bind: the game would drop it and group the words after it")
                       : tr("\" cannot travel in a bind: the game would drop it and read the key name differently");
    if (message && (c.unicode() < u' ' || c.unicode() > kLastChatCharacter))
        return tr("%1 would be lost: the game's chat shows plain ASCII characters only").arg(c);
    if (!platform::isGameCharacter(c))
        return tr("%1: no key of the game has this character").arg(c);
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
