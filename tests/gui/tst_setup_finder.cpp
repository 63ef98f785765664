#include "made_up_home.h"
#include "ui/look/window_look.h"
#include "ui/setup/config_finder.h"
#include "window_test.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

namespace {

const QString kOffer = QStringLiteral("Press Find to fill in the sof2mp.cfg files Quillet found");

} // namespace

// "Find" in the setup window, on a made-up home: the search reads HOME as
// it does for the player.
class SetupFinderTest : public WindowTest {
    Q_OBJECT

public:
    SetupFinderTest() : WindowTest(MainWindow::leftToTheCase) {}

private slots:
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
    QLineEdit* box(int number)
    {
        return ProgramFixture::control<QLineEdit>(setup(), qPrintable(QStringLiteral("Text%1").arg(number)));
    }
    QPushButton* findButton() { return ProgramFixture::control<QPushButton>(setup(), "findButton"); }
    QLabel* foundLine() { return ProgramFixture::control<QLabel>(setup(), "foundNote"); }
    QString at(const std::string& relative) const { return QString::fromStdString(home->at(relative)); }

    void showSetup()
    {
        setup().showWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&setup()));
    }
    // A Wine prefix (with a VirtualStore copy), a Lutris prefix and a Proton prefix.
    QStringList installThreePrefixes() const
    {
        const std::string wineCopy =
            home->install(".wine/drive_c/users/player/AppData/Local/VirtualStore/Program Files/SOF2");
        const std::string wine = home->install(".wine/drive_c/Program Files/SOF2");
        const std::string lutris = home->install("Games/soldier-of-fortune-2/drive_c/Program Files/Activision/SOF2");
        const std::string proton =
            home->install(".local/share/Steam/steamapps/compatdata/2480/pfx/drive_c/Program Files (x86)/SOF2");
        QStringList paths;
        for (const std::string& path : {wineCopy, wine, lutris, proton})
            paths << QString::fromStdString(path);
        return paths;
    }
    void clickFindAndWait()
    {
        QTest::mouseClick(findButton(), Qt::LeftButton);
        QVERIFY(!findButton()->isEnabled());
        QCOMPARE(setup().cursor().shape(), Qt::BusyCursor);
        QTRY_VERIFY(findButton()->isEnabled());
        QCOMPARE(setup().cursor().shape(), Qt::ArrowCursor);
    }

    std::unique_ptr<MadeUpHome> home;
};

void SetupFinderTest::init()
{
#ifdef Q_OS_WIN
    QSKIP("Windows games are looked for in Windows' own folders, not a home's Wine prefixes; the core tests "
          "search made-up Windows systems");
#endif
    WindowTest::init();
    home = std::make_unique<MadeUpHome>();
    qputenv("HOME", QFile::encodeName(QString::fromStdString(home->path().string())));
}

void SetupFinderTest::cleanup()
{
    WindowTest::cleanup();
    home.reset();
}

void SetupFinderTest::findFillsTheBoxesInOrderWithoutStoring()
{
    const QStringList found = installThreePrefixes();
    showSetup();
    clickFindAndWait();

    // Wine never redirects to VirtualStore: the game reads the original, and the copy is left out.
    const QStringList filled{found.at(1), found.at(2), found.at(3)};
    for (int number = 1; number <= 3; ++number)
        QCOMPARE(box(number)->text(), filled.at(number - 1));
    for (int number = 4; number <= 7; ++number)
        QVERIFY(box(number)->text().isEmpty());
    QCOMPARE(box(1)->toolTip(), found.at(1));
    QCOMPARE(box(2)->toolTip(), found.at(2));
    // Each box shows the end of its path, the part that tells the installs apart.
    QCOMPARE(box(2)->cursorPosition(), found.at(2).size());
    QCOMPARE(dialogs->shown.size(), 1);
    QCOMPARE(dialogs->shown[0].text,
             QStringLiteral("Found 4 sof2mp.cfg files: 3 filled in, 1 left out.\n"
                            "Left out, as the game never reads it: %1 (Wine has no VirtualStore, so the game reads %2)")
                 .arg(found.at(0), found.at(1)));
    QCOMPARE(ProgramFixture::contentOf(program->settingsFile()), QByteArray()); // made empty by the showing, no more
}

void SetupFinderTest::findLeavesNamedFilesAndFilledBoxesAlone()
{
    const QStringList found = installThreePrefixes();
    showSetup();
    QTest::keyClicks(box(1), found.at(2));
    QTest::keyClicks(box(2), QStringLiteral("/my/own/sof2mp.cfg"));
    QTest::keyClicks(box(4), QStringLiteral(" "));
    clickFindAndWait();

    const QStringList expected{
        found.at(2), QStringLiteral("/my/own/sof2mp.cfg"), found.at(1), QStringLiteral(" "), found.at(3), QString(),
        QString()};
    for (int number = 1; number <= 7; ++number)
        QCOMPARE(box(number)->text(), expected.at(number - 1));
    QVERIFY2(dialogs->shown.value(0).text.startsWith(
                 QStringLiteral("Found 4 sof2mp.cfg files: 2 filled in, 1 already listed, 1 left out.\n")),
             qPrintable(dialogs->shown.value(0).text));
}

