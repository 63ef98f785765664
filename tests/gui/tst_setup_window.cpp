/*
 * Takes the setup window through Continue, Browse, Cancel and closing, and checks what ends up in
 * the settings file, what the player is told and whether a restart follows. Text typed into the
 * seven boxes goes through Continue, which refuses it, asks about it or stores it as seven lines
 * and then restarts. Messages and file dialogs are recorded, and answers have to be lined up
 * before the click that needs them. Restarts are recorded too, so none really happens. A refusal
 * is checked from three sides: the window still shows, the file is still empty and nothing was
 * started.
 */
#include "recorded_starts.h"
#include "window_test.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

using Buttons = ShownMessage::Buttons;

namespace {

// Compared to the letter, so the wording stays exactly as it is here.
const QString kRestartText =
    QStringLiteral("You must Restart the program for settings take effect, For restart press ok");

// A full path on this system, written as on Linux: "/a/b" is "C:\\a\\b" on Windows.
QString full(const QString& path)
{
#ifdef Q_OS_WIN
    // On Windows a path without a drive is not a full one, and Continue would refuse it instead of
    // storing it.
    return QDir::toNativeSeparators(QStringLiteral("C:") + path);
#else
    return path;
#endif
}

} // namespace

class SetupWindowTest : public WindowTest {
    Q_OBJECT

public:
    SetupWindowTest() : WindowTest(MainWindow::leftToTheCase) {}

private slots:
    void init();
    void cleanup();

    void continueRefusesAnEmptyFirstBox();
    void continueStoresTheBoxesAndRestarts_data();
    void continueStoresTheBoxesAndRestarts();
    void unsavedSettingsBringTheWindowBackAndNameTheFile();
    void failedRestartAsksThePlayerToStartAgain();
    void browseFillsItsOwnBoxAndCancelLeavesIt();
    void enterPressesNothingAndEscapeIsCancel();
    void browseOpensInTheBoxsFolderElseTheHome_data();
    void browseOpensInTheBoxsFolderElseTheHome();
    void cancelKeepsEditsWhileCloseReadsTheFileAgain();
    void announcedAsADialogWithItsTitle();
    void continueAsksBeforeStoringNamesThatCannotBeFiles();
    void continueRefusesANameThatIsNotAFullPath_data();
    void continueRefusesANameThatIsNotAFullPath();
    void continueAsksAboutAnotherFileAndOneFileNamedTwice_data();
    void continueAsksAboutAnotherFileAndOneFileNamedTwice();

private:
    ui::Newusr& setup() { return program->setupWindow(); }
    // Box numbers run from 1 to 7, like the controls Text1 to Text7.
    QLineEdit* box(int number)
    {
        return ProgramFixture::control<QLineEdit>(setup(), qPrintable(QStringLiteral("Text%1").arg(number)));
    }
    // Finds the button by its object name. Command8 is Continue, Command9 is Cancel, and Command1,
    // Command3, Command4 and Command5 browse for the box of the same number.
    void click(const char* name) { QTest::mouseClick(ProgramFixture::control(setup(), name), Qt::LeftButton); }
    void showSetup()
    {
        // The first showing also creates the settings file, empty, which is why the cases compare
        // it with empty contents to prove that nothing was stored.
        setup().showWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&setup()));
    }

    // Continue's restart starts nothing.
    std::unique_ptr<RecordedStarts> starts;
};

void SetupWindowTest::init()
{
    // Has to come first: setup() reaches through the program, which the base prepares.
    WindowTest::init();
    starts = std::make_unique<RecordedStarts>();
    // Replaces the way the window starts programs. Without it, Continue would try to start a real
    // copy of Quillet.
    setup().startProgram = starts->starter();
}

void SetupWindowTest::cleanup()
{
    // The window was given a starter that belongs to starts, so starts is released only after the
    // base has cleaned up.
    WindowTest::cleanup();
    starts.reset();
}

