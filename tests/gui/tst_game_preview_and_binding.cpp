// The game preview under the message box and the note under the bind
// preview that tells what the chosen key already does.
#include "core/console/key_names.h"
#include "ui/widgets/game_chat_preview.h"
#include "window_test.h"

#include <QAccessible>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

#include <memory>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

namespace {

// "#rrggbb text", one entry a piece; placeholders carry their «», and what
// the game cuts or never reads is marked.
QStringList described(const std::vector<ui::GameChatPreview::Piece>& pieces)
{
    // A single blank parts the colour from the text, so a piece that itself starts with a blank
    // shows two. "#ff1a1a  " in the expected lists is therefore a red piece holding one blank.
    QStringList out;
    for (const ui::GameChatPreview::Piece& piece : pieces)
        out << piece.colour.name() + QLatin1Char(' ') + piece.text
                   + (piece.lost ? QStringLiteral(" (lost)") : QString());
    return out;
}

// What a screen reader says the control is: for the previews, what they show.
QString nameOf(QWidget* control)
{
    // Without an accessible interface the name is empty, so a comparison with a real name fails
    // instead of the test crashing.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

} // namespace

// Works the main window as a user does and reads back two results: the coloured pieces of the game
// preview and the note on the chosen key. A typical test writes a config into the fixture's
// folder, makes it the first target through program->targets.addrs, then clicks controls by object
// name and types. That order matters, because the window looks at the target in response to a
// choice or a change of the message. Helpers such as main(), program and dialogs come from the
// base class.
class GamePreviewAndBindingTest : public WindowTest {
    Q_OBJECT

private slots:
    void previewShowsTheMessageAsTheGameWill_data();
    void previewShowsTheMessageAsTheGameWill();
    void previewStartsWithTheNameTheFirstTargetSets();
    void previewShowsWhereTheGameCutsTheLine();
    void previewPaintsTheColoursOnADarkLine();
    void previewTellsScreenReadersTheWholeLine();
    void teamChoiceIsKeptAndRecoloursTeamLines();
    void noteTellsWhatTheKeyAlreadyDoes_data();
    void noteTellsWhatTheKeyAlreadyDoes();
    void noteFollowsEachCreateBindAndShowsLongCommandsShortened();
    void noteWarnsWithoutBlockingCreateBind_data();
    void noteWarnsWithoutBlockingCreateBind();
    void noteFollowsTheChoiceAsItIsMade_data();
    void noteFollowsTheChoiceAsItIsMade();
    void sayTeamTellsThatWithoutTeamsNoOneSeesIt();
    void newControlsFitTheFreeSpaceOfTheirFrames_data();
    void newControlsFitTheFreeSpaceOfTheirFrames();

private:
    QLineEdit* message() { return ProgramFixture::control<QLineEdit>(main(), "Text3"); }
    ui::GameChatPreview* preview() { return ProgramFixture::control<ui::GameChatPreview>(main(), "gamePreview"); }
    QToolButton* teamButton() { return ProgramFixture::control<QToolButton>(main(), "gamePreviewTeam"); }
    QLabel* note() { return ProgramFixture::control<QLabel>(main(), "currentBinding"); }
    void click(const char* name)
    {
        QWidget* control = ProgramFixture::control(main(), name);
        // Aims near the left edge, not at the centre: a radio button takes clicks on its indicator
        // and label, so the middle of a wide one with a short label could miss.
        QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(8, control->height() / 2));
    }
    // Picks KP_Home, Say and the message "hi", and clicks Create Bind; the
    // question is answered No, so the first target stays as it is.
    void createBindFor(const char* keyOption);
};

