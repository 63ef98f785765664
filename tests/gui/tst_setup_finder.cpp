/*
 * Checks the setup window's search for configuration files, from the folders on disk to the boxes,
 * the message and the line in the window. A case plants its installs in the made-up home, shows
 * the window, presses Find and waits until the button can be pressed again. The environment has to
 * point into that home, and the installs have to be in place, before the window is first shown,
 * because that showing already starts a search. Such a search only makes an offer; pressing Find
 * is what fills the boxes. The last case leaves while a search is still running.
 */
#include "made_up_home.h"
#include "ui/look/window_look.h"
#include "ui/setup/config_finder.h"
#include "window_test.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

namespace {

// Used twice: as the text the line must show, and as the text whose width must fit that line.
const QString kOffer = QStringLiteral("Press Find to fill in the sof2mp.cfg files Quillet found");

} // namespace

// "Find" in the setup window, on a made-up home: the search reads the
// environment as it does for the player, HOME here and on Windows the
// system's folders, which point into the home.
class SetupFinderTest : public WindowTest {
    Q_OBJECT

public:
    SetupFinderTest() : WindowTest(MainWindow::leftToTheCase) {}

private slots:
    // QtTest calls init before each case and cleanup after it. Both hide the base class's own
    // versions, so they have to call those themselves.
    void init();
    void cleanup();

    void findFillsTheBoxesInOrderWithoutStoring();
    void findLeavesNamedFilesAndFilledBoxesAlone();
    void findNamesTheFilesWithNoBoxLeft();
    void findPressedFromTheKeyboardKeepsTheFocus();
    void findingNothingTellsWhereItLooked();
    void aStoppedSearchSaysSo();
    void aFirstShowingOffersTheFindsInTheWindow();
    void nothingFoundOffersNothing();
    void findComesLastAndCoversNoControl();
    void quittingDuringASearchWaitsForIt();

private:
    ui::Newusr& setup() { return program->setupWindow(); }
    // Numbers run from 1 to 7 and match the controls Text1 to Text7, so a list index is always one
    // less than its box number.
    QLineEdit* box(int number)
    {
        return ProgramFixture::control<QLineEdit>(setup(), qPrintable(QStringLiteral("Text%1").arg(number)));
    }
    QPushButton* findButton() { return ProgramFixture::control<QPushButton>(setup(), "findButton"); }
    QLabel* foundLine() { return ProgramFixture::control<QLabel>(setup(), "foundNote"); }
    QString at(const std::string& relative) const { return QString::fromStdString(home->at(relative)); }
    // Answers the very text a box must show once this install is filled in, which lets the cases
    // compare boxes with it directly.
    QString install(const std::string& folder) const { return QString::fromStdString(home->install(folder)); }

    void showSetup()
    {
        setup().showWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&setup()));
    }
    // Four sof2mp.cfg files the search finds, one of which the game never
    // reads: the three Find fills in, in order, and the line that says why
    // the fourth is left out.
    struct Installs {
        // In the order the search must deliver them: entry 0 goes to the first empty box.
        QStringList filled;
        QString leftOutLine;
    };
    Installs installFour() const
    {
#ifdef Q_OS_WIN
        // Windows shows the game its VirtualStore copy in place of the original.
        const QString copy = install("C/Users/me/AppData/Local/VirtualStore/Program Files/SOF2");
        // Planted, but expected only in the left-out line: it has the same path as the copy above
        // once the VirtualStore part is taken away.
        const QString original = install("C/Program Files/SOF2");
        const QString x86 = install("C/Program Files (x86)/SOF2");
        const QString games = install("C/Games/SOF2");
        // Four installs are planted and three returned as filled. The copy comes first, in the
        // place its original would have had.
        return {{copy, x86, games},
                QStringLiteral("Left out, as the game never reads it: %1 (Windows shows the game its VirtualStore "
                               "copy %2 in its place)")
                    .arg(original, copy)};
#else
        // A Wine prefix (with a VirtualStore copy), a Lutris prefix and a Proton prefix.
        const QString wineCopy = install(".wine/drive_c/users/player/AppData/Local/VirtualStore/Program Files/SOF2");
        // The same install as the copy above, seen without the VirtualStore part. Here it is this
        // one that gets a box, the reverse of the Windows case.
        const QString wine = install(".wine/drive_c/Program Files/SOF2");
        const QString lutris = install("Games/soldier-of-fortune-2/drive_c/Program Files/Activision/SOF2");
        const QString proton =
            install(".local/share/Steam/steamapps/compatdata/2480/pfx/drive_c/Program Files (x86)/SOF2");
        // Wine never redirects to VirtualStore: the game reads the original, and the copy is left out.
        return {{wine, lutris, proton},
                QStringLiteral("Left out, as the game never reads it: %1 (Wine has no VirtualStore, so the game "
                               "reads %2)")
                    .arg(wineCopy, wine)};
#endif
    }
    // Presses Find and returns when the search has ended. The cases read the boxes and messages
    // straight afterwards without waiting, so the window has to have finished both by the time the
    // button comes back.
    void clickFindAndWait()
    {
        QTest::mouseClick(findButton(), Qt::LeftButton);
        // The click only starts the search. Button and cursor have to show that at once, before
        // the event loop can bring any result.
        QVERIFY(!findButton()->isEnabled());
        QCOMPARE(setup().cursor().shape(), Qt::BusyCursor);
        // Runs the event loop while it waits, which is how the end of the search can reach the
        // window.
        QTRY_VERIFY(findButton()->isEnabled());
        QCOMPARE(setup().cursor().shape(), Qt::ArrowCursor);
    }

    std::unique_ptr<MadeUpHome> home;
};

