/*
 * Checks how the program starts and how it ends: the target list is loaded from the settings file,
 * and on leaving, the first target is copied over the others. Leaving happens through the Exit
 * item, the window's close, a termination signal or the end of the session. A case prepares files
 * through program, fills program->targets directly or by loadTargets(), shows the main window and
 * then leaves. The outcome is read from the files' contents, from the boxes recorded in
 * dialogs->shown and from the program->exits count. Where a question will be asked, its answer is
 * set before the action that asks it.
 */
#include "app/shutdown.h"
#include "app/termination_watcher.h"
#include "core/settings/user_folders.h"
#include "platform/ui/text_encoding.h"
#include "window_test.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSessionManager>

#include <csignal>
#include <memory>

using Buttons = ShownMessage::Buttons;

class StartupAndLeavingTest : public WindowTest {
    Q_OBJECT

public:
    // With leftToTheCase the cases show the main window themselves, after they have prepared the
    // files and targets they need.
    StartupAndLeavingTest() : WindowTest(MainWindow::leftToTheCase) {}

private slots:
    void firstRunLeadsIntoTheSetupWindowAfterAboutASecond();
    void startupLoadFillsTheTargetList_data();
    void startupLoadFillsTheTargetList();
    void unreadableSettingsOpenTheSetupWindowAndSayWhy();
    void exitAnsweredNoChangesNothing();
    void exitAnsweredYesCopiesOnceAndEnds();
    void closingTheWindowCopiesWithoutAskingOnce();
    void copyFailureIsToldAndTheProgramStillEnds();
    void terminationSignalMakesTheCopiesAndEnds_data();
    void terminationSignalMakesTheCopiesAndEnds();
    void sessionEndMakesTheCopies();
    void hiddenSetupWindowDoesNotKeepTheProgramAlive();
    void firstLineThatIsNotAFullPathIsLeftOutAndNothingIsSpread();
    void firstFileMadeThisRunIsNotSpread();
    void exitQuestionNamesNoFileAlreadyTheSame();

private:
    // addrs holds "master", fileb names an old copy; filea is empty.
    core::TargetList masterAndOneCopy();
    // Looks the action up by object name, not by its caption. findChild() gives null when nothing
    // has that name, and callers use the result unchecked, so renaming the action breaks the Exit
    // cases.
    QAction* exitItem() { return program->mainWindow().findChild<QAction*>(QStringLiteral("Exit")); }
};

// Writes both files and describes them, but does not install the result: a case still has to
// assign it to program->targets. The two contents differ on purpose, since "old" turning into
// "bind x say master" is how a case sees that a copy was made.
core::TargetList StartupAndLeavingTest::masterAndOneCopy()
{
    core::TargetList targets;
    // Targets hold paths as the file system's bytes, so the QString goes through
    // QFile::encodeName() first.
    targets.addrs = QFile::encodeName(program->path(QStringLiteral("master.cfg"))).toStdString();
    targets.fileb = QFile::encodeName(program->path(QStringLiteral("copy.cfg"))).toStdString();
    program->writeFile(program->path(QStringLiteral("master.cfg")), "bind x say master\r\n");
    program->writeFile(program->path(QStringLiteral("copy.cfg")), "old\r\n");
    // Set by hand because these cases skip loadTargets(). When it is false, the first file counts
    // as made during this run and leaving does not spread it, as firstFileMadeThisRunIsNotSpread()
    // shows.
    program->firstTargetHeldContentAtStart = true;
    return targets;
}

