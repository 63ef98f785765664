/*
 * Drives a ui::frmAbout window by mouse and keyboard and checks its texts, tab order, layout,
 * flags and lifetime. QtTest calls init() before and cleanup() after each test and data row, so
 * each gets a new window and new recorders. Tests find widgets through control() by objectName,
 * then read starts->started and dialogs->shown to see what else the window did.
 */
#include "ui/info/frmabout.h"

#include "answered_dialogs.h"
#include "quillet_version.h"
#include "recorded_starts.h"
#include "ui/look/window_look.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QPixmap>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

using ui::look::twips;

namespace {

// $PATH replaced for the lifetime of the object.
class SearchPath {
public:
    explicit SearchPath(const QString& folder) { qputenv("PATH", folder.toLocal8Bit()); }
    ~SearchPath() { qputenv("PATH", saved_); }
    SearchPath(const SearchPath&) = delete;
    SearchPath& operator=(const SearchPath&) = delete;

private:
    // Default member initialisers run before the constructor body, so this holds the old value
    // before qputenv overwrites it.
    const QByteArray saved_ = qgetenv("PATH");
};

} // namespace

class FrmAboutTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void opensWithTitleAndVersion();
    void okHidesAndKeepsTexts_data();
    void okHidesAndKeepsTexts();
    void sysInfoRunsLauncher_data();
    void sysInfoRunsLauncher();
    void closeBoxBuildsAnew();
    void controlsSitWhereDesigned_data();
    void controlsSitWhereDesigned();
    void windowIsFixedToolAtItsPlace();
    void outlivesMainWindowButNeverKeepsProgramAlive();

private:
    ui::frmAbout& about() { return *window; }
    // Searches all descendants by name and type. A miss ends the whole run through qFatal instead
    // of returning null, so callers use the result unchecked; a label asked for as a QPushButton
    // counts as a miss.
    template <typename T = QWidget> T* control(const char* name)
    {
        T* found = about().findChild<T*>(QString::fromLatin1(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }

    std::unique_ptr<AnsweredDialogs> dialogs;
    std::unique_ptr<RecordedStarts> starts;
    std::unique_ptr<ui::frmAbout> window;
};

// Gives the application an icon of 64 by 64, larger than the 32 by 32 that
// opensWithTitleAndVersion() expects in picIcon, so a picture put there unscaled would fail.
void FrmAboutTest::initTestCase()
{
    QPixmap icon(64, 64);
    icon.fill(Qt::red);
    QApplication::setWindowIcon(QIcon(icon));
}

// The dialog answerer filters events on the application, so it is in place before the window
// exists. Replacing startProgram sends the window's program starts to the recorder.
void FrmAboutTest::init()
{
    dialogs = std::make_unique<AnsweredDialogs>();
    starts = std::make_unique<RecordedStarts>();
    window = std::make_unique<ui::frmAbout>();
    window->startProgram = starts->starter();
}

// The window holds a starter obtained from starts, so it is destroyed before the recorder.
void FrmAboutTest::cleanup()
{
    window.reset();
    starts.reset();
    dialogs.reset();
}

void FrmAboutTest::opensWithTitleAndVersion()
{
    about().showWindow();
    QVERIFY(about().isVisible());
    QCOMPARE(about().windowTitle(), QStringLiteral("About Project1"));
    QCOMPARE(control<QLabel>("lblTitle")->text(), QStringLiteral("Project1"));
    // The version the build sets, not a copy of it.
    QCOMPARE(control<QLabel>("lblVersion")->text(), QStringLiteral("Version " QUILLET_VERSION));
    // These texts are compared character for character, spelling included, so a change to the
    // window's wording needs the same change here.
    QCOMPARE(control<QLabel>("lblDescription")->text(), QStringLiteral("Thie application is designed for SOF2 ONLY."));
    QCOMPARE(control<QLabel>("lblDisclaimer")->text(),
             QStringLiteral("Warning: This program was written by the Quillet team. Do no copy, Use this program in "
                            "a nagitave way Or breaking any rule in any way. Enjoy!"));
    QCOMPARE(control<QPushButton>("cmdSysInfo")->text(), QStringLiteral("&System Info..."));
    QVERIFY(control<QPushButton>("cmdOK")->isDefault());
    QCOMPARE(about().focusWidget(), control("cmdOK"));
    QCOMPARE(control<QLabel>("picIcon")->pixmap().size(), QSize(32, 32));

    // Tab order: OK, the icon, System Info, round again.
    QStringList order;
    // The focus chain is a ring that also passes through widgets Tab skips, so the walk keeps only
    // those with Qt::TabFocus. Testing at the end lets cmdOK be recorded first, and the loop stops
    // when the ring returns to it.
    QWidget* widget = control("cmdOK");
    do {
        if (widget->focusPolicy() & Qt::TabFocus)
            order.append(widget->objectName());
        widget = widget->nextInFocusChain();
    } while (widget != control("cmdOK"));
    QCOMPARE(order, (QStringList{"cmdOK", "picIcon", "cmdSysInfo"}));
}

void FrmAboutTest::okHidesAndKeepsTexts_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key"); // 0: click OK with the mouse

    QTest::newRow("click") << QStringLiteral("cmdOK") << 0;
    QTest::newRow("Enter on OK") << QStringLiteral("cmdOK") << int(Qt::Key_Return);
    QTest::newRow("Enter on the icon") << QStringLiteral("picIcon") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << QStringLiteral("cmdOK") << int(Qt::Key_Enter);
    QTest::newRow("Escape on OK") << QStringLiteral("cmdOK") << int(Qt::Key_Escape);
    QTest::newRow("Escape on System Info") << QStringLiteral("cmdSysInfo") << int(Qt::Key_Escape);
}

