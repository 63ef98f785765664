#include "ui/mainwindow/append_question.h"

#include "core/game/running_game.h"

#include <QCoreApplication>

QString appendQuestion(const core::ProcessList& processes, const QStringList& warnings)
{
    QString question = QCoreApplication::translate("AppendQuestion", "Are you want to continue?");
    for (const QString& warning : warnings)
        question += QLatin1String("\n\n") + warning;
    if (core::gameIsRunning(processes))
        question += QLatin1String("\n\n")
                    + QCoreApplication::translate(
                        "AppendQuestion",
                        "SOF2 is running, and it rewrites sof2mp.cfg when a setting changes or when it quits. "
                        "To keep this bind, type /exec sof2mp.cfg in the game's console after creating it.");
    return question;
}
