// The player's own radio calls in the main window: read from a made-up
// game's archive when VSay_Team is first chosen, shown on the sound options
// and in the radio preview, and warned of when the game has no such call.
#include "made_up_game.h"
#include "ui/keys/keys_window.h"
#include "ui/widgets/game_chat_preview.h"
#include "window_test.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>

#include <memory>

namespace {

// The preview holds its line as separate pieces. Joining them lets a test search the whole line
// without depending on where one piece ends and the next begins.
QString joined(const std::vector<ui::GameChatPreview::Piece>& pieces)
{
    QString text;
    for (const ui::GameChatPreview::Piece& piece : pieces)
        text += piece.text;
    return text;
}

} // namespace

// A test first writes the archives its game should have, then calls chooseRadioBinds, which sets
// off the reading and waits for it, and only then looks at the tool tips, the note, the preview
// and the question asked by Command1. The order matters: an archive written after the reading has
// no effect on the texts shown.
class RadioCallsTest : public WindowTest {
    Q_OBJECT

private slots:
    void init();

    void optionsAndPreviewShowWhatTheTeamSees();
    void aCallTheGameLacksIsWarnedOfWithoutBlocking();
    void aGameWithoutArchivesIsToldWithRadioBindsAndWarnsOfNothing();
    void eachModelHasItsOwnVoiceFile();
    void theKeysWindowTakesTheCallsThisWindowRead();
    void quittingWhileTheCallsAreReadWaitsForTheRead();

private:
    QRadioButton* option(const char* name) { return ProgramFixture::control<QRadioButton>(main(), name); }
    QLabel* note() { return ProgramFixture::control<QLabel>(main(), "currentBinding"); }
    ui::GameChatPreview* radioPreview() { return ProgramFixture::control<ui::GameChatPreview>(main(), "radioPreview"); }
    // Clicks near the left edge, at half height. A radio button reacts only on its indicator and
    // text, so the middle of a wide one with a short text may lie outside the part that can be
    // clicked.
    void click(const char* name)
    {
        QWidget* control = ProgramFixture::control(main(), name);
        QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(8, control->height() / 2));
    }
    // A made-up game whose first target is GAME/base/mp/sof2mp.cfg.
    QString firstTarget() { return program->path(QStringLiteral("SOF2/base/mp/sof2mp.cfg")); }
    void chooseRadioBinds();
};

void RadioCallsTest::init()
{
    WindowTest::init();
    // The name set here is the one the preview and the Keys window are later expected to show as
    // "(Player)". No archive is written, so each test decides which voices its game has.
    program->writeFile(firstTarget(), "seta name \"Player\"\r\n");
    program->targets.addrs = QFile::encodeName(firstTarget()).toStdString();
}

// Waits for either outcome: a tool tip on Option5 when the calls were read, or a note about the
// radio calls when they could not be. This lets tests with and without archives share it. A
// timeout returns only from this helper, and the calling test goes on.
void RadioCallsTest::chooseRadioBinds()
{
    click("Typ_vsayteam");
    click("Option28");
    // Read on a thread of its own: the options learn their texts when it ends.
    QTRY_VERIFY(!option("Option5")->toolTip().isEmpty() || note()->text().contains(QStringLiteral("radio calls")));
}

void RadioCallsTest::optionsAndPreviewShowWhatTheTeamSees()
{
    // The archive must be in place before VSay_Team is chosen, because that choice starts the
    // reading.
    writeArchive(program->path(QStringLiteral("SOF2/base/pak0.pk3")), "scripts/male1.voice", kMaleVoice);
    chooseRadioBinds();

    // No female voice in this game: a female model's call does nothing.
    QCOMPARE(option("Option5")->toolTip(), QStringLiteral("Your team sees \"Affirmative!\" or \"Roger that!\"\n"
                                                          "With a female model, your game has no radio call "
                                                          "Affirmative: it does nothing"));
    // The same text is given to screen readers, which may not announce a tool tip.
    QCOMPARE(option("Option5")->accessibleDescription(), option("Option5")->toolTip());
    // Only the first line is compared; the line break at its end shows that another line follows.
    QVERIFY(option("Option18")->toolTip().startsWith(QStringLiteral("Your team sees \"Negative!\"\n")));

    click("Option5");
    const QString line = joined(radioPreview()->pieces());
    // The call has two possible texts and the preview shows the first. What stands between the
    // name and the colon is left open.
    QVERIFY2(line.startsWith(QStringLiteral("(Player)")) && line.contains(QStringLiteral(": Affirmative!")),
             qPrintable(line));
    QVERIFY2(!note()->text().contains(QStringLiteral("no radio call")), qPrintable(note()->text()));

    // The answer has to be set before the click, because the question is asked and answered while
    // the click is being handled.
    dialogs->answer(QMessageBox::Yes);
    click("Command1");
    QCOMPARE(dialogs->shown.size(), 1);
    QCOMPARE(dialogs->shown[0].text, QStringLiteral("Are you want to continue?\n\nbind Home VSay_Team "
                                                    "Affirmative\n\nIt goes to 1 file:\n%1\n\nHome is free now.")
                                         .arg(firstTarget()));
    QVERIFY(ProgramFixture::contentOf(firstTarget()).endsWith("bind Home VSay_Team Affirmative\r\n"));
}