void StartupAndLeavingTest::firstRunLeadsIntoTheSetupWindowAfterAboutASecond()
{
    // The old fixture is destroyed before the new one is built. Assignment alone would construct
    // the second while the first still existed.
    program.reset();
    program = std::make_unique<ProgramFixture>(app::Program::StartupLoad::afterASecond);
    QElapsedTimer clock;
    clock.start();
    ui::quillet& main = program->mainWindow();
    main.show();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    // Before the delay has passed, the main window stands alone and no targets are loaded.
    QVERIFY(!program->setupWindow().isVisible());
    QCOMPARE(program->targets, core::TargetList());

    // Waits up to 5 s for a load due after about one, so a slow machine does not fail the case.
    // The lower bound of 900 ms below catches a load that comes at once.
    QTRY_VERIFY_WITH_TIMEOUT(program->setupWindow().isVisible(), 5000);
    QVERIFY(clock.elapsed() >= 900);
    QTRY_COMPARE(QApplication::activeWindow(), &program->setupWindow());
    QVERIFY(main.isVisible());
    // The setup window must not block the main window, which stays visible behind it.
    QVERIFY(!program->setupWindow().isModal());
    QCOMPARE(QFileInfo(program->settingsFile()).size(), 0);
    // QFileInfo::size() is 0 for a missing file too, so only this check proves that the first run
    // left an empty settings file behind.
    QVERIFY(QFileInfo::exists(program->settingsFile()));
    QVERIFY(ProgramFixture::control<QLineEdit>(program->setupWindow(), "Text1")->text().isEmpty());
    QVERIFY(dialogs->shown.isEmpty());
}

void StartupAndLeavingTest::startupLoadFillsTheTargetList_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("setupOpens");
    // Full paths on this system: "/a" on Linux, "C:\\a" on Windows.
#ifdef Q_OS_WIN
    const QString root = QStringLiteral("C:\\");
#else
    const QString root = QStringLiteral("/");
#endif
    // Builds a settings file with one line per slot. An empty entry still gives a bare line end,
    // so later entries keep their position: on Linux the first row becomes "/a", "/b", four empty
    // lines and "/g".
    const auto settingsOf = [](const QStringList& lines) {
        QByteArray bytes;
        for (const QString& line : lines)
            bytes += line.toLatin1() + "\r\n";
        return bytes;
    };
    const QStringList firstNamed{root + "a", root + "b", "", "", "", "", root + "g"};
    QTest::newRow("first named") << settingsOf(firstNamed) << firstNamed << false;
    // Six named files do not make up for an empty first slot: the setup window opens all the same.
    const QStringList firstEmpty{"", root + "b", root + "c", root + "d", root + "e", root + "f", root + "g"};
    QTest::newRow("first empty") << settingsOf(firstEmpty) << firstEmpty << true;
    QTest::newRow("a blank is not a full path")
        << QByteArray(" \r\n\r\n\r\n\r\n\r\n\r\n\r\n") << QStringList{"", "", "", "", "", "", ""} << true;
}

// Loads one prepared settings file and compares the whole list, whether the setup window opened,
// and the file itself, which loading must leave byte for byte as it was.
void StartupAndLeavingTest::startupLoadFillsTheTargetList()
{
    QFETCH(QByteArray, settings);
    QFETCH(QStringList, lines);
    QFETCH(bool, setupOpens);
    program->writeFile(program->settingsFile(), settings);
    core::TargetList::Texts expected;
    // The loop runs over the slots of the target list, so a data row needs an entry for each of
    // them; QStringList::at() must not be asked for an index past the end.
    for (std::size_t slot = 0; slot < expected.size(); ++slot)
        expected[slot] = lines.at(int(slot)).toStdString();

    program->mainWindow().show();
    program->loadTargets();
    QCOMPARE(program->targets, core::TargetList::fromTexts(expected));
    QCOMPARE(program->setupWindow().isVisible(), setupOpens);
    // In the blank row the loaded slot is empty while the file keeps its blank, so loading does
    // not write the tidied list back.
    QCOMPARE(ProgramFixture::contentOf(program->settingsFile()), settings);
}

void StartupAndLeavingTest::unreadableSettingsOpenTheSetupWindowAndSayWhy()
{
    // A folder in the place of the settings file makes reading fail without depending on file
    // permissions, which an administrator account would bypass.
    QVERIFY(QDir().mkpath(program->settingsFile()));
    program->mainWindow().show();
    program->loadTargets();
    QVERIFY(program->setupWindow().isVisible());
    QCOMPARE(dialogs->shown.size(), 1);
    QCOMPARE(dialogs->shown[0].buttons, Buttons::Ok);
    QVERIFY2(dialogs->shown[0].text.contains(QDir::toNativeSeparators(program->settingsFile())),
             qPrintable(dialogs->shown[0].text));
}

