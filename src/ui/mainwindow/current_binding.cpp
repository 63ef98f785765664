#include "ui/mainwindow/current_binding.h"

#include "core/composer/key_binding.h"
#include "platform/ui/text_encoding.h"

#include <QLabel>

void showCurrentBinding(QLabel& note, const std::string& key, const std::string& firstTarget)
{
    const std::optional<std::string> binding
        = key.empty() || firstTarget.empty() ? std::nullopt : core::bindingInFile(firstTarget, key);
    if (!binding) {
        note.clear();
        note.setToolTip(QString());
        note.setAccessibleDescription(QString());
        return;
    }

    const QString sentence = QObject::tr("%1 already does \"%2\"; the new bind replaces it.");
    const QString keyName = platform::fromGameText(key);
    const QString command = platform::fromGameText(*binding);
    // A long command is shortened so the key and the warning stay in view.
    const QFontMetrics metrics = note.fontMetrics();
    const int width = note.contentsRect().width();
    const int room = width - metrics.horizontalAdvance(sentence.arg(keyName, QString()));
    const QString shortened = sentence.arg(keyName, metrics.elidedText(command, Qt::ElideRight, qMax(0, room)));
    note.setText(metrics.elidedText(shortened, Qt::ElideMiddle, width));
    // Tool tips take markup: the command is the player's text, shown as it is.
    const QString whole = sentence.arg(keyName, command);
    note.setToolTip(QStringLiteral("<qt>%1</qt>").arg(whole.toHtmlEscaped()));
    // A screen reader reads the whole sentence, not the shortened one.
    note.setAccessibleDescription(whole);
}