void RadioCallsTest::aCallTheGameLacksIsWarnedOfWithoutBlocking()
{
    writeArchive(program->path(QStringLiteral("SOF2/base/pak0.pk3")), "scripts/male1.voice", kMaleVoice);
    chooseRadioBinds();
    const QString warning = QStringLiteral("Your game has no radio call Waitting_Orders: this bind would do nothing.");

    // Told as soon as the sound is chosen, before Create Bind.
    click("Option22");
    QVERIFY2(option("Option22")->toolTip().contains(QStringLiteral("no radio call Waitting_Orders")),
             qPrintable(option("Option22")->toolTip()));
    // The warning is added below the line about the key and does not replace it, so the player
    // sees both.
    QCOMPARE(note()->text(), QStringLiteral("Home is free.\n") + warning);
    QCOMPARE(note()->palette().color(QPalette::WindowText), QColor(255, 255, 0));

    dialogs->answer(QMessageBox::Yes);
    click("Command1");
    QCOMPARE(dialogs->shown.size(), 1);
    QCOMPARE(dialogs->shown[0].text,
             QStringLiteral("Are you want to continue?\n\nbind Home VSay_Team Waitting_Orders\n\nIt goes to 1 "
                            "file:\n%1\n\nHome is free now.\n\n")
                     .arg(firstTarget())
                 + warning);
    // With a warning in the question, No is the default button, so pressing Enter by habit does
    // not write a bind that does nothing.
    QCOMPARE(dialogs->shown[0].buttons, ShownMessage::Buttons::YesNoDefaultNo);
    QCOMPARE(note()->text(), QStringLiteral("Added to 1 file.\n") + warning);
    // The warning does not block: after Yes the bind is written like any other, and the note above
    // still repeats the warning.
    QVERIFY(ProgramFixture::contentOf(firstTarget()).endsWith("bind Home VSay_Team Waitting_Orders\r\n"));
}

void RadioCallsTest::aGameWithoutArchivesIsToldWithRadioBindsAndWarnsOfNothing()
{
    chooseRadioBinds();
    const QString notRead = QStringLiteral("Home is free.\nQuillet could not read your game's radio calls: ");
    // Only the start of the note is compared, as the reason after the colon is not fixed by this
    // test.
    QVERIFY2(note()->text().startsWith(notRead), qPrintable(note()->text()));
    // Calls that could not be read are not the same as calls the game lacks. Nothing is known
    // about them, so the option makes no claim, and the question below carries no warning.
    QVERIFY(option("Option22")->toolTip().isEmpty());

    click("Option22");
    dialogs->answer(QMessageBox::No);
    click("Command1");
    QCOMPARE(dialogs->shown.size(), 1);
    QCOMPARE(dialogs->shown[0].text, QStringLiteral("Are you want to continue?\n\nbind Home VSay_Team "
                                                    "Waitting_Orders\n\nIt goes to 1 file:\n%1\n\nHome is free now.")
                                         .arg(firstTarget()));

    // Told while radio binds are chosen, and only then.
    click("Typ_say");
    QVERIFY(!note()->text().contains(notRead));
    click("Typ_vsayteam");
    // Checked at once, without waiting: the note must be back as soon as the kind is chosen again.
    QVERIFY(note()->text().startsWith(notRead));
}