void GamePreviewAndBindingTest::previewShowsTheMessageAsTheGameWill_data()
{
    // Steps: "type:" text, or the objectName of a control to click.
    QTest::addColumn<QStringList>("steps");
    // text3 is what the message field must hold after the steps, lead the words told before the
    // pieces, and pieces the line itself in the form described() gives.
    QTest::addColumn<QString>("text3");
    QTest::addColumn<QString>("lead");
    QTest::addColumn<QStringList>("pieces");

    // In "^^7end" the first caret is followed by another caret, not by a colour, so it stays as
    // text at the end of the orange piece. The second one forms ^7 and turns "end" white.
    QTest::newRow("digits by the game's table, letters by their labels, a shown caret")
        << QStringList{"Typ_say", "type:^1red ^2green ^bOrange ^^7end"}
        << QStringLiteral("^1red ^2green ^bOrange ^^7end") << QString()
        << QStringList{"#ffffff Player: ", "#ff1a1a red ", "#a9c274 green ", "#ff8000 Orange ^", "#ffffff end"};
    // Each palette click puts a blank before its code: "a", " ^1", " ^4" and "b" make "a ^1 ^4b".
    // The blank between the two codes becomes a red piece of its own.
    QTest::newRow("codes from the palette")
        << QStringList{"Typ_say", "type:a", "Label2", "Label13", "type:b"} << QStringLiteral("a ^1 ^4b") << QString()
        << QStringList{"#ffffff Player: ", "#a9c274 a ", "#ff1a1a  ", "#4c4cff b"};
    // The blank before ^1 leads the message and is dropped, and the two blanks after #h shrink to
    // one. The token takes the colour in force, red, and ^a then colours the x.
    QTest::newRow("a token between colours, blanks collapsed")
        << QStringList{"Typ_say", "Label2", "Command2_2", "Label10", "type:x"} << QStringLiteral(" ^1 #h  ^ax")
        << QString()
        << QStringList{"#ffffff Player: ", "#ff1a1a  ", "#ff1a1a \u00abhealth\u00bb", "#ff1a1a  ", "#00ffff x"};
    QTest::newRow("the team form, in the red team")
        << QStringList{"Typ_sayteam", "type:gg"} << QStringLiteral("gg") << QString()
        << QStringList{"#ff1a1a (Player)", "#ffffff : ", "#a9c274 gg"};
    QTest::newRow("no kind yet: said to everyone")
        << QStringList{"type:gg"} << QStringLiteral("gg") << QString() << QStringList{"#ffffff Player: ", "#a9c274 gg"};
    // Two rules meet here: the three blanks between the words become one, and the text from // on
    // is kept in the list but marked lost, so the user sees what will not be sent.
    QTest::newRow("a comment cuts the message")
        << QStringList{"Typ_say", "type:gg   wp // later"} << QStringLiteral("gg   wp // later") << QString()
        << QStringList{"#ffffff Player: ", "#a9c274 gg wp", "#ffffff // later (lost)"};
    QTest::newRow("only a comment: nothing said")
        << QStringList{"Typ_say", "type://x"} << QStringLiteral("//x") << QStringLiteral("The game says nothing ")
        << QStringList{"#ffffff //x (lost)"};
    // The name is one word, so " Boss" is lost. The part after the grey words repeats "Big" in
    // white, because the colour code does not count in team games.
    QTest::newRow("Name takes the first word, without its codes in team games")
        << QStringList{"Typ_name", "type:^1Big Boss"} << QStringLiteral("^1Big Boss") << QStringLiteral("New name: ")
        << QStringList{"#ff1a1a Big", "#ff1a1a  Boss (lost)", "#aaaaaa , in team games: ", "#ffffff Big"};
    // A colour code alone leaves no visible letter, so the expected name is the server's
    // substitute and not an empty piece.
    QTest::newRow("Name as the server cleans it")
        << QStringList{"Typ_name", "type:^0"} << QStringLiteral("^0") << QStringLiteral("New name: ")
        << QStringList{"#ffffff UnnamedPlayer"};
    QTest::newRow("every % arrives as a dot") << QStringList{"Typ_say", "type:50% off"} << QStringLiteral("50% off")
                                              << QString() << QStringList{"#ffffff Player: ", "#a9c274 50. off"};
    QTest::newRow("Name without a word") << QStringList{"Typ_name", "type:  "} << QStringLiteral("  ")
                                         << QStringLiteral("The name stays as it is") << QStringList{};
}

void GamePreviewAndBindingTest::previewShowsTheMessageAsTheGameWill()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, text3);
    QFETCH(QString, lead);
    QFETCH(QStringList, pieces);

    for (const QString& step : steps) {
        // "type:" is five characters long, hence mid(5). Text is sent key by key, so the preview
        // follows each change as it would for a user; any other step is clicked as an object name.
        if (step.startsWith(QLatin1String("type:")))
            QTest::keyClicks(message(), step.mid(5));
        else
            click(qPrintable(step));
    }
    QCOMPARE(message()->text(), text3);
    QCOMPARE(preview()->lead(), lead);
    QCOMPARE(described(preview()->pieces()), pieces);

    // The kind chosen by the steps stays selected, so this shows that an empty message alone is
    // enough to empty both the lead and the pieces.
    message()->clear();
    QVERIFY(preview()->pieces().empty());
    QVERIFY(preview()->lead().isEmpty());
}

void GamePreviewAndBindingTest::previewStartsWithTheNameTheFirstTargetSets()
{
    const QString first = program->path(QStringLiteral("sof2mp.cfg"));
    // The bind line is a decoy: its "name Fake" would run at a key press and does not set the
    // name, so it must not be picked up.
    program->writeFile(first, "seta name \"^4Big^7Boss\"\r\nbind F1 \"name Fake\"\r\n");
    program->targets.addrs = QFile::encodeName(first).toStdString();
    click("Typ_sayteam");
    QTest::keyClicks(message(), QStringLiteral("hi"));
    // A team game drops the name's colour codes.
    QCOMPARE(described(preview()->pieces()), QStringList({"#ff1a1a (BigBoss)", "#ffffff : ", "#a9c274 hi"}));

    // The game rewrote the file: the next change of the message shows the new name.
    program->writeFile(first, "seta name Ann\r\n");
    click("Typ_say");
    QCOMPARE(described(preview()->pieces()), QStringList({"#ffffff Ann: ", "#a9c274 hi"}));

    // A name set empty is cleaned as the server cleans it; no name at all is ours.
    program->writeFile(first, "seta name \"\"\r\n");
    // Typ_say is already chosen, and clicking it again would change nothing. Going to Typ_name and
    // back forces the preview to be made anew from the rewritten file.
    click("Typ_name");
    click("Typ_say");
    QCOMPARE(described(preview()->pieces()), QStringList({"#ffffff UnnamedPlayer: ", "#a9c274 hi"}));
    // With no name set in the file the preview falls back to "Player"; the word after "say" in the
    // bind must not be taken for a name.
    program->writeFile(first, "bind F1 \"say Ann\"\r\n");
    click("Typ_name");
    click("Typ_say");
    QCOMPARE(described(preview()->pieces()), QStringList({"#ffffff Player: ", "#a9c274 hi"}));
}

