#include "ui/mainwindow/current_binding.h"

#include "core/composer/key_binding.h"
#include "platform/ui/text_encoding.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>

namespace {

QStringList warningsOf(const core::KeyNote& found, const std::string& firstTarget)
{
    QStringList warnings;
    if (!found.knownKey)
        warnings << QCoreApplication::translate("CurrentBinding",
                                                "the game knows no key named %1: this bind would do nothing")
                        .arg(platform::fromGameText(found.key));
    if (found.targetStopsAtNul)
        warnings << QCoreApplication::translate(
                        "CurrentBinding",
                        "%1 holds a NUL byte: the game stops reading there, so this bind would never run")
                        .arg(QFileInfo(platform::fromGameText(firstTarget)).fileName());
    return warnings;
}

void paintNote(QLabel& note, bool warning)
{
    QPalette palette = note.palette();
    palette.setColor(QPalette::WindowText, warning ? QColor(255, 255, 0) : QColor(Qt::white));
    note.setPalette(palette);
}

// Tool tips take markup: the texts are the player's, shown as they are.
QString plainToolTip(const QStringList& sentences)
{
    return QStringLiteral("<qt>%1</qt>").arg(sentences.join(QLatin1Char('\n')).toHtmlEscaped().replace(
        QLatin1Char('\n'), QLatin1String("<br>")));
}

} // namespace

void showCurrentBinding(QLabel& note, const std::string& bindLine, const std::string& firstTarget,
                        const std::string& typedKey, const QStringList& moreWarnings)
{
    const core::KeyNote found = core::keyNoteForFile(bindLine, firstTarget);
    QStringList notes;
    if (!typedKey.empty() && typedKey != found.key)
        notes << QCoreApplication::translate("CurrentBinding",
                                             "%1 is written as %2: the game sends letters in lower case.")
                     .arg(platform::fromGameText(typedKey), platform::fromGameText(found.key));
    const QStringList warnings = warningsOf(found, firstTarget) + moreWarnings;
    const QFontMetrics metrics = note.fontMetrics();
    const int width = note.contentsRect().width();

    const QString sentence
        = QCoreApplication::translate("CurrentBinding", "%1 already does \"%2\"; the new bind replaces it.");
    const QString keyName = platform::fromGameText(found.key);
    const QString command = found.binding ? platform::fromGameText(*found.binding) : QString();
    const QStringList told = notes + warnings;
    QStringList everything = told;
    if (found.binding)
        everything << sentence.arg(keyName, command);

    paintNote(note, !warnings.isEmpty());
    if (everything.isEmpty()) {
        note.clear();
        note.setToolTip(QString());
        note.setAccessibleDescription(QString());
        return;
    }
    note.setToolTip(plainToolTip(everything));
    // A screen reader reads the whole of it, not the shortened line.
    note.setAccessibleDescription(everything.join(QLatin1Char(' ')));
    if (!told.isEmpty()) {
        note.setText(metrics.elidedText(told.join(QLatin1Char(' ')), Qt::ElideRight, width));
        return;
    }
    // A long command is shortened so the key and the rest of the sentence stay in view.
    const int room = width - metrics.horizontalAdvance(sentence.arg(keyName, QString()));
    const QString shortened = sentence.arg(keyName, metrics.elidedText(command, Qt::ElideRight, qMax(0, room)));
    note.setText(metrics.elidedText(shortened, Qt::ElideMiddle, width));
}

void showNote(QLabel& note, const QString& text, bool warning)
{
    paintNote(note, warning);
    note.setToolTip(plainToolTip({text}));
    note.setAccessibleDescription(text);
    note.setText(note.fontMetrics().elidedText(text, Qt::ElideRight, note.contentsRect().width()));
}