void SetupFinderTest::findNamesTheFilesWithNoBoxLeft()
{
    const QStringList found = installThreePrefixes();
    showSetup();
    for (int number = 1; number <= 6; ++number)
        QTest::keyClicks(box(number), QStringLiteral("/mine/%1/sof2mp.cfg").arg(number));
    clickFindAndWait();

    QCOMPARE(box(7)->text(), found.at(1));
    QCOMPARE(dialogs->shown.size(), 1);
    const QStringList lines = dialogs->shown[0].text.split(QLatin1Char('\n'));
    QCOMPARE(lines.value(0), QStringLiteral("Found 4 sof2mp.cfg files: 1 filled in, 3 left out."));
    QCOMPARE(lines.mid(2), (QStringList{QStringLiteral("Left out, no empty box: ") + found.at(2),
                                        QStringLiteral("Left out, no empty box: ") + found.at(3)}));
}

void SetupFinderTest::findPressedFromTheKeyboardKeepsTheFocus()
{
    installThreePrefixes();
    showSetup();
    setup().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&setup()));
    findButton()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(findButton(), Qt::Key_Space);
    QTRY_VERIFY(findButton()->isEnabled());
    // Shift+Tab then reaches Cancel and Continue, as before pressing Find.
    QTRY_VERIFY(findButton()->hasFocus());
}

void SetupFinderTest::findingNothingTellsWhereItLooked()
{
    showSetup();
    clickFindAndWait();

    QCOMPARE(dialogs->shown.size(), 1);
    const QString text = dialogs->shown[0].text;
    QCOMPARE(dialogs->shown[0].title, QStringLiteral("Project1"));
    QVERIFY2(text.startsWith(QStringLiteral("Quillet found no sof2mp.cfg file.")), qPrintable(text));
    for (const char* place : {".wine", "Games/*", ".local/share/Steam", ".PlayOnLinux/wineprefix/*"})
        QVERIFY2(text.contains(at(place)), qPrintable(text));
    for (int number = 1; number <= 7; ++number)
        QVERIFY(box(number)->text().isEmpty());
}

void SetupFinderTest::aStoppedSearchSaysSo()
{
    // A search stops after 20000 folders, more than a test can make in good
    // time: the window is handed such a search's end as Find waits for it.
    showSetup();
    QTest::mouseClick(findButton(), Qt::LeftButton);
    finder::SearchResult stopped;
    stopped.lookedIn = {home->at(".wine")};
    stopped.stoppedEarly = true;
    stopped.foldersSearched = 20000;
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
    installThreePrefixes();
    QList<QRect> before;
    const QList<QWidget*> controls = setup().findChildren<QWidget*>();
    for (const QWidget* control : controls)
        before << control->geometry();
    showSetup();

    QTRY_COMPARE(foundLine()->text(), kOffer);
    QVERIFY(foundLine()->isVisible());
    QVERIFY2(foundLine()->fontMetrics().horizontalAdvance(kOffer) <= foundLine()->contentsRect().width(),
             "the offer does not fit its line");
    QVERIFY(dialogs->shown.isEmpty());
    QCOMPARE(setup().size(), QSize(ui::look::twips(4680), ui::look::twips(6345) + 42));
    for (int control = 0; control < controls.size(); ++control)
        QCOMPARE(controls[control]->geometry(), before[control]);
    for (int number = 1; number <= 7; ++number)
        QVERIFY(box(number)->text().isEmpty());

    // Find takes it from there; the offer makes way for what was done.
    clickFindAndWait();
    QVERIFY(
        dialogs->shown.value(0).text.startsWith(QStringLiteral("Found 4 sof2mp.cfg files: 3 filled in, 1 left out.")));
}

void SetupFinderTest::nothingFoundOffersNothing()
{
    home->makeFolder(".wine/drive_c/Program Files/SOF2/base/mp"); // an install without its file
    setup().showWindow();
    // The showing starts a search.
    QVERIFY(setup().findChild<ui::ConfigFinder*>()->isRunning());
    QVERIFY(QTest::qWaitForWindowExposed(&setup()));

    QTRY_VERIFY(!setup().findChild<ui::ConfigFinder*>()->isRunning());
    QVERIFY(foundLine()->text().isEmpty());
    QVERIFY(dialogs->shown.isEmpty());
}

void SetupFinderTest::findComesLastAndCoversNoControl()
{
    showSetup();
    QPushButton* find = findButton();
    QCOMPARE(find->text(), QStringLiteral("Find"));
    QCOMPARE(ProgramFixture::control(setup(), "Command8")->nextInFocusChain(), find);
    QVERIFY(!find->autoDefault());

    const QRect window = setup().rect();
    for (QWidget* added : {static_cast<QWidget*>(find), static_cast<QWidget*>(foundLine())}) {
        QVERIFY2(window.contains(added->geometry()), qPrintable(added->objectName()));
        for (const QWidget* control : setup().findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (control != find && control != foundLine())
                QVERIFY2(!control->geometry().intersects(added->geometry()),
                         qPrintable(added->objectName() + QStringLiteral(" covers ") + control->objectName()));
    }
}

// Leaving while the search runs stops it and waits for it; what it found goes nowhere.
void SetupFinderTest::quittingDuringASearchWaitsForIt()
{
    installThreePrefixes();
    setup().showWindow(); // a first showing searches
    QVERIFY(setup().findChild<ui::ConfigFinder*>()->isRunning());
    program.reset();
    QCoreApplication::processEvents();
}

QTEST_MAIN(SetupFinderTest)
#include "tst_setup_finder.moc"
