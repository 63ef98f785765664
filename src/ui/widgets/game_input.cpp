#include "ui/widgets/game_input.h"

#include "platform/ui/text_encoding.h"

namespace ui {

namespace {

// The last character the game's chat shows; beyond it the game drops them.
constexpr char16_t kLastChatCharacter = 0x7E;

// Letters the chat cannot show and that no accent makes: written out.
struct SpelledOut {
    char16_t letter;
    const char* plain;
};
constexpr SpelledOut kSpelledOut[] = {
    {u'\u00df', "ss"}, {u'\u00e6', "ae"}, {u'\u00c6', "AE"}, {u'\u0153', "oe"},
    {u'\u0152', "OE"}, {u'\u00f8', "o"},  {u'\u00d8', "O"},
};

// A letter with accents written as its plain letters; nothing for any other.
std::optional<QString> plainLetters(QChar c)
{
    if (c.unicode() <= kLastChatCharacter || !c.isLetter())
        return std::nullopt;
    for (const SpelledOut& entry : kSpelledOut)
        if (c.unicode() == entry.letter)
            return QString::fromLatin1(entry.plain);
    // é is e and a combining accent once taken apart.
    const QString parts = QString(c).normalized(QString::NormalizationForm_D);
    if (parts.size() < 2 || parts.front().unicode() > kLastChatCharacter || !parts.front().isLetter())
        return std::nullopt;
    for (qsizetype i = 1; i < parts.size(); ++i)
        if (parts.at(i).category() != QChar::Mark_NonSpacing)
            return std::nullopt;
    return QString(parts.front());
}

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

std::optional<QString> GameInput::writtenAs(Box box, QChar c)
{
    if (box == Box::Message)
        if (std::optional<QString> plain = plainLetters(c))
            return plain;
    if (refusal(box, c))
        return std::nullopt;
    return QString(c);
}

QString GameInput::respelledNote(QChar c, const QString& plain)
{
    return tr("%1 is written as %2: the game's chat shows plain ASCII characters only.").arg(c).arg(plain);
}

QString GameInput::blankedNote() { return tr("A line break or tab became a blank: a bind is one line."); }

QString GameInput::fullNote() { return tr("The message is full: the box holds %1 characters.").arg(kMessageLength); }

} // namespace ui