void GamePreviewAndBindingTest::previewShowsWhereTheGameCutsTheLine()
{
    const QString first = program->path(QStringLiteral("sof2mp.cfg"));
    program->writeFile(first, "seta name ^1TheLongestNameInTown\r\n");
    program->targets.addrs = QFile::encodeName(first).toStdString();
    click("Typ_say");
    // One byte a letter: 149 - 30 leaves room for 119, so of the 132 letters the last 13 are lost.
    // The two pieces keep the same colour and differ in the mark alone.
    message()->setText(QString(132, QLatin1Char('w')));
    // "^7^1TheLongestNameInTown^7: ^2" takes 30 of the 149 bytes.
    QCOMPARE(described(preview()->pieces()),
             QStringList({"#ff1a1a TheLongestNameInTown", "#ffffff : ", "#a9c274 " + QString(119, QLatin1Char('w')),
                          "#a9c274 " + QString(13, QLatin1Char('w')) + " (lost)"}));
}

void GamePreviewAndBindingTest::previewPaintsTheColoursOnADarkLine()
{
    message()->setText(QStringLiteral("^1WWWWWWWW ^aWWWWWWWW"));
    const QImage picture = preview()->grab().toImage();

    // Counts exact matches, so edge pixels blended with the background do not count. The wide
    // letters in the message give enough solid pixels to pass the threshold of 10.
    const auto countOf = [&](QColor wanted) {
        int count = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                count += picture.pixelColor(x, y) == wanted;
        return count;
    };
    QVERIFY(countOf(QColor(255, 26, 26)) > 10);
    QVERIFY(countOf(QColor(0, 255, 255)) > 10);
    // Lightness runs from 0 to 255, so a value under 64 means a dark background without tying the
    // test to one shade.
    const QColor corner = picture.pixelColor(0, 0);
    QVERIFY2(corner.lightness() < 64, qPrintable(corner.name()));

    // Too long for the line: the end stays in view, and the start is marked as cut.
    message()->setText(QString(120, QLatin1Char('W')) + QStringLiteral("^1WWWW"));
    const QImage longPicture = preview()->grab().toImage();
    // Red occurs just in the last four letters. One red pixel in the column 8 pixels from the
    // right edge, at any height, is enough to show that the end of the line was painted there.
    bool redAtTheEnd = false;
    for (int y = 0; y < longPicture.height(); ++y)
        redAtTheEnd |= longPicture.pixelColor(longPicture.width() - 8, y) == QColor(255, 26, 26);
    QVERIFY(redAtTheEnd);
}

void GamePreviewAndBindingTest::previewTellsScreenReadersTheWholeLine()
{
    // An empty line goes by its frame's title.
    const QString frameTitle = QStringLiteral("Bind Messege  (3) ");
    QCOMPARE(nameOf(preview()), frameTitle);
    click("Typ_say");
    QTest::keyClicks(message(), QStringLiteral("^1gg   #h"));
    // The spoken line has no colour codes, has its blanks collapsed and gives the token by its
    // meaning, as the painted line does.
    QCOMPARE(nameOf(preview()), QStringLiteral("Player: gg \u00abhealth\u00bb"));
    QTest::keyClicks(message(), QStringLiteral(" // wp"));
    // What is lost is not read out as part of the line but gathered in the brackets at the end.
    QCOMPARE(nameOf(preview()), QStringLiteral("Player: gg \u00abhealth\u00bb (the game drops: // wp)"));
    click("Typ_name");
    // The field still holds "^1gg   #h // wp". As a name it keeps "gg", and the lost pieces " #h"
    // and "// wp" are joined as they are. The first one's own blank explains the two blanks after
    // the colon.
    QCOMPARE(nameOf(preview()), QStringLiteral("New name: gg, in team games: gg (the game drops:  #h// wp)"));
    message()->setText(QStringLiteral("//"));
    QCOMPARE(nameOf(preview()), QStringLiteral("The name stays as it is (the game drops: //)"));
    message()->clear();
    QCOMPARE(nameOf(preview()), frameTitle);
}