void SetupFinderTest::init()
{
    // The base goes first, since it sets up the program the cases work on. The environment may
    // follow, as no search starts before a case shows the window.
    WindowTest::init();
    home = std::make_unique<MadeUpHome>();
#ifdef Q_OS_WIN
    // The drive itself is a folder of the made-up home, so a search of the drive for places such
    // as Games stays inside it.
    qputenv("SystemDrive", QFile::encodeName(at("C")));
    qputenv("ProgramFiles", QFile::encodeName(at("C/Program Files")));
    qputenv("ProgramFiles(x86)", QFile::encodeName(at("C/Program Files (x86)")));
    qputenv("LOCALAPPDATA", QFile::encodeName(at("C/Users/me/AppData/Local")));
#else
    qputenv("HOME", QFile::encodeName(QString::fromStdString(home->path().string())));
#endif
}

void SetupFinderTest::cleanup()
{
    // The made-up home is still there while the base cleans up, and goes last.
    WindowTest::cleanup();
    home.reset();
}

void SetupFinderTest::findFillsTheBoxesInOrderWithoutStoring()
{
    // Has to come before the showing, or the search could run through a home that is still empty.
    const Installs found = installFour();
    showSetup();
    clickFindAndWait();

    for (int number = 1; number <= 3; ++number)
        QCOMPARE(box(number)->text(), found.filled.at(number - 1));
    // Three finds fill three boxes, and the other four stay untouched.
    for (int number = 4; number <= 7; ++number)
        QVERIFY(box(number)->text().isEmpty());
#ifdef Q_OS_WIN
    QCOMPARE(
        box(1)->toolTip(),
        found.filled.at(0)
            + QStringLiteral("\nThe copy the game uses: Windows keeps it in VirtualStore in place of the original."));
#else
    // A path can be longer than its box, so the tool tip holds all of it. On Windows the first one
    // also says why a copy is listed instead of the original.
    QCOMPARE(box(1)->toolTip(), found.filled.at(0));
#endif
    QCOMPARE(box(2)->toolTip(), found.filled.at(1));
    // Each box shows the end of its path, the part that tells the installs apart.
    QCOMPARE(box(2)->cursorPosition(), found.filled.at(1).size());
    // One message for the whole search: its first line adds up, 3 filled in and 1 left out making
    // 4, and the reason for the one left out follows.
    QCOMPARE(dialogs->shown.size(), 1);
    QCOMPARE(dialogs->shown[0].text,
             QStringLiteral("Found 4 sof2mp.cfg files: 3 filled in, 1 left out.\n") + found.leftOutLine);
    QCOMPARE(ProgramFixture::contentOf(program->settingsFile()), QByteArray()); // made empty by the showing, no more
}

void SetupFinderTest::findLeavesNamedFilesAndFilledBoxesAlone()
{
    const QStringList found = installFour().filled;
    showSetup();
    // The second find is already named here, in a box that is not the one it would have been
    // given.
    QTest::keyClicks(box(1), found.at(1));
    QTest::keyClicks(box(2), QStringLiteral("/my/own/sof2mp.cfg"));
    // A single blank is enough to make a box count as filled, so Find must pass over it.
    QTest::keyClicks(box(4), QStringLiteral(" "));
    clickFindAndWait();

    // Find 0 takes box 3, the first empty one. Find 1 is skipped because box 1 names it. Find 2
    // passes the blank in box 4 and lands in box 5. What the player typed stays as it was.
    const QStringList expected{
        found.at(1), QStringLiteral("/my/own/sof2mp.cfg"), found.at(0), QStringLiteral(" "), found.at(2), QString(),
        QString()};
    for (int number = 1; number <= 7; ++number)
        QCOMPARE(box(number)->text(), expected.at(number - 1));
    // Only the start is compared, as the left-out line follows. value(0) gives an empty message
    // when none was shown, so the check then fails instead of reading past the list.
    QVERIFY2(dialogs->shown.value(0).text.startsWith(
                 QStringLiteral("Found 4 sof2mp.cfg files: 2 filled in, 1 already listed, 1 left out.\n")),
             qPrintable(dialogs->shown.value(0).text));
}

