/*
 * Gives each case a fresh program and answered dialogs, then destroys the program before the
 * dialogs it used.
 */
#include "window_test.h"

#include <QtTest>

void WindowTest::init()
{
    program = std::make_unique<ProgramFixture>();
    dialogs = std::make_unique<AnsweredDialogs>();
    if (mainWindow_ == MainWindow::shown) {
        main().show();
        QVERIFY(QTest::qWaitForWindowExposed(&main()));
    }
}

void WindowTest::cleanup()
{
    program.reset();
    dialogs.reset();
}