void StartupAndLeavingTest::exitAnsweredNoChangesNothing()
{
    ui::quillet& main = program->mainWindow();
    program->targets = masterAndOneCopy();
    main.show();
    dialogs->answer(QMessageBox::No);
    // The question is asked and answered inside trigger(), so the results can be checked right
    // after it.
    exitItem()->trigger();

    QCOMPARE(dialogs->shown.size(), 1);
    // The question names the file leaving would replace, and where its copy goes.
    QCOMPARE(dialogs->shown[0].text,
             QStringLiteral("Are you sure you want to exit?\n\nLeaving copies your first file, %1, over these files, "
                            "which differ from it:\n%2\n\nQuillet keeps a copy of each first: File > Backups\u2026 "
                            "puts one back.")
                 .arg(program->path(QStringLiteral("master.cfg")), program->path(QStringLiteral("copy.cfg"))));
    QCOMPARE(dialogs->shown[0].title, QStringLiteral("Project1"));
    QCOMPARE(dialogs->shown[0].buttons, Buttons::YesNo);
    QCOMPARE(ProgramFixture::contentOf(program->path(QStringLiteral("copy.cfg"))), QByteArray("old\r\n"));
    // No means no exit is requested, nothing is copied and the window stays open.
    QCOMPARE(program->exits, 0);
    QVERIFY(main.isVisible());
}

void StartupAndLeavingTest::exitAnsweredYesCopiesOnceAndEnds()
{
    ui::quillet& main = program->mainWindow();
    program->targets = masterAndOneCopy();
    main.show();
    dialogs->answer(QMessageBox::Yes);
    exitItem()->trigger();

    QCOMPARE(ProgramFixture::contentOf(program->path(QStringLiteral("copy.cfg"))), QByteArray("bind x say master\r\n"));
    QCOMPARE(program->exits, 1);
    // The two files from masterAndOneCopy() are the whole count; another .cfg file left in this
    // folder would make it 3.
    QCOMPARE(QDir(program->home.path()).entryList({QStringLiteral("*.cfg")}).size(), 2);

    // Were the close to copy again, this later master would reach the copy.
    program->writeFile(program->path(QStringLiteral("master.cfg")), "changed\r\n");
    // Exit has already made the copies. This close must neither copy again nor ask, so the box
    // count stays at 1.
    main.close();
    QCOMPARE(ProgramFixture::contentOf(program->path(QStringLiteral("copy.cfg"))), QByteArray("bind x say master\r\n"));
    QCOMPARE(dialogs->shown.size(), 1);
}

void StartupAndLeavingTest::closingTheWindowCopiesWithoutAskingOnce()
{
    ui::quillet& main = program->mainWindow();
    program->targets = masterAndOneCopy();
    main.show();
    // close() returns true only when the window accepted being closed.
    QVERIFY(main.close());

    QVERIFY(main.isHidden());
    QVERIFY(dialogs->shown.isEmpty());
    QCOMPARE(ProgramFixture::contentOf(program->path(QStringLiteral("copy.cfg"))), QByteArray("bind x say master\r\n"));

    program->writeFile(program->path(QStringLiteral("master.cfg")), "changed\r\n");
    // Shown again so that the second close acts on a visible window. The master now says
    // "changed", and the copy must still hold what the first close put there.
    main.show();
    main.close();
    QCOMPARE(ProgramFixture::contentOf(program->path(QStringLiteral("copy.cfg"))), QByteArray("bind x say master\r\n"));
}

