#include "ui/info/sysinfo_launcher.h"

#include "answered_dialogs.h"
#include "memory_registry.h"
#include "recorded_starts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

namespace {

// The first lookup reads "PATH" here and takes it as the whole program path; the second reads
// "MSINFO" under the other key and takes it as a folder.
constexpr char kProgramKey[] = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
constexpr char kFolderKey[] = "SOFTWARE\\Microsoft\\Shared Tools Location";
// Expected whether no program was found or the one found failed to start; the user sees the same
// text for both.
const QString kUnavailable = QStringLiteral("System Information Is Unavailable At This Time");

} // namespace

class SysInfoLauncherTest : public QObject {
    Q_OBJECT

private slots:
    void followsTheTwoLookups_data();
    void followsTheTwoLookups();
    void searchPathFindsFirstProgram_data();
    void searchPathFindsFirstProgram();
    void searchPathStartsWhatItFinds_data();
    void searchPathStartsWhatItFinds();
    void normalFileTest_data();
    void normalFileTest();
};

// How the first value is stored: absent key, key without the value, text,
// a value of no bytes, or a value of another type.
enum class First { NoKey, NoValue, Text, NoData, Binary };

void SysInfoLauncherTest::followsTheTwoLookups_data()
{
    QTest::addColumn<First>("first");
    QTest::addColumn<QString>("folder"); // "MSINFO" under the second key; empty: no second key
    QTest::addColumn<QString>("existingFile");
    QTest::addColumn<bool>("startSucceeds");
    QTest::addColumn<QStringList>("started");
    QTest::addColumn<bool>("unavailable");
    QTest::addColumn<bool>("secondRead"); // "MSINFO" read and its folder tested

    const QString program = QStringLiteral("C:\\Tools\\msinfo32.exe");
    const QString folder = QStringLiteral("C:\\Shared");
    const QString inFolder = QStringLiteral("C:\\Shared\\MSINFO32.EXE");

    // No file exists in this row, so it passes only when the path from the first key is started
    // without a test for the file.
    QTest::newRow("first key names the program, started unchecked")
        << First::Text << folder << QString() << true << QStringList{program} << false << false;
    // The program is present in the second folder, yet a failed start ends in the message and does
    // not fall back on the second key.
    QTest::newRow("first key's program fails to start")
        << First::Text << folder << inFolder << false << QStringList{program} << true << false;
    // The file name is added to the stored folder: "C:\Shared" leads to "C:\Shared\MSINFO32.EXE".
    QTest::newRow("no first key, second folder holds the program")
        << First::NoKey << folder << inFolder << true << QStringList{inFolder} << false << true;
    QTest::newRow("first key without the value, second folder holds the program")
        << First::NoValue << folder << inFolder << true << QStringList{inFolder} << false << true;
    // The folder is read and tested, but the existing file lies elsewhere, so nothing is started
    // and the message appears.
    QTest::newRow("second folder without the program")
        << First::NoKey << folder << QStringLiteral("C:\\Other\\MSINFO32.EXE") << true << QStringList{} << true << true;
    QTest::newRow("program in second folder fails to start")
        << First::NoKey << folder << inFolder << false << QStringList{inFolder} << true << true;
    // An empty folder leaves the second key out, so "MSINFO" is not read and no file is tested,
    // even though the program exists.
    QTest::newRow("neither key") << First::NoKey << QString() << inFolder << true << QStringList{} << true << false;
    // A value of no bytes still counts as found: it stops the search before the second key, and
    // there is no path to start.
    QTest::newRow("empty first value ends at once")
        << First::NoData << folder << inFolder << true << QStringList{} << true << false;
    // A value that is not text counts as found with an empty path. That path is handed to the
    // starter, which reports failure here, hence one start and one message.
    QTest::newRow("first value of another type starts the empty path")
        << First::Binary << folder << inFolder << false << QStringList{QString()} << true << false;
}

