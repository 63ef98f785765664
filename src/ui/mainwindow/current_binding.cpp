#include "ui/mainwindow/current_binding.h"

#include "core/composer/key_binding.h"
#include "platform/ui/text_encoding.h"
#include "ui/look/window_look.h"
#include "ui/widgets/whole_note.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>

namespace {

constexpr double kNotePointSize = 7.75;

QString words(const char* text)
{
    return QCoreApplication::translate("CurrentBinding", text);
}

void paintNote(QLabel& note, bool warning)
{
    look::setTextColour(&note, warning ? QColor(255, 255, 0) : QColor(Qt::white));
}

QString replacesSentence()
{
    return words("%1 already does \"%2\"; the new bind replaces it.");
}

// The sentence on what the key does now, on one line of the note: a long
// command is shortened so the key and the rest of the sentence stay in view.
QString shortenedReplacesSentence(const QLabel& note, const KeyNoteWords& key)
{
    QFont font = note.font();
    font.setPointSizeF(kNotePointSize);
    const QFontMetrics metrics(font);
    const int width = note.contentsRect().width();
    const int room = width - metrics.horizontalAdvance(replacesSentence().arg(key.keyName, QString()));
    return replacesSentence().arg(key.keyName, metrics.elidedText(key.command, Qt::ElideRight, qMax(0, room)));
}

} // namespace

KeyNoteWords keyNoteWords(const std::string& key, const std::string& firstTarget, const std::string& typedKey)
{
    const core::KeyNote found = core::keyNoteForFile(std::string("bind ") + key, firstTarget);
    KeyNoteWords note;
    note.keyName = platform::fromGameText(found.key);
    if (!typedKey.empty() && typedKey != found.key)
        note.told << words("%1 is written as %2: the game sends letters in lower case.")
                         .arg(platform::fromGameText(typedKey), note.keyName);
    if (!found.knownKey)
        note.warnings << words("The game knows no key named %1: this bind would do nothing.").arg(note.keyName);
    if (found.targetStopsAtNul)
        note.warnings << words("%1 holds a NUL byte: the game stops reading there, so this bind would never run.")
                             .arg(QFileInfo(platform::fromGameText(firstTarget)).fileName());
    if (found.binding)
        note.command = platform::fromGameText(*found.binding);
    return note;
}

void showBindNote(QLabel& note, const QString& outcome, const KeyNoteWords& key)
{
    const QStringList& warnings = key.warnings;
    QStringList lines;
    if (!outcome.isEmpty())
        lines << outcome;
    lines << key.told << warnings;
    paintNote(note, !warnings.isEmpty());
    if (lines.isEmpty() && !key.command.isEmpty()) {
        const QString shortened = shortenedReplacesSentence(note, key);
        const QString whole = replacesSentence().arg(key.keyName, key.command);
        showWholeNote(note, shortened, kNotePointSize, shortened == whole ? QString() : whole);
        return;
    }
    showWholeNote(note, lines.join(QLatin1Char('\n')), kNotePointSize);
}