void StartupAndLeavingTest::copyFailureIsToldAndTheProgramStillEnds()
{
    ui::quillet& main = program->mainWindow();
    core::TargetList targets = masterAndOneCopy();
    // This path is never created, so the copy fails at its source. The start flag stays true from
    // masterAndOneCopy(), which keeps this apart from the case of a first file that was missing
    // when the program started.
    const QString missing = program->path(QStringLiteral("never written.cfg"));
    targets.addrs = QFile::encodeName(missing).toStdString();
    program->targets = targets;
    main.show();
    dialogs->answer(QMessageBox::Yes);
    exitItem()->trigger();

    // The first box is the exit question, the second tells of the failure.
    QCOMPARE(dialogs->shown.size(), 2);
    QCOMPARE(dialogs->shown[1].buttons, Buttons::Ok);
    QCOMPARE(dialogs->shown[1].text,
             QStringLiteral("Quillet could not copy %1 over your other configuration files: the file does not exist. "
                            "They were left as they were.\n\nQuillet keeps a copy of each file before it replaces "
                            "it, in %2. File > Backups\u2026 puts one back.")
                 .arg(missing, platform::fromNativePath(core::backupFolder().value())));
    QCOMPARE(ProgramFixture::contentOf(program->path(QStringLiteral("copy.cfg"))), QByteArray("old\r\n"));
    // A failed copy does not hold up leaving: one exit is still requested.
    QCOMPARE(program->exits, 1);
}

void StartupAndLeavingTest::terminationSignalMakesTheCopiesAndEnds_data()
{
    QTest::addColumn<int>("signalNumber");
#ifdef Q_OS_UNIX
    QTest::newRow("system shutting down (SIGTERM)") << SIGTERM;
    QTest::newRow("terminal gone (SIGHUP)") << SIGHUP;
#else
    // Windows ends a program through its windows and the session instead.
    QSKIP("no termination signals on this system");
#endif
}

// Sends the process a real signal and expects what closing the window gives, with no question
// asked, plus one exit.
void StartupAndLeavingTest::terminationSignalMakesTheCopiesAndEnds()
{
    QFETCH(int, signalNumber);
    ui::quillet& main = program->mainWindow();
    program->targets = masterAndOneCopy();
    main.show();
    // The watcher has to exist before the signal is raised. By default SIGTERM and SIGHUP end the
    // process, which would take the test run with it.
    app::TerminationWatcher watcher;
    app::closeMainWindowOnShutdown(watcher, *program);

    std::raise(signalNumber);
    // The copies are made from the event loop and not within raise(), so this waits while events
    // are processed. Once they are there, the rest is checked directly.
    QTRY_COMPARE(ProgramFixture::contentOf(program->path(QStringLiteral("copy.cfg"))),
                 QByteArray("bind x say master\r\n"));
    QVERIFY(main.isHidden());
    QCOMPARE(program->exits, 1);
    QVERIFY(dialogs->shown.isEmpty());
}

void StartupAndLeavingTest::sessionEndMakesTheCopies()
{
    ui::quillet& main = program->mainWindow();
    program->targets = masterAndOneCopy();
    main.show();
    app::TerminationWatcher watcher;
    app::closeMainWindowOnShutdown(watcher, *program);

    // The desktop asks through the application's own session manager.
    auto* session = qApp->findChild<QSessionManager*>();
    // The session manager is found as a child of the application object; without it there would be
    // nothing to pass to the signal.
    QVERIFY(session);
    emit qApp->commitDataRequest(*session);

    // Checked without waiting, because the copies must be finished before the signal returns: the
    // session may end right after it.
    QCOMPARE(ProgramFixture::contentOf(program->path(QStringLiteral("copy.cfg"))), QByteArray("bind x say master\r\n"));
    QVERIFY(main.isHidden());
    QVERIFY(dialogs->shown.isEmpty());
    // Like the close button: other windows may still be shown, so the program ends with the last of them.
    QCOMPARE(program->exits, 0);
}