void SetupWindowTest::continueRefusesAnEmptyFirstBox()
{
    showSetup();
    // Fills every box except the first, to show that the others cannot stand in for it: the first
    // file is the one copied over the rest.
    for (int number = 2; number <= 7; ++number)
        QTest::keyClicks(box(number), QStringLiteral("/games/%1/sof2mp.cfg").arg(number));
    click("Command8");

    QCOMPARE(dialogs->shown.size(), 1);
    QCOMPARE(dialogs->shown[0].title, QStringLiteral("Project1"));
    QCOMPARE(dialogs->shown[0].text, QStringLiteral("You must spesific at least 1 sof2mp.cfg file!"));
    QCOMPARE(dialogs->shown[0].buttons, Buttons::Ok);
    QVERIFY(setup().isVisible());
    // A refusal leaves the typed names in place, down to the last box.
    QCOMPARE(box(7)->text(), QStringLiteral("/games/7/sof2mp.cfg"));
    QCOMPARE(ProgramFixture::contentOf(program->settingsFile()), QByteArray());
    QVERIFY(starts->started.isEmpty());
    QCOMPARE(program->exits, 0);
}

void SetupWindowTest::continueStoresTheBoxesAndRestarts_data()
{
    // Both lists hold seven entries, one for each box. An empty entry is an empty box, and an
    // empty line in the file.
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("first only") << QStringList{full("/SOF2/base/sof2mp.cfg"), "", "", "", "", "", ""}
                                << QStringList{full("/SOF2/base/sof2mp.cfg"), "", "", "", "", "", ""};
    // Empty boxes between filled ones are not closed up: the fourth box is stored on the fourth
    // line, so each name comes back in its own box.
    const QStringList gaps{
        full("/a/sof2mp.cfg"), full("/b/sof2mp.cfg"), "", full("/d x/sof2mp.cfg"), "", "", full("/g")};
    QTest::newRow("gaps stay") << gaps << gaps;
    // "@HOME@": the player's home.
    QTest::newRow("a leading ~ is the home")
        << QStringList{"~/games/base/mp/sof2mp.cfg", "~", full("/a/~/b"), "", "", "", ""}
        << QStringList{"@HOME@/games/base/mp/sof2mp.cfg", "@HOME@", full("/a/~/b"), "", "", "", ""};
}

void SetupWindowTest::continueStoresTheBoxesAndRestarts()
{
    QFETCH(QStringList, boxes);
    QFETCH(QStringList, lines);
    // A path under the home is stored as the system spells paths, separators included.
    QByteArray stored;
    // Builds the expected bytes: seven lines, each ended by \r\n on every system, the last one
    // too.
    for (const QString& line : lines) {
        // The marker is six characters long, so mid(6) keeps what follows it. A line that is the
        // marker alone becomes the home itself, and a ~ further inside a path stays as it is.
        const QString spelled =
            line.startsWith(QLatin1String("@HOME@")) ? QDir::toNativeSeparators(QDir::homePath() + line.mid(6)) : line;
        stored += QFile::encodeName(spelled) + "\r\n";
    }
    showSetup();
    for (int number = 1; number <= 7; ++number)
        QTest::keyClicks(box(number), boxes.at(number - 1));
    // Made-up folders are asked about first (see below): stored anyway.
    dialogs->answer(QMessageBox::Yes);
    // The answer has to be waiting before this click, as the question comes up while the click is
    // being handled.
    click("Command8");

    QCOMPARE(ProgramFixture::contentOf(program->settingsFile()), stored);
    QVERIFY(setup().isHidden());
    // One message or two: the question about the folders comes only if something is wrong with
    // them, and the restart notice is the last in either case.
    QVERIFY(dialogs->shown.size() <= 2);
    QCOMPARE(dialogs->shown.last().text, kRestartText);
    QCOMPARE(dialogs->shown.last().buttons, Buttons::Ok);
    QCOMPARE(starts->started.size(), 1);
#ifdef Q_OS_WIN
    const QString ownCopy = QStringLiteral("/quillet.exe");
#else
    const QString ownCopy = QStringLiteral("/quillet");
#endif
    // The restart starts the program that lies beside the running one, by its full path, so the
    // current folder plays no part.
    QCOMPARE(starts->started[0].program, QCoreApplication::applicationDirPath() + ownCopy);
    QCOMPARE(starts->started[0].state, platform::WindowState::Minimised);
    // Quillet leaves only after the new copy has been started, and does so once.
    QCOMPARE(program->exits, 1);
}

