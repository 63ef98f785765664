// The words of the messages that tell the player what went wrong with a
// file: which case was met, what is named, and what to do next.
#include "ui/services/player_messages.h"

#include <QStringList>
#include <QTest>

#include <optional>

namespace {

// Checks the wording of three player messages: a bind that was not added, copies that were not
// made and radio calls that were not read. Each test has a data function whose rows hold the
// failures and the expected words, and a body that builds the message from them and compares. The
// bind test looks for phrases that must and must not occur, the copies test compares the whole
// text, and the radio call test checks a common opening and one phrase. The paths are only text
// and no file is created for them; this helper gives three different ones so that naming the wrong
// file shows up.
core::TargetList threeTargets()
{
    core::TargetList targets;
    targets.addrs = "/games/a/sof2mp.cfg";
    targets.filea = "/games/b/sof2mp.cfg";
    targets.fileb = "/games/c/sof2mp.cfg";
    return targets;
}

} // namespace

// Lets a test data column hold this type, since addColumn and QFETCH go through Qt's meta-type
// system. The macro has to be at global scope, which is why it comes after the unnamed namespace
// has closed.
Q_DECLARE_METATYPE(core::FileErrors)

class PlayerMessagesTest : public QObject {
    Q_OBJECT

private slots:
    void bindNotAdded_data();
    void bindNotAdded();
    void copiesNotMade_data();
    void copiesNotMade();
    void radioCallsNotRead_data();
    void radioCallsNotRead();
};

void PlayerMessagesTest::bindNotAdded_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<core::FileErrors>("failures");
    QTest::addColumn<QStringList>("says");
    QTest::addColumn<QStringList>("neverSays");

    // Only the third file fails here. The second must not be named, and as the first file has the
    // bind, the player must not be told to create it again.
    QTest::newRow("only other files")
        << "/games/a/sof2mp.cfg" << core::FileErrors{{"/games/c/sof2mp.cfg", "the file is read-only"}}
        << QStringList{"Quillet added the bind to your first configuration file but could not add it to:\n"
                       "/games/c/sof2mp.cfg: the file is read-only\n",
                       "copies your first file over these", "File > Options"}
        << QStringList{"/games/a/sof2mp.cfg", "/games/b/sof2mp.cfg", "create the bind again"};
    // The first file's failure goes into the opening sentence with its reason, and only the other
    // failure is listed after "either".
    QTest::newRow("the first file and another")
        << "/games/a/sof2mp.cfg"
        << core::FileErrors{{"/games/a/sof2mp.cfg", "its folder does not exist"},
                            {"/games/c/sof2mp.cfg", "the disk is full"}}
        << QStringList{"could not add the bind to your first configuration file, /games/a/sof2mp.cfg: its folder "
                       "does not exist.",
                       "create the bind again", "these files either:\n/games/c/sof2mp.cfg: the disk is full"}
        << QStringList{"/games/b/sof2mp.cfg", "added the bind to"};
    // An unnamed first file is reported as a failure with an empty path. The message puts this in
    // words of its own, so the raw reason must not show, and with no other failure there is no
    // "either" list.
    QTest::newRow("no first file named")
        << QString() << core::FileErrors{{"", "no file is named"}}
        << QStringList{"Your first configuration file is not named yet",
                       "Name your sof2mp.cfg under File > Options, then create the bind again."}
        << QStringList{"no file is named", "either"};
}

void PlayerMessagesTest::bindNotAdded()
{
    QFETCH(QString, first);
    QFETCH(core::FileErrors, failures);
    QFETCH(QStringList, says);
    QFETCH(QStringList, neverSays);
    core::TargetList targets = threeTargets();
    // Only the first path comes from the row. The other two stay set, so the message could name
    // them wrongly and neverSays would catch it.
    targets.addrs = first.toStdString();

    const QString text = ui::player::bindNotAddedMessage(targets, failures);
    // Prints the whole message on failure, since a missing phrase alone would not show what was
    // said instead.
    for (const QString& words : says)
        QVERIFY2(text.contains(words), qPrintable(text));
    for (const QString& words : neverSays)
        QVERIFY2(!text.contains(words), qPrintable(text));
}