void SysInfoLauncherTest::followsTheTwoLookups()
{
    QFETCH(First, first);
    QFETCH(QString, folder);
    QFETCH(QString, existingFile);
    QFETCH(bool, startSucceeds);
    QFETCH(QStringList, started);
    QFETCH(bool, unavailable);
    QFETCH(bool, secondRead);

    MemoryRegistry registry;
    switch (first) {
    case First::NoKey:
        break;
    // Storing a different value creates the key while leaving "PATH" absent, which is what
    // separates this case from NoKey.
    case First::NoValue:
        registry.setText(kProgramKey, "Other", "C:\\Elsewhere\\msinfo32.exe");
        break;
    case First::Text:
        registry.setText(kProgramKey, "PATH", "C:\\Tools\\msinfo32.exe");
        break;
    case First::NoData:
        registry.set(kProgramKey, "PATH", MemoryRegistry::kText, {});
        break;
    // Read as text these bytes would give "C:", so the expected empty path shows that the type is
    // checked and the bytes are not used.
    case First::Binary:
        registry.set(kProgramKey, "PATH", 3 /* REG_BINARY */, {'C', ':', 0});
        break;
    }
    if (!folder.isEmpty())
        registry.setText(kFolderKey, "MSINFO", folder.toStdString());

    AnsweredDialogs dialogs;
    RecordedStarts starts;
    starts.succeeds = startSucceeds;
    QStringList filesTested;
    // The lambda answers yes for one path and notes each question, so the case can tell afterwards
    // whether the second folder was looked at.
    ui::StartSysInfo(
        nullptr, registry,
        [&](const QString& path) {
            filesTested.append(path);
            return path == existingFile;
        },
        starts.starter());

    // Comparing the whole list checks the paths, their order and their number at once; an
    // unexpected second start fails too.
    QStringList programs;
    for (const auto& start : starts.started) {
        programs.append(start.program);
        QCOMPARE(start.state, platform::WindowState::Normal);
    }
    QCOMPARE(programs, started);

    // The count is compared first because a failed QCOMPARE leaves the function, so front() is not
    // reached on an empty list.
    QCOMPARE(dialogs.shown.size(), unavailable ? 1 : 0);
    if (unavailable) {
        QCOMPARE(dialogs.shown.front().title, QStringLiteral("Project1"));
        QCOMPARE(dialogs.shown.front().text, kUnavailable);
        QCOMPARE(dialogs.shown.front().buttons, ShownMessage::Buttons::Ok);
        QVERIFY(!dialogs.shown.front().hasIcon);
    }

    const bool readMsinfo =
        std::find(registry.readValues.begin(), registry.readValues.end(), "MSINFO") != registry.readValues.end();
    QCOMPARE(readMsinfo, secondRead);
    // Only a folder from the second key is ever tested for the program.
    QCOMPARE(!filesTested.isEmpty(), secondRead);
    // Whichever way the lookups end, early exits and failed starts included, each key opened must
    // have been closed again.
    QCOMPARE(registry.openKeys, 0);
}

// Folders of a search path: "@name" is that folder of the test's own, any
// other entry is taken as it stands (relative to the working folder, which is
// the test's own folder). Files: "folder/name" may be started, "-folder/name"
// may not, "folder/name/" is a folder.
namespace {

// With a root of /tmp/x and a colon as separator, {"bin", "", "@usr"} becomes "bin::/tmp/x/usr";
// the empty entry survives as an empty piece.
QString searchPathOf(const QDir& root, const QStringList& entries)
{
    QStringList folders;
    for (const QString& entry : entries)
        folders.append(entry.startsWith(QLatin1Char('@')) ? root.filePath(entry.mid(1)) : entry);
    return folders.join(QDir::listSeparator());
}

// Creates the listed entries in order and returns false at the first failure, leaving what was
// made so far to the temporary folder's own removal.
bool makeFiles(const QDir& root, const QStringList& files)
{
    for (QString file : files) {
        const bool startable = !file.startsWith(QLatin1Char('-'));
        if (!startable)
            file.remove(0, 1);
        if (file.endsWith(QLatin1Char('/'))) {
            if (!root.mkpath(file))
                return false;
            continue;
        }
        // "opt/hardinfo" needs "opt" made first; a bare "hardinfo" has the path ".", which is the
        // root itself.
        if (!root.mkpath(QFileInfo(file).path()))
            return false;
        QFile created(root.filePath(file));
        if (!created.open(QIODevice::WriteOnly))
            return false;
        created.close();
        // Permissions are set outright, so whether a file may be started depends on its "-" mark
        // and not on the defaults of the machine.
        QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
        if (startable)
            permissions |= QFile::ExeOwner;
        if (!created.setPermissions(permissions))
            return false;
    }
    return true;
}

// Makes `folder` the working folder while it lives.
class WorkingFolder {
public:
    explicit WorkingFolder(const QString& folder) { QDir::setCurrent(folder); }
    ~WorkingFolder() { QDir::setCurrent(saved_); }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

private:
    // Members are initialized before the constructor's body runs, so this holds the folder from
    // before the change.
    const QString saved_ = QDir::currentPath();
};

} // namespace