void SetupWindowTest::unsavedSettingsBringTheWindowBackAndNameTheFile()
{
    // A folder where the file should be: it can be neither read nor replaced.
    QVERIFY(QDir().mkpath(program->settingsFile()));
    showSetup();
    // Two names, so that the check below sees more than the first box come through the failed
    // saving.
    QTest::keyClicks(box(1), full("/a/sof2mp.cfg"));
    QTest::keyClicks(box(2), full("/b/sof2mp.cfg"));
    dialogs->answer(QMessageBox::Yes); // store the made-up folders anyway
    click("Command8");

    // Nothing was stored, so the window has to come back with the names still in it, or the player
    // would have to type them again.
    QVERIFY(setup().isVisible());
    QCOMPARE(box(1)->text(), full("/a/sof2mp.cfg"));
    QCOMPARE(box(2)->text(), full("/b/sof2mp.cfg"));
    // The first message is the question about the folders and the second the failure, which names
    // the settings file.
    QCOMPARE(dialogs->shown.size(), 2);
    QVERIFY2(dialogs->shown[1].text.contains(QDir::toNativeSeparators(program->settingsFile())),
             qPrintable(dialogs->shown[1].text));
    // The restart notice would suggest that the settings had been kept.
    QVERIFY(!dialogs->shown[1].text.contains(kRestartText));
    QVERIFY(starts->started.isEmpty());
    QCOMPARE(program->exits, 0);
}

void SetupWindowTest::failedRestartAsksThePlayerToStartAgain()
{
    // The starter now reports failure, though the settings themselves can be saved.
    starts->succeeds = false;
    showSetup();
    QTest::keyClicks(box(1), full("/a/sof2mp.cfg"));
    dialogs->answer(QMessageBox::Yes); // store the made-up folder anyway
    click("Command8");

    // The list is stored before the restart is tried, so its failure loses nothing: one name and
    // six empty lines.
    QCOMPARE(ProgramFixture::contentOf(program->settingsFile()),
             QFile::encodeName(full("/a/sof2mp.cfg")) + "\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
    // In order: the question about the folder, the restart notice, and the request to start
    // Quillet by hand.
    QCOMPARE(dialogs->shown.size(), 3);
    QCOMPARE(dialogs->shown[1].text, kRestartText);
    QVERIFY2(dialogs->shown[2].text.contains(QStringLiteral("start it again yourself")),
             qPrintable(dialogs->shown[2].text));
    // With no new copy running, the old one must stay, or the player would be left with none.
    QCOMPARE(program->exits, 0);
}

void SetupWindowTest::browseFillsItsOwnBoxAndCancelLeavesIt()
{
    // Wine keeps its games in a hidden folder.
    const QString chosen = program->path(QStringLiteral(".wine/base/sof2mp.cfg"));
    program->writeFile(chosen, "bind x say hi\r\n");
    showSetup();
    // Answers one file dialog only. The two opened later find no answer waiting and count as
    // cancelled.
    dialogs->choose(chosen);
    click("Command3");
    // In the system's own separators, as Find writes paths.
    QCOMPARE(box(3)->text(), QDir::toNativeSeparators(chosen));
    QCOMPARE(dialogs->fileDialogs.size(), 1);
    // The dialog belongs to the setup window and not to the main one, so it stays with the window
    // the player is using.
    QCOMPARE(dialogs->fileDialogs[0].parent.data(), static_cast<QWidget*>(&setup()));
    QVERIFY(dialogs->fileDialogs[0].showsHidden);

    // Typed text has to survive a cancelled Browse just as an empty box does, so one of each is
    // tried.
    QTest::keyClicks(box(5), QStringLiteral("typed"));
    click("Command5"); // cancelled: no answer
    click("Command1");
    QCOMPARE(dialogs->fileDialogs.size(), 3);
    QCOMPARE(box(5)->text(), QStringLiteral("typed"));
    QCOMPARE(box(1)->text(), QString());
    // The choice for box 3 must not have reached its neighbours.
    for (int number : {2, 4, 6, 7})
        QCOMPARE(box(number)->text(), QString());
}

void SetupWindowTest::enterPressesNothingAndEscapeIsCancel()
{
    showSetup();
    QTest::keyClicks(box(1), QStringLiteral("/a/sof2mp.cfg"));
    // Both ends of the list are tried, with the Return key and the keypad's Enter, because a
    // dialog may pass either one on to a default button.
    for (QWidget* focus : {static_cast<QWidget*>(box(1)), static_cast<QWidget*>(box(7))}) {
        focus->setFocus();
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter})
            QTest::keyClick(focus, key);
    }
    QVERIFY(setup().isVisible());

    // Escape hides the window and asks nothing, although there is unsaved text.
    QTest::keyClick(box(7), Qt::Key_Escape);
    QVERIFY(setup().isHidden());
    QVERIFY(dialogs->shown.isEmpty());
    QVERIFY(dialogs->fileDialogs.isEmpty());
    QVERIFY(starts->started.isEmpty());
    QCOMPARE(ProgramFixture::contentOf(program->settingsFile()), QByteArray());
    // Cancel keeps the edits for the next showing.
    showSetup();
    QCOMPARE(box(1)->text(), QStringLiteral("/a/sof2mp.cfg"));
}