void FrmAboutTest::okHidesAndKeepsTexts()
{
    QFETCH(QString, focus);
    QFETCH(int, key);

    about().showWindow();
    QVERIFY(QTest::qWaitForWindowActive(&about()));
    QWidget* focused = control(focus.toLatin1().constData());
    focused->setFocus();
    // Serves as a marker: a rebuilt window would show Project1 again, as closeBoxBuildsAnew()
    // checks, so finding this text after the second showWindow() means the widgets were only
    // hidden.
    control<QLabel>("lblTitle")->setText(QStringLiteral("kept"));

    if (key == 0)
        QTest::mouseClick(control("cmdOK"), Qt::LeftButton);
    else
        QTest::keyClick(focused, Qt::Key(key));

    QVERIFY(!about().isVisible());
    QVERIFY(starts->started.isEmpty());
    QVERIFY(dialogs->shown.isEmpty());

    // Shown again as it was left: no second build.
    about().showWindow();
    QVERIFY(about().isVisible());
    QCOMPARE(control<QLabel>("lblTitle")->text(), QStringLiteral("kept"));
}

void FrmAboutTest::sysInfoRunsLauncher_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");

    QTest::newRow("Enter on System Info") << QStringLiteral("cmdSysInfo") << int(Qt::Key_Return) << int(Qt::NoModifier);
    // Focus stays on OK, so it is the mnemonic in "&System Info..." that has to reach the button.
    QTest::newRow("Alt+S") << QStringLiteral("cmdOK") << int(Qt::Key_S) << int(Qt::AltModifier);
}

void FrmAboutTest::sysInfoRunsLauncher()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, modifiers);

#ifdef Q_OS_WIN
    QSKIP("Windows finds the system-information program through its own registry (registry_test)");
#endif
    // A search path holding one system-information program to find.
    QTemporaryDir bin;
    QVERIFY(bin.isValid());
    // The file stays empty, since only its path is compared with the recorded start; the owner's
    // execute permission lets it count as a program in a PATH search.
    QFile program(bin.filePath(QStringLiteral("hardinfo")));
    QVERIFY(program.open(QIODevice::WriteOnly));
    QVERIFY(program.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    program.close();
    // Declared after bin, so PATH is restored before the temporary folder is removed.
    const SearchPath searchPath(bin.path());

    about().showWindow();
    QVERIFY(QTest::qWaitForWindowActive(&about()));
    QWidget* focused = control(focus.toLatin1().constData());
    focused->setFocus();
    QTest::keyClick(focused, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // A mnemonic presses its button with a short animation, after the key.
    QTRY_COMPARE(starts->started.size(), 1);

    QVERIFY(about().isVisible());
    QCOMPARE(starts->started.front().program, program.fileName());
    QCOMPARE(starts->started.front().state, platform::WindowState::Normal);
    QVERIFY(dialogs->shown.isEmpty());
}

// Counterpart of okHidesAndKeepsTexts(): OK keeps the widgets' state, while close() discards it,
// so the next showWindow() brings back the designed text and focus. The label is looked up afresh
// each time, so no pointer is carried across the rebuild.
void FrmAboutTest::closeBoxBuildsAnew()
{
    about().showWindow();
    control<QLabel>("lblTitle")->setText(QStringLiteral("changed"));
    about().showWindow(); // already shown: only brought forward
    QCOMPARE(control<QLabel>("lblTitle")->text(), QStringLiteral("changed"));

    about().close();
    QVERIFY(!about().isVisible());
    about().showWindow();
    QCOMPARE(control<QLabel>("lblTitle")->text(), QStringLiteral("Project1"));
    QCOMPARE(about().focusWidget(), control("cmdOK"));
}

void FrmAboutTest::controlsSitWhereDesigned_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twipsRect");

    QTest::newRow("picIcon") << "picIcon" << QRect(240, 240, 540, 540);
    QTest::newRow("lblTitle") << "lblTitle" << QRect(1050, 240, 3885, 480);
    QTest::newRow("lblVersion") << "lblVersion" << QRect(1050, 780, 3885, 225);
    QTest::newRow("lblDescription") << "lblDescription" << QRect(1050, 1125, 3885, 1170);
    QTest::newRow("lblDisclaimer") << "lblDisclaimer" << QRect(255, 2625, 3870, 825);
    QTest::newRow("cmdOK") << "cmdOK" << QRect(4245, 2625, 1260, 345);
    QTest::newRow("cmdSysInfo") << "cmdSysInfo" << QRect(4260, 3075, 1245, 345);
}

