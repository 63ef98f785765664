/*
 * Turns what the first target says about a key into sentences. keyFactsFor gathers the facts, and
 * keyNoteWords words them as a key name, a command, plain remarks and warnings. That result feeds
 * both showBindNote, which fills a label, and questionLine, which gives one sentence for a
 * question. An empty key name or command carries meaning between these steps: no known key, or a
 * free one. configSizeWarnings stands apart and judges the targets by their size and the bytes to
 * be added.
 */
#include "ui/mainwindow/current_binding.h"

#include "core/console/config_file.h"
#include "core/console/console_text.h"
#include "platform/ui/text_encoding.h"
#include "ui/look/window_look.h"
#include "ui/widgets/whole_note.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>

#include <cmath>

namespace ui {

namespace {

constexpr double kNotePointSize = 8;

// The note's words go through tr(), as the windows' captions do.
struct Note {
    Q_DECLARE_TR_FUNCTIONS(CurrentBinding)
};

void paintNote(QLabel& note, bool warning)
{
    look::setTextColour(&note, warning ? QColor(255, 255, 0) : QColor(Qt::white));
}

// Callers fill in the key and the command with one arg call, so a "%1" inside a command stays as
// text.
QString replacesSentence() { return Note::tr("%1 already does \"%2\"; the new bind replaces it."); }

QString freeSentence() { return Note::tr("%1 is free."); }

// The sentence on what the key does now, on one line of the note: a long
// command is shortened so the key and the rest of the sentence stay in view.
QString shortenedReplacesSentence(const QLabel& note, const KeyNoteWords& key)
{
    QFont font = note.font();
    // Measured at the size showBindNote passes on for display, not the label's present size, or
    // the cut would fall in the wrong place.
    font.setPointSizeF(kNotePointSize);
    const QFontMetrics metrics(font);
    const int width = note.contentsRect().width();
    // The width left beside the sentence without its command: of 300 pixels, a sentence of 180
    // leaves 120. When the sentence alone is too wide this is negative, and qMax below makes it 0.
    const int room = width - metrics.horizontalAdvance(replacesSentence().arg(key.keyName, QString()));
    return replacesSentence().arg(key.keyName, metrics.elidedText(key.command, Qt::ElideRight, qMax(0, room)));
}

// What a key that moves or fires does while held, for the `+` commands
// players bind most; any other is named as it is.
QString heldVerb(const std::string& command)
{
    struct Held {
        const char* command;
        const char* verb;
    };
    static const Held kHeld[] = {
        {"+attack", "fires"},
        {"+altattack", "uses the alternate attack"},
        {"+forward", "moves forward"},
        {"+back", "moves back"},
        {"+moveleft", "moves left"},
        {"+moveright", "moves right"},
        {"+moveup", "jumps"},
        {"+movedown", "crouches"},
        {"+use", "uses"},
        {"+reload", "reloads"},
        {"+zoom", "zooms"},
        {"+leanleft", "leans left"},
        {"+leanright", "leans right"},
        {"+scores", "shows the scores"},
        {"+strafe", "strafes"},
    };
    for (const Held& held : kHeld)
        if (core::console::sameName(held.command, command))
            return Note::tr(held.verb);
    // Empty tells heldWarning to name the raw command instead of a verb.
    return QString();
}

QString heldWarning(const KeyNoteWords& key, const std::string& held, const QString& action)
{
    const QString command = platform::fromGameText(held);
    const QString verb = heldVerb(held);
    const QString now = verb.isEmpty() ? Note::tr("%1 now runs %2 while held").arg(key.keyName, command)
                                       : Note::tr("%1 now %2 (%3)").arg(key.keyName, verb, command);
    // With "+attack" on F and the action "talks", the warning reads "F now fires (+attack): after
    // this bind it only talks."; without an action, it tells only of the replacement.
    if (action.isEmpty())
        return Note::tr("%1: this bind replaces it.").arg(now);
    return Note::tr("%1: after this bind it only %2.").arg(now, action);
}

// Sizes as players see them in their file managers: 20,000 bytes is 20 KB,
// and the 16,384 of the game's buffer 16 KB.
QString kilobytes(std::uint64_t bytes) { return QString::number(std::llround(static_cast<double>(bytes) / 1024.0)); }

} // namespace

KeyFacts keyFactsFor(const std::string& key, const std::string& firstTarget, const std::string& typedKey)
{
    return {core::keyNoteForFile(std::string("bind ") + key, firstTarget), typedKey,
            QFileInfo(platform::fromNativePath(firstTarget)).fileName()};
}

QStringList configSizeWarnings(const std::vector<TargetSize>& targets, std::uint64_t appended)
{
    QStringList warnings;
    const QString limit = kilobytes(core::console::kCommandBufferBytes);
    for (const TargetSize& target : targets) {
        if (!target.size)
            continue;
        // The first target goes by its file name, the others by their whole path, since file names
        // alone may be the same.
        const QString name = target.first ? QFileInfo(platform::fromNativePath(target.path)).fileName()
                                          : platform::fromNativePath(target.path);
        switch (core::console::configRunAfter(*target.size, appended)) {
        case core::console::ConfigRun::Runs:
            break;
        case core::console::ConfigRun::RunsNone:
            warnings << Note::tr("%1 is %2 KB: the game runs none of a config over %3 KB.")
                            .arg(name, kilobytes(*target.size), limit);
            break;
        // Here it is the added bytes that take the file over the limit, so its present size is not
        // told.
        case core::console::ConfigRun::RunsNoneAppended:
            warnings << Note::tr("With this bind %1 would be over %2 KB: the game runs none of a config over %2 KB.")
                            .arg(name, limit);
            break;
        }
    }
    return warnings;
}

KeyNoteWords keyNoteWords(const KeyFacts& facts, const QString& action)
{
    const core::KeyNote& found = facts.note;
    KeyNoteWords note;
    const QString written = platform::fromGameText(found.key);
    // An unknown key leaves keyName empty, and questionLine and showBindNote then say nothing of
    // what it does. A key the game reads as another takes that other's name, so the sentences
    // built from keyName speak of the key the game acts on.
    if (found.knownKey)
        note.keyName = found.readAs ? platform::fromGameText(*found.readAs) : written;
    if (found.binding)
        note.command = platform::fromGameText(*found.binding);
    note.doesMoreThanTalk = found.doesMoreThanTalk;

    // Typed "F" and written "f" gives this remark. It goes to told, not warnings, so it does not
    // turn the note yellow.
    if (!facts.typedKey.empty() && facts.typedKey != found.key)
        note.told << Note::tr("%1 is written as %2: the game sends letters in lower case.")
                         .arg(platform::fromGameText(facts.typedKey), written);
    if (!found.knownKey)
        note.warnings << Note::tr("The game knows no key named %1: this bind would do nothing.").arg(written);
    if (found.readAs)
        note.warnings << Note::tr("%1 is %2 to the game.").arg(written, note.keyName);
    if (found.opensConsole)
        note.warnings << Note::tr("The game opens its console with this key: the bind never runs.");
    if (found.heldCommand)
        note.warnings << heldWarning(note, *found.heldCommand, action);
    if (found.targetStopsAtNul)
        note.warnings << Note::tr("%1 holds a NUL byte: the game stops reading there, so this bind would never run.")
                             .arg(facts.fileName);
    return note;
}

QString KeyNoteWords::questionLine(bool unbinds) const
{
    if (keyName.isEmpty())
        return QString();
    // An empty command counts as free, whether no binding was found or its text is empty.
    if (command.isEmpty())
        return unbinds ? Note::tr("%1 is free already.").arg(keyName) : Note::tr("%1 is free now.").arg(keyName);
    return unbinds ? Note::tr("%1 now does \"%2\": unbind %1 leaves %1 free.").arg(keyName, command)
                   : Note::tr("%1 now does \"%2\": this bind replaces it.").arg(keyName, command);
}

void showBindNote(QLabel& note, const QString& outcome, const KeyNoteWords& key)
{
    QStringList lines;
    QStringList whole;
    // An outcome takes the place of the sentence on the key; the remarks and warnings below follow
    // either way.
    if (!outcome.isEmpty()) {
        lines << outcome;
    } else if (!key.keyName.isEmpty() && key.command.isEmpty()) {
        lines << freeSentence().arg(key.keyName);
    } else if (!key.keyName.isEmpty()) {
        lines << shortenedReplacesSentence(note, key);
        whole << replacesSentence().arg(key.keyName, key.command);
    }
    if (whole.isEmpty())
        whole = lines;
    lines << key.told << key.warnings;
    whole << key.told << key.warnings;
    // Set on every call, so a yellow left by an earlier warning goes back to white.
    paintNote(note, !key.warnings.isEmpty());
    const QString text = lines.join(QLatin1Char('\n'));
    const QString unshortened = whole.join(QLatin1Char('\n'));
    // The full text goes along only when the command was cut; otherwise the two match and an empty
    // string is passed.
    showWholeNote(note, text, kNotePointSize, unshortened == text ? QString() : unshortened);
}

} // namespace ui