void SetupWindowTest::browseOpensInTheBoxsFolderElseTheHome_data()
{
    // The expected folder uses the same marks, with ~ for the player's home, which is the fallback
    // in three of the five rows.
    QTest::addColumn<QString>("boxText"); // "@" stands for the test's own folder
    QTest::addColumn<QString>("opensIn");
    QTest::newRow("empty box") << QString() << QStringLiteral("~");
    QTest::newRow("a file in a folder that exists") << QStringLiteral("@/game/sof2mp.cfg") << QStringLiteral("@/game");
    QTest::newRow("a folder that exists") << QStringLiteral("@/game") << QStringLiteral("@/game");
    QTest::newRow("a folder that does not") << QStringLiteral("@/gone/sof2mp.cfg") << QStringLiteral("~");
    // Even though a folder called game exists in the test's own folder, a name that is not a full
    // path says nothing certain about where to look, so the home is used.
    QTest::newRow("not a full path") << QStringLiteral("game/sof2mp.cfg") << QStringLiteral("~");
}

void SetupWindowTest::browseOpensInTheBoxsFolderElseTheHome()
{
    QFETCH(QString, boxText);
    QFETCH(QString, opensIn);
    // The test's own folder is worked out as the parent of a path inside it.
    const QString root = QFileInfo(program->path(QStringLiteral("game"))).absolutePath();
    QVERIFY(QDir().mkpath(root + QStringLiteral("/game")));
    // Turns a row's mark into a real path. The text is taken by value because replace() changes it
    // in place. An empty text stays empty.
    const auto spelled = [&root](QString text) {
        if (text == QLatin1String("~"))
            return QDir::toNativeSeparators(QDir::homePath());
        return QDir::toNativeSeparators(text.replace(QLatin1Char('@'), root));
    };
    showSetup();
    // Box 4 goes with Command4: the dialog starts from the box whose button was pressed.
    box(4)->setText(spelled(boxText));
    click("Command4");
    QCOMPARE(dialogs->fileDialogs.size(), 1);
    QCOMPARE(dialogs->fileDialogs[0].folder, spelled(opensIn));
}