void GamePreviewAndBindingTest::teamChoiceIsKeptAndRecoloursTeamLines()
{
    // Said to everyone: shown as in a game without teams, with no team to pick.
    click("Typ_say");
    QTest::keyClicks(message(), QStringLiteral("gg"));
    // The control exists all along and is just hidden, so it can be looked up by name before a
    // team kind is chosen.
    QVERIFY(!teamButton()->isVisible());

    click("Typ_sayteam");
    QVERIFY(teamButton()->isVisible());
    QCOMPARE(teamButton()->accessibleName(), QStringLiteral("Team in the preview: red"));
    QCOMPARE(preview()->team(), core::Side::RedTeam);
    QCOMPARE(described(preview()->pieces()).first(), QStringLiteral("#ff1a1a (Player)"));
    QVERIFY(!teamButton()->geometry().intersects(QRect(0, 0, 1, preview()->height())));

    // The keyboard reaches the button and switches the team, in every preview
    // of the window.
    auto* otherPreview = new ui::GameChatPreview(ProgramFixture::control(main(), "Frame6"));
    otherPreview->showRadioCall("Ann", {"Roger"});
    // A widget has the focus just while its window is active, so hasFocus() below needs this wait.
    main().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main()));
    teamButton()->setFocus(Qt::TabFocusReason);
    QVERIFY(teamButton()->hasFocus());
    QTest::keyClick(teamButton(), Qt::Key_Space);
    QCOMPARE(preview()->team(), core::Side::BlueTeam);
    QCOMPARE(teamButton()->accessibleName(), QStringLiteral("Team in the preview: blue"));
    QCOMPARE(described(preview()->pieces()), QStringList({"#4c4cff (Player)", "#ffffff : ", "#a9c274 gg"}));
    // The spoken line is the same for both teams, as the team shows in the colour alone. The
    // button's accessible name is what tells them apart.
    QCOMPARE(nameOf(preview()), QStringLiteral("(Player): gg"));
    QCOMPARE(otherPreview->team(), core::Side::BlueTeam);
    QCOMPARE(described(otherPreview->pieces()).first(), QStringLiteral("#4c4cff (Ann)"));
    // Frame6 would delete it in the end; it is removed here because the remaining checks concern
    // the window's own preview.
    delete otherPreview;

    // Kept through other kinds and messages.
    click("Typ_say");
    // Going through a kind without a team tests that the blue choice is remembered while it has no
    // effect, and is used again once team lines return.
    QCOMPARE(described(preview()->pieces()).first(), QStringLiteral("#ffffff Player: "));
    click("Typ_sayteam");
    QTest::keyClicks(message(), QStringLiteral("!"));
    QCOMPARE(described(preview()->pieces()).first(), QStringLiteral("#4c4cff (Player)"));

    // A radio call is a team line in the same team, the text as the voice file gives it.
    preview()->showRadioCall("^3Ann", {"Affirmative! #h", "Roger"});
    QVERIFY(teamButton()->isVisible());
    QCOMPARE(preview()->lead(), QString());
    QCOMPARE(described(preview()->pieces()),
             QStringList({"#4c4cff (Ann)", "#ffffff : ", "#a9c274 Affirmative! #h", "#aaaaaa  or 1 more"}));
    teamButton()->click();
    QCOMPARE(described(preview()->pieces()).first(), QStringLiteral("#ff1a1a (Ann)"));
    // A call without any text has nothing to show, so the lead alone tells the outcome.
    preview()->showRadioCall("Ann", {});
    QCOMPARE(preview()->lead(), QStringLiteral("The game says nothing "));
    QVERIFY(preview()->pieces().empty());
}

// keyOption decides the key: the tests pass Option7 for KP_Home, Option8 for KP_End and Option27
// for Ins. The message is typed onto what the field already holds, so a test that needs exactly
// "hi" has to start from an empty field.
void GamePreviewAndBindingTest::createBindFor(const char* keyOption)
{
    click("Typ_say");
    click(keyOption);
    QTest::keyClicks(message(), QStringLiteral("hi"));
    // The answer is queued before the click, because the question comes up while Command1 is being
    // handled.
    dialogs->answer(QMessageBox::No);
    click("Command1");
}

void GamePreviewAndBindingTest::noteTellsWhatTheKeyAlreadyDoes_data()
{
    QTest::addColumn<QByteArray>("config");
    QTest::addColumn<QString>("shown");

    // Every row is read for KP_Home, the key that the test chooses; the rows differ in how the
    // config binds it.
    const QString replaces = QStringLiteral("KP_Home already does \"%1\"; the new bind replaces it.");
    // The bound line holds two commands. The part after the semicolon is a held action, so besides
    // the replaced command the note tells that the key would stop firing.
    QTest::newRow("the game's quoted form")
        << QByteArray("unbindall\r\nbind KP_Home \"say_team ^1go; +attack\"\r\n")
        << replaces.arg(QStringLiteral("say_team ^1go; +attack"))
               + "\nKP_Home now fires (+attack): after this bind it only says \"hi\".";
    QTest::newRow("this program's form") << QByteArray("seta name x\r\nbind KP_Home Say gg\r\n")
                                         << replaces.arg(QStringLiteral("Say gg"));
    QTest::newRow("twice: the last counts") << QByteArray("bind KP_Home Say one\r\nbind KP_Home \"say two\"\r\n")
                                            << replaces.arg(QStringLiteral("say two"));
    // Key names match in any letter case, and the tab and blanks before the command are skipped.
    // The two blanks inside the quotes stay. Byte 0xE9 is read as Latin-1, which gives é.
    QTest::newRow("another letter case") << QByteArray("bind kp_HOME\t  \"Say  caf\xe9\"\r\n")
                                         << replaces.arg(QStringLiteral("Say  caf\u00e9"));
    // The last line has no line end and unbinds the key after a semicolon, so both commands on it
    // must be run in turn. The other two binds are for keys that must not be mixed up with
    // KP_Home.
    QTest::newRow("unbound again on its line")
        << QByteArray("bind 0x61 x\r\nbind SEMICOLON y\r\nbind KP_HOME \"say a\"; unbind kp_home")
        << QStringLiteral("KP_Home is free.");
    // KP_Homes starts with the whole name of the key, so a match on the beginning alone would
    // wrongly report it as bound.
    QTest::newRow("not at all") << QByteArray("bind KP_End Say hi\r\nbind KP_Homes x\r\n")
                                << QStringLiteral("KP_Home is free.");
    QTest::newRow("markup stays text") << QByteArray("bind KP_Home say <b>hi</b>\r\n")
                                       << replaces.arg(QStringLiteral("say <b>hi</b>"));
}

