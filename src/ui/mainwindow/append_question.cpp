#include "ui/mainwindow/append_question.h"

#include "core/game/running_game.h"

#include <QCoreApplication>

AppendQuestion appendQuestion(const core::ProcessList& processes, const QStringList& warnings)
{
    QStringList paragraphs{QCoreApplication::translate("AppendQuestion", "Are you want to continue?")};
    paragraphs << warnings;
    if (core::gameIsRunning(processes))
        paragraphs << QCoreApplication::translate(
            "AppendQuestion",
            "SOF2 is running, and it rewrites sof2mp.cfg when a setting changes or when it quits. "
            "To keep this bind, type /exec sof2mp.cfg in the game's console after creating it.");
    return {paragraphs.join(QLatin1String("\n\n")), paragraphs.size() > 1};
}