void SetupWindowTest::cancelKeepsEditsWhileCloseReadsTheFileAgain()
{
    // Seven lines, of which the first and the third are filled, so the second box must come up
    // empty and "/third" must land in box 3.
    program->writeFile(program->settingsFile(), "/stored/sof2mp.cfg\r\n\r\n/third\r\n\r\n\r\n\r\n\r\n");
    showSetup();
    QCOMPARE(box(1)->text(), QStringLiteral("/stored/sof2mp.cfg"));
    QCOMPARE(box(3)->text(), QStringLiteral("/third"));

    // An edit that was never stored, so that the two ways of leaving can be told apart.
    box(1)->setText(QStringLiteral("/edited"));
    click("Command9");
    QVERIFY(setup().isHidden());
    showSetup();
    // After Cancel the edit is still there: the showing did not read the file over it.
    QCOMPARE(box(1)->text(), QStringLiteral("/edited"));

    // Closing drops the edit, and the next showing takes the boxes from the file again.
    setup().close();
    showSetup();
    QCOMPARE(box(1)->text(), QStringLiteral("/stored/sof2mp.cfg"));
    // Neither way of leaving writes: the file still holds the very bytes it began with.
    QCOMPARE(ProgramFixture::contentOf(program->settingsFile()),
             QByteArray("/stored/sof2mp.cfg\r\n\r\n/third\r\n\r\n\r\n\r\n\r\n"));
}

void SetupWindowTest::continueAsksBeforeStoringNamesThatCannotBeFiles()
{
    const QString game = program->path(QStringLiteral("game"));
    // The folder exists but the file in box 1 does not. That is no reason to ask, so box 1 must
    // not turn up in the question.
    QVERIFY(QDir().mkpath(game));
    const QString gone = QDir::toNativeSeparators(program->path(QStringLiteral("gone/sof2mp.cfg")));
    showSetup();
    QTest::keyClicks(box(1), QDir::toNativeSeparators(game + QStringLiteral("/sof2mp.cfg")));
    QTest::keyClicks(box(2), gone);
    QTest::keyClicks(box(3), QDir::toNativeSeparators(game));

    // No, the default, goes back to mend the names: nothing stored.
    click("Command8");
    // One question covers both faults, with the names grouped by what is wrong and not by box.
    QCOMPARE(dialogs->shown.size(), 1);
    QCOMPARE(dialogs->shown[0].text,
             QStringLiteral("These files' folders do not exist:\n%1\n\nThese are folders, not files:\n%2\n\n"
                            "Store the list anyway?")
                 .arg(gone, QDir::toNativeSeparators(game)));
    // No is the default, so a hasty Enter does not store names that cannot work.
    QCOMPARE(dialogs->shown[0].buttons, Buttons::YesNoDefaultNo);
    QVERIFY(setup().isVisible());
    QCOMPARE(ProgramFixture::contentOf(program->settingsFile()), QByteArray());
    QVERIFY(starts->started.isEmpty());

    // Yes stores them as they are.
    dialogs->answer(QMessageBox::Yes);
    click("Command8");
    QCOMPARE(dialogs->shown.last().text, kRestartText);
    // The doubtful name is stored just as it was typed.
    QVERIFY(ProgramFixture::contentOf(program->settingsFile()).contains(QFile::encodeName(gone)));
}

void SetupWindowTest::announcedAsADialogWithItsTitle()
{
    showSetup();
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&setup());
    // A screen reader announces a window by its role and name, so the setup window has to present
    // itself as a dialog under its title.
    QCOMPARE(window->role(), QAccessible::Dialog);
    QCOMPARE(window->text(QAccessible::Name), setup().windowTitle());
    // Without this, the comparison above would also pass with two empty texts.
    QVERIFY(!setup().windowTitle().isEmpty());
}

