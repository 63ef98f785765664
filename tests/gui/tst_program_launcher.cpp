#include "platform/ui/program_launcher.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// The launcher as the setup window uses it to start the program's own copy:
// a real program, started detached, in the window state asked for (Windows
// starts it minimised; X11 and Wayland leave the state to the window).
class TestProgramLauncher : public QObject {
    Q_OBJECT

private slots:
    void startsTheProgramDetached_data();
    void startsTheProgramDetached();
    void reportsAProgramThatIsNotThere();
};

void TestProgramLauncher::startsTheProgramDetached_data()
{
    QTest::addColumn<platform::WindowState>("state");
    QTest::addColumn<QByteArray>("shown");

#ifdef Q_OS_WIN
    QTest::newRow("minimised") << platform::WindowState::Minimised << QByteArray("minimised\n");
    QTest::newRow("normal") << platform::WindowState::Normal << QByteArray("normal\n");
#else
    QTest::newRow("minimised") << platform::WindowState::Minimised << QByteArray("any\n");
#endif
}

void TestProgramLauncher::startsTheProgramDetached()
{
    QFETCH(platform::WindowState, state);
    QFETCH(QByteArray, shown);

    // A copy under the program's own name, in a folder of its own, as the
    // setup window finds quillet beside itself.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
#ifdef Q_OS_WIN
    const QString program = folder.filePath(QStringLiteral("quillet.exe"));
#else
    const QString program = folder.filePath(QStringLiteral("quillet"));
#endif
    QVERIFY(QFile::copy(QStringLiteral(QUILLET_LAUNCHED_PROGRAM), program));

    QVERIFY(platform::startDetached(program, state));

    QFile report(folder.filePath(QStringLiteral("launched.txt")));
    QTRY_VERIFY_WITH_TIMEOUT(report.exists(), 30000);
    QVERIFY(report.open(QIODevice::ReadOnly));
    QCOMPARE(report.readAll(), shown);
}

void TestProgramLauncher::reportsAProgramThatIsNotThere()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(!platform::startDetached(folder.filePath(QStringLiteral("missing")), platform::WindowState::Minimised));
}

QTEST_GUILESS_MAIN(TestProgramLauncher)
#include "tst_program_launcher.moc"
