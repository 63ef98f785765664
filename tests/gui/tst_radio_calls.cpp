// The player's own radio calls in the main window: read from a made-up
// game's archive when VSay_Team is first chosen, shown on the sound options
// and in the radio preview, and warned of when the game has no such call.
#include "made_up_game.h"
#include "window_test.h"

#include "ui/mainwindow/game_chat_preview.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <memory>

using Answer = desktop::MessageBoxes::Answer;

namespace {

QString joined(const std::vector<GameChatPreview::Piece>& pieces)
{
    QString text;
    for (const GameChatPreview::Piece& piece : pieces)
        text += piece.text;
    return text;
}

} // namespace

class RadioCallsTest : public WindowTest {
    Q_OBJECT

private slots:
    void init();

    void optionsAndPreviewShowWhatTheTeamSees();
    void aCallTheGameLacksIsWarnedOfWithoutBlocking();
    void aGameWithoutArchivesIsToldWithRadioBindsAndWarnsOfNothing();

private:
    QRadioButton* option(const char* name) { return ProgramFixture::control<QRadioButton>(main(), name); }
    QLabel* note() { return ProgramFixture::control<QLabel>(main(), "CurrentBinding"); }
    GameChatPreview* radioPreview() { return ProgramFixture::control<GameChatPreview>(main(), "RadioPreview"); }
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
    program->writeFile(firstTarget(), "seta name \"Player\"\r\n");
    program->targets.addrs = QFile::encodeName(firstTarget()).toStdString();
}

void RadioCallsTest::chooseRadioBinds()
{
    click("Typ_vsayteam");
    click("Option28");
    // Read on a thread of its own: the options learn their texts when it ends.
    QTRY_VERIFY(!option("Option5")->toolTip().isEmpty() || note()->text().contains(QStringLiteral("radio calls")));
}

void RadioCallsTest::optionsAndPreviewShowWhatTheTeamSees()
{
    writeArchive(program->path(QStringLiteral("SOF2/base/pak0.pk3")), "scripts/male1.voice", kMaleVoice);
    chooseRadioBinds();

    QCOMPARE(option("Option5")->toolTip(), QStringLiteral("Your team sees \"Affirmative!\" or \"Roger that!\""));
    QCOMPARE(option("Option5")->accessibleDescription(), option("Option5")->toolTip());
    QCOMPARE(option("Option18")->toolTip(), QStringLiteral("Your team sees \"Negative!\""));

    click("Option5");
    const QString line = joined(radioPreview()->pieces());
    QVERIFY2(line.startsWith(QStringLiteral("(Player)")) && line.contains(QStringLiteral(": Affirmative!")),
             qPrintable(line));
    QVERIFY2(!note()->text().contains(QStringLiteral("no radio call")), qPrintable(note()->text()));

    fakes->messages.answer(Answer::Yes);
    click("Command1");
    QCOMPARE(fakes->messages.shown.size(), 1);
    QCOMPARE(fakes->messages.shown[0].text, QStringLiteral("Are you want to continue?"));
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
    QCOMPARE(note()->text(), warning);
    QCOMPARE(note()->palette().color(QPalette::WindowText), QColor(255, 255, 0));

    fakes->messages.answer(Answer::Yes);
    click("Command1");
    QCOMPARE(fakes->messages.shown.size(), 1);
    QCOMPARE(fakes->messages.shown[0].text, QStringLiteral("Are you want to continue?\n\n") + warning);
    QCOMPARE(fakes->messages.shown[0].buttons, desktop::MessageBoxes::Buttons::YesNoDefaultNo);
    QCOMPARE(note()->text(), QStringLiteral("Added to 1 file.\n") + warning);
    QVERIFY(ProgramFixture::contentOf(firstTarget()).endsWith("bind Home VSay_Team Waitting_Orders\r\n"));
}

void RadioCallsTest::aGameWithoutArchivesIsToldWithRadioBindsAndWarnsOfNothing()
{
    chooseRadioBinds();
    const QString notRead = QStringLiteral("Quillet could not read your game's radio calls: ");
    QVERIFY2(note()->text().startsWith(notRead), qPrintable(note()->text()));
    QVERIFY(option("Option22")->toolTip().isEmpty());

    click("Option22");
    fakes->messages.answer(Answer::No);
    click("Command1");
    QCOMPARE(fakes->messages.shown.size(), 1);
    QCOMPARE(fakes->messages.shown[0].text, QStringLiteral("Are you want to continue?"));

    // Told while radio binds are chosen, and only then.
    click("Typ_say");
    QVERIFY(!note()->text().contains(notRead));
    click("Typ_vsayteam");
    QVERIFY(note()->text().startsWith(notRead));
}

QTEST_MAIN(RadioCallsTest)
#include "tst_radio_calls.moc"
