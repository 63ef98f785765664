#include "window_test.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

using Answer = desktop::MessageBoxes::Answer;
using Buttons = desktop::MessageBoxes::Buttons;

namespace {

const QString kRestartText =
    QStringLiteral("You must Restart the program for settings take effect, For restart press ok");

} // namespace

class SetupWindowTest : public WindowTest {
    Q_OBJECT

public:
    SetupWindowTest() : WindowTest(MainWindow::leftToTheCase) {}

private slots:
    void continueRefusesAnEmptyFirstBox();
    void continueStoresTheBoxesAndRestarts_data();
    void continueStoresTheBoxesAndRestarts();
    void unsavedSettingsBringTheWindowBackAndNameTheFile();
    void failedRestartAsksThePlayerToStartAgain();
    void browseFillsItsOwnBoxAndCancelLeavesIt();
    void enterAndEscapePressNothing();
    void cancelKeepsEditsWhileCloseReadsTheFileAgain();
    void announcedAsADialogWithItsTitle();
    void continueAsksBeforeStoringNamesThatCannotBeFiles();

private:
    Newusr& setup() { return program->setupWindow(); }
    QLineEdit* box(int number)
    {
        return ProgramFixture::control<QLineEdit>(setup(), qPrintable(QStringLiteral("Text%1").arg(number)));
    }
    void click(const char* name)
    {
        QTest::mouseClick(ProgramFixture::control(setup(), name), Qt::LeftButton);
    }
    void showSetup()
    {
        setup().showWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&setup()));
    }
};

void SetupWindowTest::continueRefusesAnEmptyFirstBox()
{
    showSetup();
    for (int number = 2; number <= 7; ++number)
        QTest::keyClicks(box(number), QStringLiteral("/games/%1/sof2mp.cfg").arg(number));
    click("Command8");

    QCOMPARE(fakes->messages.shown.size(), 1);
    QCOMPARE(fakes->messages.shown[0].title, QStringLiteral("Project1"));
    QCOMPARE(fakes->messages.shown[0].text, QStringLiteral("You must spesific at least 1 sof2mp.cfg file!"));
    QCOMPARE(fakes->messages.shown[0].buttons, Buttons::Ok);
    QVERIFY(setup().isVisible());
    QCOMPARE(box(7)->text(), QStringLiteral("/games/7/sof2mp.cfg"));
    QCOMPARE(ProgramFixture::contentOf(program->settingsFile()), QByteArray());
    QVERIFY(fakes->launcher.started.isEmpty());
    QCOMPARE(fakes->exit.calls, 0);
}