void SetupWindowTest::continueRefusesANameThatIsNotAFullPath_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("told");
    // The text names the box as well, since the player may have filled several.
    QTest::newRow("bare name") << QStringLiteral(
        "sof2mp.cfg") << QStringLiteral("sof2mp.cfg in box 1 is not a full path: name the folder too, or press Find");
    QTest::newRow("relative")
        << QStringLiteral("base/mp/sof2mp.cfg")
        << QStringLiteral("base/mp/sof2mp.cfg in box 1 is not a full path: name the folder too, or press Find");
    // The path behind the blank is a full one, so the usual advice to name the folder would not
    // help. This message points at the blank instead.
    QTest::newRow("leading blank")
        << QLatin1Char(' ') + full("/a/sof2mp.cfg")
        << QStringLiteral(" %1 in box 1 starts with a blank, so it is not a full path: take the blank out")
               .arg(full("/a/sof2mp.cfg"));
}

// Refused outright, not asked about: a bare name would be created wherever
// Quillet started and copied over the real configuration.
void SetupWindowTest::continueRefusesANameThatIsNotAFullPath()
{
    QFETCH(QString, name);
    QFETCH(QString, told);
    showSetup();
    QTest::keyClicks(box(1), name);
    // The second name is a full path, so the one message expected can only be about box 1.
    QTest::keyClicks(box(2), full("/games/sof2mp.cfg"));
    click("Command8");

    QCOMPARE(dialogs->shown.size(), 1);
    QCOMPARE(dialogs->shown[0].text, told);
    // Only Ok is offered, as there is no way to store such a name anyway.
    QCOMPARE(dialogs->shown[0].buttons, Buttons::Ok);
    QVERIFY(setup().isVisible());
    QCOMPARE(ProgramFixture::contentOf(program->settingsFile()), QByteArray());
    QVERIFY(starts->started.isEmpty());
}

void SetupWindowTest::continueAsksAboutAnotherFileAndOneFileNamedTwice_data()
{
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("question");
    // The folder exists and the path is full. Only the file's name is unusual, and the question
    // spells out what would happen to that file.
    QTest::newRow("not sof2mp.cfg")
        << QStringLiteral("game/base/mp/autoexec.cfg")
        << QStringLiteral("Quillet copies the first file over the others when you leave: autoexec.cfg would become a "
                          "copy of sof2mp.cfg. Store it anyway?");
    // The two spellings differ but lead to one file once the ".." is worked out, so comparing the
    // texts alone would miss it.
    QTest::newRow("the same file") << QStringLiteral("game/base/../base/mp/sof2mp.cfg")
                                   << QStringLiteral("box 2 names the same file as box 1. Store it anyway?");
    // A blank at the end leaves the path a full one, so this is asked about, while a blank in
    // front of a full path is refused.
    QTest::newRow("a blank at the end")
        << QStringLiteral("other/sof2mp.cfg ")
        << QStringLiteral("The name in box 2 starts or ends with a blank, which would be part of the file's name. "
                          "Store it anyway?");
}

// Asked with No as the default; No stays in the window and stores nothing.
void SetupWindowTest::continueAsksAboutAnotherFileAndOneFileNamedTwice()
{
    QFETCH(QString, second);
    QFETCH(QString, question);
    // Also creates the folder that the first two rows name, so the question can only be about the
    // names.
    program->writeFile(program->path(QStringLiteral("game/base/mp/sof2mp.cfg")), "seta name Ann\r\n");
    // The same for the third row: without this folder, a missing folder would be a further thing
    // to ask about.
    QVERIFY(QDir().mkpath(program->path(QStringLiteral("other"))));
    showSetup();
    QTest::keyClicks(box(1), QDir::toNativeSeparators(program->path(QStringLiteral("game/base/mp/sof2mp.cfg"))));
    QTest::keyClicks(box(2), QDir::toNativeSeparators(program->path(second)));
    click("Command8");

    // No answer was lined up, so the question counts as declined, and no restart notice may follow
    // it.
    QCOMPARE(dialogs->shown.size(), 1);
    QCOMPARE(dialogs->shown[0].text, question);
    QCOMPARE(dialogs->shown[0].buttons, Buttons::YesNoDefaultNo);
    QVERIFY(setup().isVisible());
    QCOMPARE(ProgramFixture::contentOf(program->settingsFile()), QByteArray());
}

QTEST_MAIN(SetupWindowTest)
#include "tst_setup_window.moc"