void SetupFinderTest::findNamesTheFilesWithNoBoxLeft()
{
    const Installs found = installFour();
    showSetup();
    // Leaves box 7 as the only empty one for three finds.
    for (int number = 1; number <= 6; ++number)
        QTest::keyClicks(box(number), QStringLiteral("/mine/%1/sof2mp.cfg").arg(number));
    clickFindAndWait();

    QCOMPARE(box(7)->text(), found.filled.at(0));
    QCOMPARE(dialogs->shown.size(), 1);
    const QStringList lines = dialogs->shown[0].text.split(QLatin1Char('\n'));
    // Three are left out for two different reasons: one the game never reads, and two for want of
    // a box. The count covers both, and the files without a box are named in the order they were
    // found.
    QCOMPARE(lines, (QStringList{QStringLiteral("Found 4 sof2mp.cfg files: 1 filled in, 3 left out."),
                                 found.leftOutLine, QStringLiteral("Left out, no empty box: ") + found.filled.at(1),
                                 QStringLiteral("Left out, no empty box: ") + found.filled.at(2)}));
}

void SetupFinderTest::findPressedFromTheKeyboardKeepsTheFocus()
{
    installFour();
    showSetup();
    // hasFocus() is only true in the active window, so the check at the end needs this.
    setup().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&setup()));
    // Find is disabled while it searches, and a disabled widget loses the focus. The window
    // therefore has to hand it back, which this case is about.
    findButton()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(findButton(), Qt::Key_Space);
    QTRY_VERIFY(findButton()->isEnabled());
    // Shift+Tab then reaches Cancel and Continue, as before pressing Find.
    QTRY_VERIFY(findButton()->hasFocus());
}

void SetupFinderTest::findingNothingTellsWhereItLooked()
{
    // No install is planted, so the search ends with nothing found.
    showSetup();
    clickFindAndWait();

    QCOMPARE(dialogs->shown.size(), 1);
    const QString text = dialogs->shown[0].text;
    QCOMPARE(dialogs->shown[0].title, QStringLiteral("Project1"));
    QVERIFY2(text.startsWith(QStringLiteral("Quillet found no sof2mp.cfg file.")), qPrintable(text));
#ifdef Q_OS_WIN
    // Places are named whether or not they hold anything, so the player learns where a file would
    // have been seen.
    const char* const places[] = {"C/Program Files", "C/Program Files (x86)", "C/GOG Games", "C/Games",
                                  "C/Users/me/AppData/Local/VirtualStore"};
#else
    const char* const places[] = {".wine", "Games/*", ".local/share/Steam", ".PlayOnLinux/wineprefix/*"};
#endif
    // The expected paths come from the same helper as the planted ones. The * in some of them is
    // compared as plain text.
    for (const char* place : places)
        QVERIFY2(text.contains(at(place)), qPrintable(text));
    for (int number = 1; number <= 7; ++number)
        QVERIFY(box(number)->text().isEmpty());
}

void SetupFinderTest::aStoppedSearchSaysSo()
{
    // A search stops after 20000 folders, more than a test can make in good
    // time: the window is handed such a search's end as Find waits for it.
    showSetup();
    // Puts the window into its waiting state, so that it takes the result handed over below as the
    // answer to this click.
    QTest::mouseClick(findButton(), Qt::LeftButton);
    finder::SearchResult stopped;
    stopped.lookedIn = {home->at(".wine")};
    stopped.stoppedEarly = true;
    // The count reappears in the message, so the text below has to name the same number.
    stopped.foldersSearched = 20000;
    // The checks below do not wait, so the window has to have dealt with the result by the time
    // this signal returns.
    emit setup().findChild<ui::ConfigFinder*>()->finished(stopped);

    QVERIFY(findButton()->isEnabled());
    QCOMPARE(dialogs->shown.size(), 1);
    QCOMPARE(dialogs->shown[0].text,
             QStringLiteral("Quillet found no sof2mp.cfg file. It looked in:\n%1\n"
                            "The search stopped early, after 20000 folders, so some places were not looked through.\n"
                            "Name your file with Browse, or type its full path.")
                 .arg(at(".wine")));
}