void SetupWindowTest::continueStoresTheBoxesAndRestarts_data()
{
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QByteArray>("stored");
    QTest::newRow("first only") << QStringList{"C:\\SOF2\\base\\sof2mp.cfg", "", "", "", "", "", ""}
                                << QByteArray("C:\\SOF2\\base\\sof2mp.cfg\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
    QTest::newRow("gaps stay") << QStringList{"/a/sof2mp.cfg", "/b/sof2mp.cfg", "", "/d x/sof2mp.cfg", "", "", "/g"}
                               << QByteArray("/a/sof2mp.cfg\r\n/b/sof2mp.cfg\r\n\r\n/d x/sof2mp.cfg\r\n\r\n\r\n/g\r\n");
    QTest::newRow("a blank counts as named") << QStringList{" ", "", "", "", "", "", ""}
                                             << QByteArray(" \r\n\r\n\r\n\r\n\r\n\r\n\r\n");
    // "@HOME@": the player's home.
    QTest::newRow("a leading ~ is the home")
        << QStringList{"~/games/base/mp/sof2mp.cfg", "~", "/a/~/b", "~other/c", "", "", ""}
        << QByteArray("@HOME@/games/base/mp/sof2mp.cfg\r\n@HOME@\r\n/a/~/b\r\n~other/c\r\n\r\n\r\n\r\n");
}

void SetupWindowTest::continueStoresTheBoxesAndRestarts()
{
    QFETCH(QStringList, boxes);
    QFETCH(QByteArray, stored);
    // A path under the home is stored as the system spells paths, separators included.
    QList<QByteArray> lines = stored.split('\n');
    for (QByteArray& line : lines) {
        if (line.startsWith("@HOME@")) {
            const QString rest = QString::fromUtf8(line.mid(6).chopped(1));
            line = QFile::encodeName(QDir::toNativeSeparators(QDir::homePath() + rest)) + '\r';
        }
    }
    stored = lines.join('\n');
    showSetup();
    for (int number = 1; number <= 7; ++number)
        QTest::keyClicks(box(number), boxes.at(number - 1));
    // Made-up folders are asked about first (see below): stored anyway.
    fakes->messages.answer(Answer::Yes);
    click("Command8");

    QCOMPARE(ProgramFixture::contentOf(program->settingsFile()), stored);
    QVERIFY(setup().isHidden());
    QVERIFY(fakes->messages.shown.size() <= 2);
    QCOMPARE(fakes->messages.shown.last().text, kRestartText);
    QCOMPARE(fakes->messages.shown.last().buttons, Buttons::Ok);
    QCOMPARE(fakes->launcher.started.size(), 1);
#ifdef Q_OS_WIN
    const QString ownCopy = QStringLiteral("/quillet.exe");
#else
    const QString ownCopy = QStringLiteral("/quillet");
#endif
    QCOMPARE(fakes->launcher.started[0].program, QCoreApplication::applicationDirPath() + ownCopy);
    QCOMPARE(fakes->launcher.started[0].state, desktop::ProgramLauncher::WindowState::Minimised);
    QCOMPARE(fakes->exit.calls, 1);
}

void SetupWindowTest::unsavedSettingsBringTheWindowBackAndNameTheFile()
{
    // A folder where the file should be: it can be neither read nor replaced.
    QVERIFY(QDir().mkpath(program->settingsFile()));
    showSetup();
    QTest::keyClicks(box(1), QStringLiteral("/a/sof2mp.cfg"));
    QTest::keyClicks(box(2), QStringLiteral("/b/sof2mp.cfg"));
    fakes->messages.answer(Answer::Yes); // store the made-up folders anyway
    click("Command8");

    QVERIFY(setup().isVisible());
    QCOMPARE(box(1)->text(), QStringLiteral("/a/sof2mp.cfg"));
    QCOMPARE(box(2)->text(), QStringLiteral("/b/sof2mp.cfg"));
    QCOMPARE(fakes->messages.shown.size(), 2);
    QVERIFY2(fakes->messages.shown[1].text.contains(QDir::toNativeSeparators(program->settingsFile())), qPrintable(fakes->messages.shown[1].text));
    QVERIFY(!fakes->messages.shown[1].text.contains(kRestartText));
    QVERIFY(fakes->launcher.started.isEmpty());
    QCOMPARE(fakes->exit.calls, 0);
}

void SetupWindowTest::failedRestartAsksThePlayerToStartAgain()
{
    fakes->launcher.succeeds = false;
    showSetup();
    QTest::keyClicks(box(1), QStringLiteral("/a/sof2mp.cfg"));
    fakes->messages.answer(Answer::Yes); // store the made-up folder anyway
    click("Command8");

    QCOMPARE(ProgramFixture::contentOf(program->settingsFile()), QByteArray("/a/sof2mp.cfg\r\n\r\n\r\n\r\n\r\n\r\n\r\n"));
    QCOMPARE(fakes->messages.shown.size(), 3);
    QCOMPARE(fakes->messages.shown[1].text, kRestartText);
    QVERIFY2(fakes->messages.shown[2].text.contains(QStringLiteral("start it again yourself")),
             qPrintable(fakes->messages.shown[2].text));
    QCOMPARE(fakes->exit.calls, 0);
}

void SetupWindowTest::browseFillsItsOwnBoxAndCancelLeavesIt()
{
    showSetup();
    fakes->files.answer(QStringLiteral("/games/one/sof2mp.cfg"));
    click("Command3");
    QCOMPARE(box(3)->text(), QStringLiteral("/games/one/sof2mp.cfg"));

    QTest::keyClicks(box(5), QStringLiteral("typed"));
    click("Command5"); // cancelled: no answer
    click("Command1");
    QCOMPARE(fakes->files.opened, 3);
    QCOMPARE(box(5)->text(), QStringLiteral("typed"));
    QCOMPARE(box(1)->text(), QString());
    for (int number : {2, 4, 6, 7})
        QCOMPARE(box(number)->text(), QString());
}

void SetupWindowTest::enterAndEscapePressNothing()
{
    showSetup();
    QTest::keyClicks(box(1), QStringLiteral("/a/sof2mp.cfg"));
    for (QWidget* focus : {static_cast<QWidget*>(box(1)), static_cast<QWidget*>(box(7))}) {
        focus->setFocus();
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
            QTest::keyClick(focus, key);
    }
    QVERIFY(setup().isVisible());
    QVERIFY(fakes->messages.shown.isEmpty());
    QCOMPARE(fakes->files.opened, 0);
    QVERIFY(fakes->launcher.started.isEmpty());
    QCOMPARE(ProgramFixture::contentOf(program->settingsFile()), QByteArray());
}

void SetupWindowTest::cancelKeepsEditsWhileCloseReadsTheFileAgain()
{
    program->writeFile(program->settingsFile(), "/stored/sof2mp.cfg\r\n\r\n/third\r\n\r\n\r\n\r\n\r\n");
    showSetup();
    QCOMPARE(box(1)->text(), QStringLiteral("/stored/sof2mp.cfg"));
    QCOMPARE(box(3)->text(), QStringLiteral("/third"));

    box(1)->setText(QStringLiteral("/edited"));
    click("Command9");
    QVERIFY(setup().isHidden());
    showSetup();
    QCOMPARE(box(1)->text(), QStringLiteral("/edited"));

    setup().close();
    showSetup();
    QCOMPARE(box(1)->text(), QStringLiteral("/stored/sof2mp.cfg"));
    QCOMPARE(ProgramFixture::contentOf(program->settingsFile()),
             QByteArray("/stored/sof2mp.cfg\r\n\r\n/third\r\n\r\n\r\n\r\n\r\n"));
}

void SetupWindowTest::continueAsksBeforeStoringNamesThatCannotBeFiles()
{
    const QString game = program->path(QStringLiteral("game"));
    QVERIFY(QDir().mkpath(game));
    const QString gone = QDir::toNativeSeparators(program->path(QStringLiteral("gone/sof2mp.cfg")));
    showSetup();
    QTest::keyClicks(box(1), QDir::toNativeSeparators(game + QStringLiteral("/sof2mp.cfg")));
    QTest::keyClicks(box(2), gone);
    QTest::keyClicks(box(3), QDir::toNativeSeparators(game));

    // No, the default, goes back to mend the names: nothing stored.
    click("Command8");
    QCOMPARE(fakes->messages.shown.size(), 1);
    QCOMPARE(fakes->messages.shown[0].text,
             QStringLiteral("These files' folders do not exist:\n%1\n\nThese are folders, not files:\n%2\n\n"
                            "Store the list anyway?")
                 .arg(gone, QDir::toNativeSeparators(game)));
    QCOMPARE(fakes->messages.shown[0].buttons, Buttons::YesNoDefaultNo);
    QVERIFY(setup().isVisible());
    QCOMPARE(ProgramFixture::contentOf(program->settingsFile()), QByteArray());
    QVERIFY(fakes->launcher.started.isEmpty());

    // Yes stores them as they are.
    fakes->messages.answer(Answer::Yes);
    click("Command8");
    QCOMPARE(fakes->messages.shown.last().text, kRestartText);
    QVERIFY(ProgramFixture::contentOf(program->settingsFile()).contains(QFile::encodeName(gone)));
}

void SetupWindowTest::announcedAsADialogWithItsTitle()
{
    showSetup();
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&setup());
    QCOMPARE(window->role(), QAccessible::Dialog);
    QCOMPARE(window->text(QAccessible::Name), setup().windowTitle());
    QVERIFY(!setup().windowTitle().isEmpty());
}

QTEST_MAIN(SetupWindowTest)
#include "tst_setup_window.moc"
