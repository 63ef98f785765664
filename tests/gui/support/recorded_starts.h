#pragma once

#include "platform/ui/program_launcher.h"

#include <QList>
#include <QString>

// Stands in for starting a program: records each start and starts nothing.
struct RecordedStarts {
    struct Start {
        QString program;
        platform::WindowState state;
    };

    platform::ProgramStart starter()
    {
        return [this](const QString& program, platform::WindowState state) {
            started.append({program, state});
            return succeeds;
        };
    }

    bool succeeds = true; // what each start reports
    QList<Start> started;
};