void GamePreviewAndBindingTest::noteTellsWhatTheKeyAlreadyDoes()
{
    QFETCH(QByteArray, config);
    QFETCH(QString, shown);

    const QString first = program->path(QStringLiteral("sof2mp.cfg"));
    program->writeFile(first, config);
    program->targets.addrs = QFile::encodeName(first).toStdString();
    createBindFor("Option7");

    QCOMPARE(ProgramFixture::control<QLineEdit>(main(), "Text2")->text(), QStringLiteral("bind KP_Home Say hi"));
    QCOMPARE(ProgramFixture::wholeNote(*note()), shown);
    QCOMPARE(note()->textFormat(), Qt::PlainText);
    // The question was answered No, so the config must be byte for byte what the test wrote:
    // reading it for the note changes nothing.
    QCOMPARE(ProgramFixture::contentOf(first), config);
}

void GamePreviewAndBindingTest::noteFollowsEachCreateBindAndShowsLongCommandsShortened()
{
    const QString first = program->path(QStringLiteral("sof2mp.cfg"));
    // The command is 108 characters, too wide for the label, and ends in "end" so that the tool
    // tip check below proves the tail is kept there.
    const QByteArray longCommand = "say " + QByteArray(100, 'x') + " end";
    program->writeFile(first, "bind KP_Home " + longCommand + "\r\nbind Ins Say old\r\n");
    program->targets.addrs = QFile::encodeName(first).toStdString();

    createBindFor("Option7");
    const QString text = note()->text();
    // The cut falls inside the quoted command, not at the end of the sentence, so the user still
    // reads that the new bind replaces it.
    QVERIFY2(text.startsWith(QLatin1String("KP_Home already does \"say xxx"))
                 && text.endsWith(QStringLiteral("\u2026\"; the new bind replaces it.")),
             qPrintable(text));
    QVERIFY(note()->fontMetrics().horizontalAdvance(text) <= note()->contentsRect().width());
    QVERIFY(note()->toolTip().contains(QString::fromLatin1(longCommand)));
    // A screen reader reads the whole sentence, unshortened and without markup.
    QCOMPARE(
        note()->accessibleDescription(),
        QStringLiteral("KP_Home already does \"%1\"; the new bind replaces it.").arg(QString::fromLatin1(longCommand)));

    createBindFor("Option8");
    QCOMPARE(note()->text(), QStringLiteral("KP_End is free."));
    // This note fits whole, so it needs no separate description, and the one left by the long
    // command must be gone.
    QVERIFY(note()->accessibleDescription().isEmpty());
    createBindFor("Option27");
    QCOMPARE(note()->text(), QStringLiteral("Ins already does \"Say old\"; the new bind replaces it."));

#ifndef Q_OS_WIN
    // A first target that is a FIFO is never opened for reading: nothing to
    // tell, and no wait for a writer that never comes.
    const QString fifo = program->path(QStringLiteral("fifo.cfg"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    program->targets.addrs = QFile::encodeName(fifo).toStdString();
    createBindFor("Option27");
    QCOMPARE(note()->text(), QStringLiteral("Ins is free."));
#endif

    // A first target that does not exist reads like one without binds: the key is free, and no
    // error takes the note's place.
    program->targets.addrs = QFile::encodeName(program->path(QStringLiteral("missing.cfg"))).toStdString();
    createBindFor("Option27");
    QCOMPARE(note()->text(), QStringLiteral("Ins is free."));
}

void GamePreviewAndBindingTest::noteWarnsWithoutBlockingCreateBind_data()
{
    QTest::addColumn<QString>("otherKey"); // typed into Text1; KP_Home when empty
    QTest::addColumn<QByteArray>("config");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("keyNow"); // the note's line on the key; the question's follows from it
    QTest::addColumn<QStringList>("warnings");
    // The two lists differ where a warning speaks of the replaced command or of the size to come:
    // writing the bind makes the first pointless and the second a fact.
    QTest::addColumn<QStringList>("warningsAfter"); // once the bind is written

    const QString unknown = QStringLiteral("The game knows no key named %1: this bind would do nothing.");
    const QString stops =
        QStringLiteral("sof2mp.cfg holds a NUL byte: the game stops reading there, so this bind would never run.");
    const QString over = QStringLiteral("sof2mp.cfg is %1 KB: the game runs none of a config over 16 KB.");
    const QString free = QStringLiteral("%1 is free.");
    const QString does = QStringLiteral("%1 already does \"%2\"; the new bind replaces it.");
    // Comment lines, CR LF ended, to make a file of `size` bytes.
    const auto filler = [](int size) {
        QByteArray bytes;
        // Full lines are 2 + 96 + 2 = 100 bytes. The loop stops with 100 to 199 bytes to go, and
        // the last line takes all of them, so the total is exact. For 20000 it stops at 19900 and
        // the last line is 100 bytes.
        while (bytes.size() + 200 <= size)
            bytes += "//" + QByteArray(96, 'x') + "\r\n";
        return bytes + "//" + QByteArray(size - bytes.size() - 4, 'x') + "\r\n";
    };

    // The config binds this very name, yet no line tells what the key does now: for a name the
    // game does not know, the warning stands alone.
    QTest::newRow("a key the game does not know")
        << QStringLiteral("NUMPAD7") << QByteArray("bind NUMPAD7 x\r\n") << QStringLiteral("hi") << QString()
        << QStringList{unknown.arg(QStringLiteral("NUMPAD7"))} << QStringList{unknown.arg(QStringLiteral("NUMPAD7"))};
    QTest::newRow("a name past the game's last function key")
        << QStringLiteral("F16") << QByteArray() << QStringLiteral("hi") << QString()
        << QStringList{unknown.arg(QStringLiteral("F16"))} << QStringList{unknown.arg(QStringLiteral("F16"))};
    // The length is given because the text holds a NUL, where a plain C string would end: 16
    // bytes, the NUL and 11 more make 28. The bind before the NUL still counts for the note.
    QTest::newRow("a NUL in the first target, after a bind of the key")
        << QString() << QByteArray("bind KP_Home x\r\n\0bind F1 y\r\n", 28) << QStringLiteral("hi")
        << does.arg(QStringLiteral("KP_Home"), QStringLiteral("x")) << QStringList{stops} << QStringList{stops};
    QTest::newRow("both") << QStringLiteral("KP_7") << QByteArray("\0", 1) << QStringLiteral("hi") << QString()
                          << QStringList{unknown.arg(QStringLiteral("KP_7")), stops}
                          << QStringList{unknown.arg(QStringLiteral("KP_7")), stops};
    // The note speaks of the key the game will understand, TAB, and not of the spelling typed. The
    // warning on +scores is gone afterwards because the new bind has replaced that command.
    QTest::newRow("upper-case hexadecimal digits")
        << QStringLiteral("0xE9") << QByteArray("bind TAB +scores\r\n") << QStringLiteral("gg")
        << does.arg(QStringLiteral("TAB"), QStringLiteral("+scores"))
        << QStringList{QStringLiteral("0xE9 is TAB to the game."),
                       QStringLiteral("TAB now shows the scores (+scores): after this bind it only says \"gg\".")}
        << QStringList{QStringLiteral("0xE9 is TAB to the game.")};
    QTest::newRow("the console key")
        << QStringLiteral("~") << QByteArray() << QStringLiteral("hi") << free.arg(QStringLiteral("~"))
        << QStringList{QStringLiteral("The game opens its console with this key: the bind never runs.")}
        << QStringList{QStringLiteral("The game opens its console with this key: the bind never runs.")};
    // The warning quotes the message as typed, colour code included. Once written, the key no
    // longer fires, so nothing is left to warn about and the note turns white.
    QTest::newRow("a key that fires")
        << QStringLiteral("MOUSE1") << QByteArray("bind MOUSE1 +attack\r\n") << QStringLiteral("^1cover me")
        << does.arg(QStringLiteral("MOUSE1"), QStringLiteral("+attack"))
        << QStringList{QStringLiteral("MOUSE1 now fires (+attack): after this bind it only says \"^1cover me\".")}
        << QStringList{};
    QTest::newRow("a config over 16 KB") << QString() << filler(20000) << QStringLiteral("hi")
                                         << free.arg(QStringLiteral("KP_Home")) << QStringList{over.arg(20)}
                                         << QStringList{over.arg(20)};
    // The 16000 bytes alone are not over the limit. The line "bind KP_Home Say hi" with its line
    // end adds 21, and 16021 is, so the limit tested here lies below 16 x 1024. The wording
    // changes from what would happen to what is so.
    QTest::newRow("a config the bind takes over 16 KB")
        << QString() << filler(16000) << QStringLiteral("hi") << free.arg(QStringLiteral("KP_Home"))
        << QStringList{QStringLiteral(
               "With this bind sof2mp.cfg would be over 16 KB: the game runs none of a config over 16 KB.")}
        << QStringList{over.arg(16)};
    QTest::newRow("a % in the message") << QString() << QByteArray() << QStringLiteral("50% off")
                                        << free.arg(QStringLiteral("KP_Home"))
                                        << QStringList{QStringLiteral("Every % arrives as . in the game.")}
                                        << QStringList{QStringLiteral("Every % arrives as . in the game.")};
}

void GamePreviewAndBindingTest::noteWarnsWithoutBlockingCreateBind()
{
    QFETCH(QString, otherKey);
    QFETCH(QByteArray, config);
    QFETCH(QString, message);
    QFETCH(QString, keyNow);
    QFETCH(QStringList, warnings);
    QFETCH(QStringList, warningsAfter);

    const QString first = program->path(QStringLiteral("sof2mp.cfg"));
    program->writeFile(first, config);
    program->targets.addrs = QFile::encodeName(first).toStdString();
    click("Typ_say");
    if (otherKey.isEmpty()) {
        click("Option7");
    } else {
        // A key outside the options takes two steps: choosing Option17, then typing its name into
        // Text1.
        click("Option17");
        QTest::keyClicks(ProgramFixture::control<QLineEdit>(main(), "Text1"), otherKey);
    }
    // The fetched variable hides the member function of the same name, hence this->message() for
    // the field.
    QTest::keyClicks(this->message(), message);
    // Warned of as soon as chosen, after what the key does now.
    const QStringList lines = keyNow.isEmpty() ? warnings : QStringList{keyNow} + warnings;
    QCOMPARE(ProgramFixture::wholeNote(*note()), lines.join(QLatin1Char('\n')));
    // Never drawn smaller than 8 points: what does not fit is cut with "…",
    // and stands whole in the tool tip.
    QVERIFY(note()->font().pointSizeF() >= 8);
    // The height is measured with the same word wrap inside the label's own rectangle, so this
    // fails if even one line would be drawn outside it.
    QVERIFY(note()->fontMetrics().boundingRect(note()->contentsRect(), Qt::TextWordWrap, note()->text()).height()
            <= note()->contentsRect().height());
    if (note()->text() != lines.join(QLatin1Char('\n')))
        QVERIFY2(note()->text().endsWith(QStringLiteral("\u2026")), qPrintable(note()->text()));
    // The tool tip is rich text, so the quotes in a warning appear there escaped and the expected
    // text must be escaped as well. Testing the last line shows that the end of the note is there.
    QVERIFY2(note()->toolTip().contains(lines.last().toHtmlEscaped()), qPrintable(note()->toolTip()));
    dialogs->answer(QMessageBox::Yes);
    click("Command1");

    // The question shows the line, what the key does now and the warnings, and No is its default.
    const QString key = otherKey.isEmpty() ? QStringLiteral("KP_Home") : otherKey;
    // The expected line uses the key's spelling as the program sends it, which may differ from
    // what was typed, and the message as Latin-1 bytes, as it stands in the file.
    const QByteArray line =
        QByteArray("bind ") + core::console::keyNameAsSent(key.toStdString()).c_str() + " Say " + message.toLatin1();
    QStringList question{QStringLiteral("Are you want to continue?"), QString::fromLatin1(line),
                         QStringLiteral("It goes to 1 file:\n") + first};
    // The question's wording is derived from the note's. "KP_Home is free." loses its full stop
    // and becomes "KP_Home is free now."; a bound key's "already does ...; the new bind replaces
    // it." becomes "now does ...: this bind replaces it." An unknown key has no such line.
    if (keyNow.endsWith(QLatin1String(" is free.")))
        question << keyNow.chopped(1) + QStringLiteral(" now.");
    else if (!keyNow.isEmpty())
        question << keyNow.replace(QStringLiteral(" already does "), QStringLiteral(" now does "))
                        .replace(QStringLiteral("; the new bind replaces it."),
                                 QStringLiteral(": this bind replaces it."));
    // The parts are set apart by blank lines, with the warnings last, so they stand just before
    // the choice.
    QCOMPARE(dialogs->shown.at(0).text, (question + warnings).join(QLatin1String("\n\n")));
    QCOMPARE(dialogs->shown.at(0).buttons, ShownMessage::Buttons::YesNoDefaultNo);
    // What was done, then each warning on a line of its own, what fits of it in view.
    QCOMPARE(ProgramFixture::wholeNote(*note()),
             (QStringList{QStringLiteral("Added to 1 file.")} + warningsAfter).join(QLatin1Char('\n')));
    QVERIFY(note()->wordWrap());
    QVERIFY(note()->fontMetrics().boundingRect(note()->contentsRect(), Qt::TextWordWrap, note()->text()).height()
            <= note()->contentsRect().height());
    // The colour follows the warnings that remain after writing: yellow while there is one, white
    // when the bind has settled them.
    QCOMPARE(note()->palette().color(QPalette::WindowText),
             warningsAfter.isEmpty() ? QColor(Qt::white) : QColor(255, 255, 0));
    // The bind is still asked for and written.
    QCOMPARE(dialogs->shown.size(), 1);
    // The appender ends an unfinished last line first.
    const QByteArray lineEnd = config.isEmpty() || config.endsWith('\n') ? "" : "\r\n";
    QCOMPARE(ProgramFixture::contentOf(first), config + lineEnd + line + "\r\n");

    // A bind with nothing to warn about paints the note as before.
    program->writeFile(first, "bind Ins \"say old\"\r\n");
    // The old message goes first, because one such as "50% off" would bring its own warning into
    // the next note.
    this->message()->clear();
    createBindFor("Option27");
    QCOMPARE(note()->text(), QStringLiteral("Ins already does \"say old\"; the new bind replaces it."));
    QCOMPARE(note()->palette().color(QPalette::WindowText), QColor(Qt::white));
}

void GamePreviewAndBindingTest::noteFollowsTheChoiceAsItIsMade_data()
{
    // Options clicked; "=text" types into the Other box, "+text" into the message.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("line"); // the bind preview: the line Create Bind would write

    const QString replaces = QStringLiteral("Ins already does \"say old\"; the new bind replaces it.");
    // A key alone is enough for the note, while the bind line stays empty until kind, key and
    // message are all there.
    QTest::newRow("a key chosen") << QStringList{"Option27"} << replaces << QString();
    QTest::newRow("before any kind") << QStringList{"Option7", "Option27"} << replaces << QString();
    QTest::newRow("another key chosen") << QStringList{"Option27", "Option7"} << QStringLiteral("KP_Home is free.")
                                        << QString();
    // The typed spelling is repeated in the note, although the bind is found under INS in the
    // config. No step clicks Option17 first, so typing has to make the typed key the chosen one by
    // itself.
    QTest::newRow("a key typed, another spelling")
        << QStringList{"=ins"} << QStringLiteral("ins already does \"say old\"; the new bind replaces it.")
        << QString();
    // The capital is looked up as q, which the config binds to +moveleft. The note therefore has
    // three lines: what q does, why Q became q, and which movement is lost.
    QTest::newRow("a capital typed, for a key that moves")
        << QStringList{"=Q"}
        << QStringLiteral("q already does \"+moveleft\"; the new bind replaces it.\n"
                          "Q is written as q: the game sends letters in lower case.\n"
                          "q now moves left (+moveleft): this bind replaces it.")
        << QString();
    QTest::newRow("an unknown key typed")
        << QStringList{"Typ_say", "=NUMPAD7"}
        << QStringLiteral("The game knows no key named NUMPAD7: this bind would do nothing.") << QString();
    // Text with a blank in it is no key name, so the note stays empty and does not call it
    // unknown.
    QTest::newRow("a typed key half way") << QStringList{"=a b"} << QString() << QString();
    QTest::newRow("the whole choice") << QStringList{"Typ_say", "Option27", "+hi"} << replaces
                                      << QStringLiteral("bind Ins Say hi");
    // Changing the key last must renew both the note and the finished line; a leftover of Ins in
    // either one would fail this row.
    QTest::newRow("never a key chosen before")
        << QStringList{"Typ_say", "Option27", "+hi", "Option7"} << QStringLiteral("KP_Home is free.")
        << QStringLiteral("bind KP_Home Say hi");
    QTest::newRow("a message of blanks is missing")
        << QStringList{"Typ_sayteam", "Option27", "+  "} << replaces << QString();
}

void GamePreviewAndBindingTest::noteFollowsTheChoiceAsItIsMade()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, shown);
    QFETCH(QString, line);

    const QString first = program->path(QStringLiteral("sof2mp.cfg"));
    // The key is in capitals here while Option27 writes it as Ins, so the rows on that key also
    // depend on matching in any letter case.
    program->writeFile(first, "bind INS \"say old\"\r\nbind q +moveleft\r\n");
    program->targets.addrs = QFile::encodeName(first).toStdString();
    for (const QString& step : steps) {
        if (step.startsWith(QLatin1Char('=')))
            QTest::keyClicks(ProgramFixture::control<QLineEdit>(main(), "Text1"), step.mid(1));
        else if (step.startsWith(QLatin1Char('+')))
            QTest::keyClicks(message(), step.mid(1));
        else
            click(step.toLatin1().constData());
    }
    QCOMPARE(ProgramFixture::wholeNote(*note()), shown);
    QCOMPARE(ProgramFixture::control<QLineEdit>(main(), "Text2")->text(), line);
    // Choosing and typing must not ask anything: the question belongs to Create Bind, which no
    // step clicks.
    QVERIFY(dialogs->shown.isEmpty());
}