void SysInfoLauncherTest::searchPathFindsFirstProgram_data()
{
    QTest::addColumn<QStringList>("searchPath");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("found"); // "@folder/name", or empty

    // The preferred name wins from the last folder over another name in two earlier ones: names
    // are ranked before folders.
    QTest::newRow("preferred program first")
        << QStringList{"@opt", "@usr", "@local"} << QStringList{"opt/hardinfo", "usr/hardinfo", "local/kinfocenter"}
        << QStringLiteral("@local/kinfocenter");
    // For one and the same name the search path decides; the files are listed the other way round
    // so that creation order cannot pass for search order.
    QTest::newRow("folders in search order")
        << QStringList{"@opt", "@usr"} << QStringList{"usr/hardinfo", "opt/hardinfo"}
        << QStringLiteral("@opt/hardinfo");
    // The working folder is the root here, so "bin" and the empty entry would both lead to a real
    // hardinfo if they were not skipped.
    QTest::newRow("folders relative to the working folder skipped")
        << QStringList{"bin", "", "@usr"} << QStringList{"bin/hardinfo", "hardinfo", "usr/hardinfo"}
        << QStringLiteral("@usr/hardinfo");
    // Both entries under "opt" bear names the search accepts, but one lacks the permission to run
    // and the other is a folder.
    QTest::newRow("a file that cannot be started or a folder is passed over")
        << QStringList{"@opt", "@usr"} << QStringList{"-opt/kinfocenter", "opt/hardinfo2/", "usr/hardinfo2"}
        << QStringLiteral("@usr/hardinfo2");
    QTest::newRow("no program") << QStringList{"@opt"} << QStringList{"usr/hardinfo"} << QString();
    QTest::newRow("empty search path") << QStringList{} << QStringList{"usr/hardinfo"} << QString();
}

void SysInfoLauncherTest::searchPathFindsFirstProgram()
{
#ifdef Q_OS_WIN
    QSKIP("Windows finds the system-information program through its registry");
#endif
    QFETCH(QStringList, searchPath);
    QFETCH(QStringList, files);
    QFETCH(QString, found);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QDir root(dir.path());
    QVERIFY(makeFiles(root, files));
    // Declared after the temporary folder and so destroyed before it: the old working folder is
    // back by the time this one is removed.
    const WorkingFolder working(dir.path());

    const QString expected = found.isEmpty() ? QString() : root.filePath(found.mid(1));
    QCOMPARE(ui::findSysInfoProgram(searchPathOf(root, searchPath)), expected);
}

void SysInfoLauncherTest::searchPathStartsWhatItFinds_data()
{
    QTest::addColumn<bool>("programThere");
    QTest::addColumn<bool>("startSucceeds");

    QTest::newRow("found and started") << true << true;
    QTest::newRow("found, fails to start") << true << false;
    QTest::newRow("none found") << false << true;
}

void SysInfoLauncherTest::searchPathStartsWhatItFinds()
{
#ifdef Q_OS_WIN
    QSKIP("Windows finds the system-information program through its registry");
#endif
    QFETCH(bool, programThere);
    QFETCH(bool, startSucceeds);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QDir root(dir.path());
    // Without a startable program the file is still there under the same name, so the search has
    // to judge its permission and not just its presence.
    QVERIFY(makeFiles(root, programThere ? QStringList{"bin/hardinfo"} : QStringList{"-bin/hardinfo"}));

    AnsweredDialogs dialogs;
    RecordedStarts starts;
    starts.succeeds = startSucceeds;
    ui::StartSysInfoOnSearchPath(nullptr, root.filePath(QStringLiteral("bin")), starts.starter());

    QStringList programs;
    for (const auto& start : starts.started) {
        programs.append(start.program);
        QCOMPARE(start.state, platform::WindowState::Normal);
    }
    QCOMPARE(programs, programThere ? QStringList{root.filePath(QStringLiteral("bin/hardinfo"))} : QStringList{});

    // "None found" has startSucceeds set to true, so there the message can come only from the
    // search.
    const bool unavailable = !programThere || !startSucceeds;
    QCOMPARE(dialogs.shown.size(), unavailable ? 1 : 0);
    if (unavailable) {
        QCOMPARE(dialogs.shown.front().title, QStringLiteral("Project1"));
        QCOMPARE(dialogs.shown.front().text, kUnavailable);
        QCOMPARE(dialogs.shown.front().buttons, ShownMessage::Buttons::Ok);
        QVERIFY(!dialogs.shown.front().hasIcon);
    }
}

void SysInfoLauncherTest::normalFileTest_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("normal");

    QTest::newRow("regular file") << QStringLiteral("MSINFO32.EXE") << true;
    QTest::newRow("folder") << QStringLiteral("folder") << false;
    QTest::newRow("missing") << QStringLiteral("missing.exe") << false;
    // The file exists and is regular; the leading dot, which hides a file on Unix, is what makes
    // the answer no.
    QTest::newRow("hidden file") << QStringLiteral(".hidden.exe") << false;
}

void SysInfoLauncherTest::normalFileTest()
{
    QFETCH(QString, name);
    QFETCH(bool, normal);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // "missing.exe" is left out on purpose, and "folder" is made below as a directory. Each file
    // is closed when its QFile goes out of scope.
    for (const char* file : {"MSINFO32.EXE", ".hidden.exe"}) {
        QFile created(dir.filePath(QString::fromLatin1(file)));
        QVERIFY(created.open(QIODevice::WriteOnly));
    }
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));

    QCOMPARE(ui::isNormalFile(dir.filePath(name)), normal);
}

QTEST_MAIN(SysInfoLauncherTest)
#include "sysinfo_launcher_test.moc"
