/*
 * Puts the question's text together as paragraphs parted by blank lines and decides whether it
 * warns. The details keep their order, empty ones drop out, and the notice on a running game comes
 * last.
 */
#include "ui/mainwindow/append_question.h"

#include "core/game/running_game.h"

#include <QCoreApplication>

namespace ui {

namespace {

// The question's words go through tr(), as the windows' captions do.
struct Question {
    Q_DECLARE_TR_FUNCTIONS(AppendQuestion)
};

} // namespace

AppendQuestion appendQuestion(const core::ProcessList& processes, const AppendDetails& details)
{
    QStringList paragraphs{Question::tr("Are you want to continue?")};
    for (const QString& part : {details.line, details.files, details.keyNow})
        if (!part.isEmpty())
            paragraphs << part;
    paragraphs << details.warnings;
    // Asked once, so the notice and the warns flag agree.
    const bool running = core::gameIsRunning(processes);
    if (running)
        paragraphs << Question::tr(
            "SOF2 is running, and it rewrites sof2mp.cfg when a setting changes or when it quits. "
            "To keep this bind, type /exec sof2mp.cfg in the game's console after creating it.");
    // A key that does more than talk sets warns without adding a paragraph here.
    return {paragraphs.join(QLatin1String("\n\n")),
            running || !details.warnings.isEmpty() || details.keyDoesMoreThanTalk};
}

} // namespace ui