void GamePreviewAndBindingTest::sayTeamTellsThatWithoutTeamsNoOneSeesIt()
{
    const QString remark = QStringLiteral("In a game without teams, no one sees this.");
    QLabel* under = ProgramFixture::control<QLabel>(main(), "messageNote");
    click("Typ_sayteam");
    QCOMPARE(under->text(), remark);
    // A refusal is told first while the message is written, and the remark comes back after.
    message()->setFocus();
    QTest::keyClicks(message(), QStringLiteral(";"));
    QVERIFY(under->text().startsWith(QLatin1String("; would end")));
    // The semicolon is still in the message; leaving the field is what brings the remark back.
    ProgramFixture::control(main(), "Text1")->setFocus();
    QCOMPARE(under->text(), remark);
    click("Typ_say");
    QVERIFY(under->text().isEmpty());
}

void GamePreviewAndBindingTest::newControlsFitTheFreeSpaceOfTheirFrames_data()
{
    QTest::addColumn<QByteArray>("name");
    // The object name of the direct parent. The geometry checks rely on it, since positions of
    // siblings can be compared just within one parent.
    QTest::addColumn<QString>("frame");
    QTest::newRow("preview") << QByteArray("gamePreview") << QStringLiteral("Frame6");
    QTest::newRow("note") << QByteArray("currentBinding") << QStringLiteral("Frame5");
    QTest::newRow("message note") << QByteArray("messageNote") << QStringLiteral("clientArea");
    QTest::newRow("key name note") << QByteArray("keyNameNote") << QStringLiteral("Frame3");
}

void GamePreviewAndBindingTest::newControlsFitTheFreeSpaceOfTheirFrames()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, frame);

    const QWidget* added = ProgramFixture::control(main(), name.constData());
    const QWidget* container = added->parentWidget();
    QCOMPARE(container->objectName(), frame);
    // One pixel is taken off each side, so a control may not touch the outermost line of its
    // container, where a frame draws its border.
    QVERIFY(container->rect().adjusted(1, 1, -1, -1).contains(added->geometry()));
    for (const QObject* child : container->children()) {
        const auto* sibling = qobject_cast<const QWidget*>(child);
        // The children also include objects that are not widgets, for which the cast gives null.
        // Hidden siblings are compared as well, so a control that appears later must have its
        // place free too.
        if (sibling && sibling != added)
            QVERIFY2(!sibling->geometry().intersects(added->geometry()), qPrintable(sibling->objectName()));
    }
    // The controls added here just show text, so the Tab key must pass them by. The team button is
    // a separate control and does take the focus.
    QCOMPARE(added->focusPolicy(), Qt::NoFocus);
}

QTEST_MAIN(GamePreviewAndBindingTest)
#include "tst_game_preview_and_binding.moc"