void StartupAndLeavingTest::hiddenSetupWindowDoesNotKeepTheProgramAlive()
{
    // Qt ends the program on the last window's close only inside its event loop, so run one.
    ui::quillet& main = program->mainWindow();
    main.show();
    // Opens the setup window and cancels it, so that a hidden window exists when the main one
    // closes.
    main.findChild<QAction*>(QStringLiteral("options"))->trigger();
    QTest::mouseClick(ProgramFixture::control(program->setupWindow(), "Command9"), Qt::LeftButton);
    QVERIFY(program->setupWindow().isHidden());

    // The timer fires only once exec() below is running, so the close happens inside the event
    // loop.
    QTimer::singleShot(0, &main, [&main] { main.close(); });
    QTimer stuck; // fails the test instead of hanging it when the program would not end
    stuck.setSingleShot(true);
    connect(&stuck, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    stuck.start(10000);
    // Ending with the last window gives 0; the 10 s timer gives 1.
    QCOMPARE(QApplication::exec(), 0);
}

// A hand-edited list whose first line is a comment, then the real config:
// the comment names no file, the player is told once, binds still reach the
// real config, and leaving spreads nothing over it.
void StartupAndLeavingTest::firstLineThatIsNotAFullPathIsLeftOutAndNothingIsSpread()
{
    const QString real = program->path(QStringLiteral("game/base/mp/sof2mp.cfg"));
    const QByteArray config("seta name Ann\r\nbind F1 say hi\r\n");
    program->writeFile(real, config);
    program->writeFile(program->settingsFile(), "# my SOF2 configs\r\n" + QFile::encodeName(real) + "\r\n");
    ui::quillet& main = program->mainWindow();
    main.show();
    program->loadTargets();

    // The comment line leaves slot one empty instead of letting the next line move up: the real
    // config stays in the second slot, filea.
    QCOMPARE(program->targets.addrs, std::string());
    QCOMPARE(program->targets.filea, QFile::encodeName(real).toStdString());
    QCOMPARE(dialogs->shown.size(), 1);
    const QString told = dialogs->shown[0].text;
    QVERIFY2(told.contains(QStringLiteral("line 1: # my SOF2 configs"))
                 && told.contains(QStringLiteral("copies no file")),
             qPrintable(told));

    main.close();
    QCOMPARE(ProgramFixture::contentOf(real), config);
    // Taken as a relative path, the comment would have named a file in the current folder; none
    // may have been created there.
    QVERIFY(!QFileInfo::exists(QStringLiteral("# my SOF2 configs")));
}

// The first file did not exist as the run started; a bind then made it. It
// holds none of the player's settings and is never copied over the others.
void StartupAndLeavingTest::firstFileMadeThisRunIsNotSpread()
{
    const QString first = program->path(QStringLiteral("new/sof2mp.cfg"));
    const QString real = program->path(QStringLiteral("game/base/mp/sof2mp.cfg"));
    const QByteArray config("seta name Ann\r\n");
    program->writeFile(real, config);
    // Only the folder is made. The file itself must be absent when loadTargets() runs, since that
    // is when firstTargetHeldContentAtStart is decided.
    QDir().mkpath(QFileInfo(first).absolutePath());
    program->writeFile(program->settingsFile(), QFile::encodeName(first) + "\r\n" + QFile::encodeName(real) + "\r\n");
    ui::quillet& main = program->mainWindow();
    main.show();
    program->loadTargets();
    QVERIFY(!program->firstTargetHeldContentAtStart);

    program->writeFile(first, "bind F1 say hi\r\n"); // what this run's append leaves
    main.close();

    QCOMPARE(ProgramFixture::contentOf(real), config);
    // The player is told once, even though the close button asks no question.
    QCOMPARE(dialogs->shown.size(), 1);
    QVERIFY2(dialogs->shown[0].text.contains(QStringLiteral("missing or empty when Quillet started")),
             qPrintable(dialogs->shown[0].text));
}

void StartupAndLeavingTest::exitQuestionNamesNoFileAlreadyTheSame()
{
    ui::quillet& main = program->mainWindow();
    program->targets = masterAndOneCopy();
    // Replaces the "old" content with the master's own bytes, so no target differs and the
    // question drops its whole paragraph about copying.
    program->writeFile(program->path(QStringLiteral("copy.cfg")), "bind x say master\r\n");
    main.show();
    dialogs->answer(QMessageBox::No);
    exitItem()->trigger();

    QCOMPARE(dialogs->shown.size(), 1);
    QCOMPARE(dialogs->shown[0].text, QStringLiteral("Are you sure you want to exit?"));
}

QTEST_MAIN(StartupAndLeavingTest)
#include "tst_startup_and_leaving.moc"
