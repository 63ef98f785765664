// The settings file where it cannot be kept or read: its folder cannot be
// made (the configuration home is a file, or lies below one; this fails even
// for root), or something other than a file sits at its path. Continue in
// the setup window tells the player and never restarts; the start-up opens
// the setup window instead of failing or waiting.

#include "recorded_starts.h"
#include "window_test.h"

#include <QLineEdit>

#include <memory>
#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

using Buttons = ShownMessage::Buttons;

namespace {

enum class Blocker { ConfigHomeIsAFile, ConfigHomeBelowAFile, FifoAtTheSettingsPath };

} // namespace

Q_DECLARE_METATYPE(Blocker)

class SettingsFaultsTest : public WindowTest {
    Q_OBJECT

public:
    SettingsFaultsTest() : WindowTest(MainWindow::leftToTheCase) {}

private slots:
    void continueTellsAndDoesNotRestart_data();
    void continueTellsAndDoesNotRestart();
    void startUpOpensTheSetupWindowAndSaysWhy_data();
    void startUpOpensTheSetupWindowAndSaysWhy();

private:
    // The FIFO is in the way of reading only: saving replaces it.
    static void blockers(bool withFifo);
    // Puts the blocker in place; answers the path the player must be shown.
    QString block(Blocker blocker) const;
    QLineEdit* box(int number)
    {
        return ProgramFixture::control<QLineEdit>(program->setupWindow(),
                                                  qPrintable(QStringLiteral("Text%1").arg(number)));
    }
};

void SettingsFaultsTest::blockers(bool withFifo)
{
    QTest::addColumn<Blocker>("blocker");
    QTest::newRow("configuration home is a file") << Blocker::ConfigHomeIsAFile;
    QTest::newRow("configuration home below a file") << Blocker::ConfigHomeBelowAFile;
#ifdef Q_OS_WIN
    Q_UNUSED(withFifo); // Windows has no FIFOs in its folders
#else
    if (withFifo)
        QTest::newRow("FIFO at the settings path") << Blocker::FifoAtTheSettingsPath;
#endif
}

QString SettingsFaultsTest::block(Blocker blocker) const
{
    const QString plainFile = program->path(QStringLiteral("plain"));
    switch (blocker) {
    case Blocker::ConfigHomeIsAFile:
        program->writeFile(plainFile, "the player's file");
        qputenv(ProgramFixture::kConfigVariable, QFile::encodeName(QDir::toNativeSeparators(plainFile)));
        return plainFile;
    case Blocker::ConfigHomeBelowAFile:
        program->writeFile(plainFile, "the player's file");
        qputenv(ProgramFixture::kConfigVariable,
                QFile::encodeName(QDir::toNativeSeparators(plainFile + QStringLiteral("/config"))));
        return plainFile;
    case Blocker::FifoAtTheSettingsPath:
#ifndef Q_OS_WIN
        QDir().mkpath(QFileInfo(program->settingsFile()).absolutePath());
        if (::mkfifo(QFile::encodeName(program->settingsFile()).constData(), 0600) != 0)
            qFatal("cannot make a FIFO");
#endif
        return program->settingsFile();
    }
    return QString();
}

void SettingsFaultsTest::continueTellsAndDoesNotRestart_data() { blockers(false); }

void SettingsFaultsTest::continueTellsAndDoesNotRestart()
{
    QFETCH(Blocker, blocker);
    const QString shownPath = block(blocker);
    RecordedStarts starts;
    program->setupWindow().startProgram = starts.starter();
    program->setupWindow().showWindow();
    QVERIFY(QTest::qWaitForWindowExposed(&program->setupWindow()));
    // A file in a folder that exists: nothing to ask about before storing.
    const QString config = QDir::toNativeSeparators(program->path(QStringLiteral("game/sof2mp.cfg")));
    QVERIFY(QDir().mkpath(program->path(QStringLiteral("game"))));
    QTest::keyClicks(box(1), config);
    QTest::mouseClick(ProgramFixture::control(program->setupWindow(), "Command8"), Qt::LeftButton);

    QVERIFY(program->setupWindow().isVisible());
    QCOMPARE(box(1)->text(), config);
    QCOMPARE(dialogs->shown.size(), 1);
    QCOMPARE(dialogs->shown[0].buttons, Buttons::Ok);
    QVERIFY2(dialogs->shown[0].text.contains(QDir::toNativeSeparators(shownPath)), qPrintable(dialogs->shown[0].text));
    QVERIFY(starts.started.isEmpty());
    QCOMPARE(program->exits, 0);
    QCOMPARE(ProgramFixture::contentOf(program->path(QStringLiteral("plain"))), QByteArray("the player's file"));
}

void SettingsFaultsTest::startUpOpensTheSetupWindowAndSaysWhy_data() { blockers(true); }

void SettingsFaultsTest::startUpOpensTheSetupWindowAndSaysWhy()
{
    QFETCH(Blocker, blocker);
    const QString shownPath = block(blocker);
    RecordedStarts starts;
    program->setupWindow().startProgram = starts.starter();
    program->mainWindow().show();
    program->loadTargets();

    QVERIFY(program->setupWindow().isVisible());
    QVERIFY(program->mainWindow().isVisible());
    QCOMPARE(program->targets, core::TargetList());
    QCOMPARE(dialogs->shown.size(), 1);
    QVERIFY2(dialogs->shown[0].text.contains(QDir::toNativeSeparators(shownPath)), qPrintable(dialogs->shown[0].text));
    QVERIFY(starts.started.isEmpty());
    QCOMPARE(program->exits, 0);
}

QTEST_MAIN(SettingsFaultsTest)
#include "tst_settings_faults.moc"