void PlayerMessagesTest::copiesNotMade_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<core::FileErrors>("failures");
    QTest::addColumn<QString>("backups"); // empty: no folder is known
    QTest::addColumn<QString>("text");

    // The closing paragraph of every row that has a backup folder. Its path must match the one in
    // the backups column, because the body compares the entire text.
    const QString kept = QStringLiteral("\n\nQuillet keeps a copy of each file before it replaces it, in "
                                        "/home/p/.local/share/quillet/backups. File > Backups\u2026 puts one back.");
    // The + binds tighter than <<, so kept is joined to the sentence before the row receives it as
    // one value.
    QTest::newRow("first file missing")
        << "/games/a/sof2mp.cfg" << core::FileErrors{{"/games/a/sof2mp.cfg", "the file does not exist"}}
        << "/home/p/.local/share/quillet/backups"
        << "Quillet could not copy /games/a/sof2mp.cfg over your other configuration files: the file does not "
           "exist. They were left as they were."
               + kept;
    QTest::newRow("first file not named")
        << QString() << core::FileErrors{{"", "no file is named"}} << "/home/p/.local/share/quillet/backups"
        << "Quillet could not copy your first configuration file over the others: it is not named. Your other "
           "configuration files were left as they were."
               + kept;
    // The first file is not among the failures, so the copying went ahead and only the two files
    // that were missed are listed, in the order of the failures.
    QTest::newRow("some copies")
        << "/games/a/sof2mp.cfg"
        << core::FileErrors{{"/games/b/sof2mp.cfg", "the file is read-only"},
                            {"/games/c/sof2mp.cfg", "another program is using it"}}
        << "/home/p/.local/share/quillet/backups"
        << "Quillet copied /games/a/sof2mp.cfg over your other configuration files, except these, which were left "
           "as they were:\n/games/b/sof2mp.cfg: the file is read-only\n/games/c/sof2mp.cfg: another program is "
           "using it"
               + kept;
    // An empty folder column means the closing paragraph is left out altogether.
    QTest::newRow("no backup folder known")
        << "/games/a/sof2mp.cfg"
        << core::FileErrors{{"/games/a/sof2mp.cfg",
                             "no home folder is set for your account, so there is nowhere to keep backups"}}
        << QString()
        << "Quillet could not copy /games/a/sof2mp.cfg over your other configuration files: no home folder is set "
           "for your account, so there is nowhere to keep backups. They were left as they were.";
}

void PlayerMessagesTest::copiesNotMade()
{
    QFETCH(QString, first);
    QFETCH(core::FileErrors, failures);
    QFETCH(QString, backups);
    QFETCH(QString, text);
    // The column is a plain string, so an empty one is turned into "no folder" here. The message
    // function takes an optional and never sees an empty path.
    const std::optional<std::string> folder = backups.isEmpty() ? std::nullopt : std::optional(backups.toStdString());
    const QString told = ui::player::copiesNotMadeMessage(first.toStdString(), failures, folder);
    QCOMPARE(told, text);
    // The text already equals the row's by now, so this also keeps a new row from expecting that
    // advice.
    QVERIFY2(!told.contains(QStringLiteral("File > Options")), qPrintable(told));
}

void PlayerMessagesTest::radioCallsNotRead_data()
{
    using Kind = core::RadioCallsProblem::Kind;
    // The kind travels as an int, so the enum needs no meta-type declaration; the body casts it
    // back.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("says");

    QTest::newRow("no game folder") << int(Kind::noGameFolder) << QString()
                                    << "your first configuration file, /games/x, is not in the mp folder";
    QTest::newRow("no archives") << int(Kind::noArchives) << QString() << "no .pk3 archive in /games/x or";
    // Differs from the row above by the missing ".pk3", so neither phrase can match the other's
    // message.
    QTest::newRow("no voice file") << int(Kind::noVoiceFile) << QString() << "no archive in /games/x or";
    // The only row with a reason, which must follow the path after a colon.
    QTest::newRow("unreadable") << int(Kind::unreadable) << "it is damaged"
                                << "calls: /games/x: it is damaged.";
}

void PlayerMessagesTest::radioCallsNotRead()
{
    QFETCH(int, kind);
    QFETCH(QString, reason);
    QFETCH(QString, says);

    const QString text =
        ui::player::radioCallsNotReadMessage({core::RadioCallsProblem::Kind(kind), "/games/x", reason.toStdString()});
    QVERIFY2(text.startsWith("Quillet could not read your game's radio calls: "), qPrintable(text));
    QVERIFY2(text.contains(says), qPrintable(text));
}

// Starts without a GUI application, which is enough for building strings. A test that creates a
// widget here would need QTEST_MAIN.
QTEST_GUILESS_MAIN(PlayerMessagesTest)
#include "tst_player_messages.moc"
