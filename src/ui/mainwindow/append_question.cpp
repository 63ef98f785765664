#include "ui/mainwindow/append_question.h"

#include "core/game/running_game.h"

#include <QObject>

QString appendQuestion(const core::ProcessList& processes)
{
    QString question = QObject::tr("Are you want to continue?");
    if (core::gameIsRunning(processes))
        question += QLatin1String("\n\n")
                    + QObject::tr("SOF2 is running, and it rewrites sof2mp.cfg when a setting changes or when it quits. "
                                  "To keep this bind, type /exec sof2mp.cfg in the game's console after creating it.");
    return question;
}