// The window is not shown in this test, so its constructor alone must have created and placed the
// controls.
void FrmAboutTest::controlsSitWhereDesigned()
{
    QFETCH(QString, name);
    QFETCH(QRect, twipsRect);

    const QRect expected(twips(twipsRect.x()), twips(twipsRect.y()), twips(twipsRect.width()),
                         twips(twipsRect.height()));
    QCOMPARE(control(name.toLatin1().constData())->geometry(), expected);
}

void FrmAboutTest::windowIsFixedToolAtItsPlace()
{
    about().showWindow();
    QCOMPARE(about().geometry(), QRect(twips(2340), twips(1935), twips(5730), twips(3555)));
    QCOMPARE(about().minimumSize(), about().maximumSize());

    const Qt::WindowFlags flags = about().windowFlags();
    // Qt::Tool shares bits with other window types, such as Dialog and Popup, so the masked type
    // is compared whole instead of testing for a set bit.
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(!about().isModal());
    QCOMPARE(about().palette().color(QPalette::Window), ui::look::kWindowBlue);

    // The etched separator: grey over white, from the left edge almost to the right.
    QCOMPARE(control("Line1_1")->geometry(), QRect(twips(90), twips(2445), 371, 1));
    QCOMPARE(control("Line1_0")->geometry(), QRect(twips(105), twips(2460), 370, 2));
    QCOMPARE(control("Line1_1")->palette().color(QPalette::Window), QColor(128, 128, 128));
    QCOMPARE(control("Line1_0")->palette().color(QPalette::Window), QColor(Qt::white));
}

// Closing the main window must not end the event loop while the about window is shown, and hiding
// that window with OK must then end it. The queued lambda runs once exec() has started and does
// both steps; it only stores what it sees, because a QCOMPARE inside it would return from the
// lambda and not from the test.
void FrmAboutTest::outlivesMainWindowButNeverKeepsProgramAlive()
{
    // Qt ends the program on the last window's close only inside its event loop, so run one.
    QVERIFY(QApplication::quitOnLastWindowClosed());
    QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
    QMainWindow mainWindow;
    mainWindow.show();
    about().showWindow();

    // Starts at a count that cannot occur, so the comparison with 0 fails if the lambda never ran.
    int closedWithMainWindow = -1;
    bool shownAfterMainWindow = false;
    QTimer::singleShot(0, this, [&] {
        mainWindow.close();
        closedWithMainWindow = lastClosed.count();
        shownAfterMainWindow = about().isVisible();
        QTest::mouseClick(control("cmdOK"), Qt::LeftButton);
    });
    QTimer stuck; // fails the test instead of hanging it when the program would not end
    stuck.setSingleShot(true);
    connect(&stuck, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    stuck.start(10000);

    QCOMPARE(QApplication::exec(), 0);
    QCOMPARE(closedWithMainWindow, 0);
    QVERIFY(shownAfterMainWindow);
    QVERIFY(!about().isVisible());
    // One signal in total: with 0 counted just after the main window closed, it came from hiding
    // the about window.
    QCOMPARE(lastClosed.count(), 1);
}

QTEST_MAIN(FrmAboutTest)
#include "frmabout_test.moc"
