#include "window_test.h"

#include <QtTest>

void WindowTest::init()
{
    program = std::make_unique<ProgramFixture>();
    fakes = std::make_unique<FakeServices>();
    if (mainWindow_ == MainWindow::shown) {
        main().show();
        QVERIFY(QTest::qWaitForWindowExposed(&main()));
    }
}

void WindowTest::cleanup()
{
    program.reset();
    fakes.reset();
}