// The team's text follows the male voice, every model but the female one;
// the tool tip adds what a female model's team gets where it differs.
void RadioCallsTest::eachModelHasItsOwnVoiceFile()
{
    // The two voices are made to differ in each way that matters. The male one has Clear with no
    // sound and lacks Cover_Me; the female one has Cover_Me and lacks Clear. Affirmative has other
    // words in each, and Negative has the same.
    writeArchive(program->path(QStringLiteral("SOF2/base/pak0.pk3")), "scripts/male1.voice",
                 kMaleVoice + "clear { }\n");
    writeArchive(program->path(QStringLiteral("SOF2/base/pak1.pk3")), "scripts/female1.voice",
                 "female\naffirmative { s \"Yes.\" }\nnegative { s \"Negative!\" }\ncover_me { s \"Cover me!\" }\n");
    chooseRadioBinds();

    QCOMPARE(option("Option5")->toolTip(), QStringLiteral("Your team sees \"Affirmative!\" or \"Roger that!\"\n"
                                                          "With a female model, your team sees \"Yes.\""));
    // Both voices say the same here, so there is no second line for the female model.
    QCOMPARE(option("Option18")->toolTip(), QStringLiteral("Your team sees \"Negative!\""));
    QCOMPARE(option("Option19")->toolTip(),
             QStringLiteral("Your game has no radio call Cover_Me: this bind would do "
                            "nothing\nWith a female model, your team sees \"Cover me!\""));
    QCOMPARE(option("Option24")->toolTip(), QStringLiteral("Your game has the radio call Clear with no sound: it plays "
                                                           "nothing\nWith a female model, your game has no radio call "
                                                           "Clear: it does nothing"));

    click("Option19");
    // Cover_Me exists in the female voice, yet the preview and the note go by the male one and say
    // that nothing is heard.
    QCOMPARE(radioPreview()->lead(), QStringLiteral("The game says nothing "));
    QVERIFY2(
        note()->text().endsWith(QStringLiteral("Your game has no radio call Cover_Me: this bind would do nothing.")),
        qPrintable(note()->text()));
    click("Option24");
    QCOMPARE(note()->text(),
             QStringLiteral("Home is free.\nYour game has the radio call Clear with no sound: it plays nothing."));
    dialogs->answer(QMessageBox::No);
    click("Command1");
    // A call that exists but has no sound counts as a warning too, so No is the default here as
    // well.
    QCOMPARE(dialogs->shown[0].buttons, ShownMessage::Buttons::YesNoDefaultNo);
    QVERIFY(dialogs->shown[0].text.endsWith(
        QStringLiteral("Your game has the radio call Clear with no sound: it plays nothing.")));
}

// One reading of the archives serves both windows: the Keys window lists a
// radio bind with the calls read when VSay_Team was chosen.
void RadioCallsTest::theKeysWindowTakesTheCallsThisWindowRead()
{
    writeArchive(program->path(QStringLiteral("SOF2/base/pak0.pk3")), "scripts/male1.voice", kMaleVoice);
    chooseRadioBinds();
    // Read again, the game would now give another text.
    writeArchive(program->path(QStringLiteral("SOF2/base/pak0.pk3")), "scripts/male1.voice",
                 "male\naffirmative { \"sound/radio/male/yes.mp3\" \"Yes sir!\" }\n");
    // The bind is added only after the calls were read, in small letters, and must still be
    // matched to the call.
    program->writeFile(firstTarget(), "seta name \"Player\"\r\nbind F5 \"vsay_team affirmative\"\r\n");
    program->keysWindow().showWindow();
    const QAbstractItemModel& list = *ProgramFixture::control<QTableView>(program->keysWindow(), "bindList")->model();
    // The file has two lines but only one of them is a bind, so the list has one row.
    QCOMPARE(list.rowCount(), 1);
    // "Affirmative!" comes from the first archive. Had the Keys window read the archives for
    // itself, "Yes sir!" would stand here.
    QCOMPARE(list.index(0, 2).data().toString(), QStringLiteral("(Player): Affirmative!"));
}

// Leaving while the calls are read waits for the read, and what it read goes nowhere.
void RadioCallsTest::quittingWhileTheCallsAreReadWaitsForTheRead()
{
    writeArchive(program->path(QStringLiteral("SOF2/base/pak0.pk3")), "scripts/male1.voice", kMaleVoice);
    // chooseRadioBinds is left out on purpose: it would wait for the reading to end, and this test
    // needs to leave while it may still be running.
    option("Typ_vsayteam")->setChecked(true);
    program.reset();
    // Delivers whatever the reading may have left in the event queue now that the program is gone.
    // There is no value to compare: the test passes when the reset returns and nothing reaches for
    // the destroyed window.
    QCoreApplication::processEvents();
}

QTEST_MAIN(RadioCallsTest)
#include "tst_radio_calls.moc"