void SetupFinderTest::aFirstShowingOffersTheFindsInTheWindow()
{
    installFour();
    // Taken before the showing, so that the comparison below proves the offer moved or resized
    // nothing.
    QList<QRect> before;
    const QList<QWidget*> controls = setup().findChildren<QWidget*>();
    for (const QWidget* control : controls)
        before << control->geometry();
    showSetup();

    // The search started by the showing ends at some later time, hence the waiting comparison.
    QTRY_COMPARE(foundLine()->text(), kOffer);
    QVERIFY(foundLine()->isVisible());
    // The label would cut off a wider text, so the words are measured in the label's own font.
    QVERIFY2(foundLine()->fontMetrics().horizontalAdvance(kOffer) <= foundLine()->contentsRect().width(),
             "the offer does not fit its line");
    // The offer stays in the line: a player who only opened the window is not stopped by a
    // message.
    QVERIFY(dialogs->shown.isEmpty());
    QCOMPARE(setup().size(), QSize(ui::look::twips(4680), ui::look::twips(6345) + 42));
    // Works by position: both lists were built from one walk over the same children.
    for (int control = 0; control < controls.size(); ++control)
        QCOMPARE(controls[control]->geometry(), before[control]);
    // The offer alone fills nothing in. That waits for the player to press Find.
    for (int number = 1; number <= 7; ++number)
        QVERIFY(box(number)->text().isEmpty());

    // Find takes it from there; the offer makes way for what was done.
    clickFindAndWait();
    QVERIFY(
        dialogs->shown.value(0).text.startsWith(QStringLiteral("Found 4 sof2mp.cfg files: 3 filled in, 1 left out.")));
}

void SetupFinderTest::nothingFoundOffersNothing()
{
#ifdef Q_OS_WIN
    home->makeFolder("C/Program Files/SOF2/base/mp"); // an install without its file
#else
    home->makeFolder(".wine/drive_c/Program Files/SOF2/base/mp");
#endif
    // Not showSetup(): it waits for the window, which runs the event loop, and a quick search
    // could be over before the next check.
    setup().showWindow();
    // The showing starts a search.
    QVERIFY(setup().findChild<ui::ConfigFinder*>()->isRunning());
    QVERIFY(QTest::qWaitForWindowExposed(&setup()));

    // The checks below expect nothing, so they only mean something once the search has really
    // ended.
    QTRY_VERIFY(!setup().findChild<ui::ConfigFinder*>()->isRunning());
    QVERIFY(foundLine()->text().isEmpty());
    QVERIFY(dialogs->shown.isEmpty());
}

void SetupFinderTest::findComesLastAndCoversNoControl()
{
    showSetup();
    QPushButton* find = findButton();
    QCOMPARE(find->text(), QStringLiteral("Find"));
    // Tab reaches Find directly after Continue, so the controls before it keep their order.
    QCOMPARE(ProgramFixture::control(setup(), "Command8")->nextInFocusChain(), find);
    // An auto-default button in a dialog can be pressed by Enter from another control, and typing
    // a path must not start a search.
    QVERIFY(!find->autoDefault());

    // rect() is in the window's own coordinates, as are the geometries of its direct children, so
    // the two can be compared.
    const QRect window = setup().rect();
    for (QWidget* added : {static_cast<QWidget*>(find), static_cast<QWidget*>(foundLine())}) {
        QVERIFY2(window.contains(added->geometry()), qPrintable(added->objectName()));
        // Direct children only: a deeper widget's geometry is relative to its own parent and would
        // not compare.
        for (const QWidget* control : setup().findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (control != find && control != foundLine())
                QVERIFY2(!control->geometry().intersects(added->geometry()),
                         qPrintable(added->objectName() + QStringLiteral(" covers ") + control->objectName()));
    }
}

// Leaving while the search runs stops it and waits for it; what it found goes nowhere.
void SetupFinderTest::quittingDuringASearchWaitsForIt()
{
    installFour();
    setup().showWindow(); // a first showing searches
    QVERIFY(setup().findChild<ui::ConfigFinder*>()->isRunning());
    // Destroys the program with the search still under way. There is no value to compare
    // afterwards: the case passes if this returns and nothing crashes.
    program.reset();
    // Delivers what the search may still have queued, which would show up here if it were aimed at
    // the destroyed window.
    QCoreApplication::processEvents();
}

QTEST_MAIN(SetupFinderTest)
#include "tst_setup_finder.moc"
