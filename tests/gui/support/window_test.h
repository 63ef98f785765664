#pragma once

#include "answered_dialogs.h"
#include "program_fixture.h"

#include <QObject>

#include <memory>

// What the window tests share around each case: a program of its own, its
// message boxes and file dialogs answered, and, when the cases work in it,
// the main window shown with its start-up load held back; all torn down
// after the case.
// A test with more to make declares its own init() and cleanup() and calls
// these first.
class WindowTest : public QObject {
    Q_OBJECT

public:
    enum class MainWindow { shown, leftToTheCase };
    explicit WindowTest(MainWindow mainWindow = MainWindow::shown) : mainWindow_(mainWindow) {}

protected slots:
    void init();
    void cleanup();

protected:
    ui::quillet& main() { return program->mainWindow(); }

    std::unique_ptr<ProgramFixture> program;
    std::unique_ptr<AnsweredDialogs> dialogs;

private:
    const MainWindow mainWindow_;
};
