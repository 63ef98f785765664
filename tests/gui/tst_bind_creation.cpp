/*
 * Drives the main window through its own controls and checks the bind line it builds, the messages
 * it shows and the bytes that reach the target files. A typical test names the targets, picks a
 * kind, a key and a message or radio sound, sets the dialog answer and then clicks Command1. After
 * that Text2 holds the line, dialogs->shown lists the messages in order, and the files show what
 * was written. Tests that loop over paths must call sevenTargets() first, because that call fills
 * it. Functions ending in _data feed rows to the test of the same name.
 */
#include "window_test.h"

#ifdef Q_OS_LINUX
#include "platform/core/proc_folder.h"
#endif

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>

#include <memory>
#include <utility>

using Buttons = ShownMessage::Buttons;

// The controls are looked up by object name, so renaming one in the window breaks these tests at
// run time and not at compile time.
class BindCreationTest : public WindowTest {
    Q_OBJECT

private slots:
    void soundGroupShowsExactlyWhileVSayTeamIsTheKind();
    void everyOptionGivesItsToken_data();
    void everyOptionGivesItsToken();
    void confirmedBindReachesEveryNamedTarget_data();
    void confirmedBindReachesEveryNamedTarget();
    void answeringNoWritesNothing();
    void undoTakesBackEachBindNewestFirst();
    void undoLeavesAFileChangedSinceAndNamesIt();
    void bindThatWouldDoSomethingElseIsRefused_data();
    void bindThatWouldDoSomethingElseIsRefused();
    void typingAKeyNameChoosesOther();
    void textTheGameCannotTakeIsRefusedNotLeftOut_data();
    void textTheGameCannotTakeIsRefusedNotLeftOut();
    void bindBeforeAnyTargetIsNamedPointsToOptions();
    void unwritableTargetIsNamedAndTheOthersStillGetTheLine();
    void boxesMakePastedLineBreaksBlanksAndRefuseWhatTheGameCannotRead();
    void realMessageBoxAsksAndYesAppends();
    void questionTellsWhenTheGameRuns_data();
    void questionTellsWhenTheGameRuns();
    void questionDefaultsToNoWhenTheKeyLosesMoreThanTalk_data();
    void questionDefaultsToNoWhenTheKeyLosesMoreThanTalk();
#ifdef Q_OS_LINUX
    void questionSeesARealProcessNamedLikeTheGame();
#endif
    void optionsAndAboutShowTheirOneWindow();

private:
    QLineEdit* box(const char* name) { return ProgramFixture::control<QLineEdit>(main(), name); }
    // Near the left edge: an option button takes clicks on its indicator and caption only.
    void click(const char* name)
    {
        QWidget* control = ProgramFixture::control(main(), name);
        QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(8, control->height() / 2));
    }
    // Seven different targets, the first two already holding a line.
    core::TargetList sevenTargets();
    core::TargetList::Texts paths; // of sevenTargets(), in slot order
};

// Fills paths and returns the same paths as a target list; the caller still has to assign that
// list to program->targets. Only the first two files are created, so one bind exercises both
// appending to a file and creating one.
core::TargetList BindCreationTest::sevenTargets()
{
    // The slots are filled without resizing, so their number comes from the Texts type. Slot 3
    // becomes game3/sof2mp.cfg: every path differs while the file name stays the one the game
    // uses.
    for (std::size_t slot = 0; slot < paths.size(); ++slot)
        paths[slot] = QFile::encodeName(program->path(QStringLiteral("game%1/sof2mp.cfg").arg(slot))).toStdString();
    // The folders have to exist even where the file does not, because a target in a missing folder
    // is reported as a failure and gets no line.
    for (std::size_t slot = 0; slot < paths.size(); ++slot)
        QDir().mkpath(program->path(QStringLiteral("game%1").arg(slot)));
    // Both files end in a line break, so an appended bind starts on a line of its own and the
    // expected content is simply this text followed by the bind.
    program->writeFile(QString::fromStdString(paths[0]), "seta name x\r\n");
    program->writeFile(QString::fromStdString(paths[1]), "seta name x\r\n");
    return core::TargetList::fromTexts(paths);
}

// Switches between the kinds and checks that the sound and message groups take turns, and that
// neither loses what was entered while it was hidden.
void BindCreationTest::soundGroupShowsExactlyWhileVSayTeamIsTheKind()
{
    QWidget* sounds = ProgramFixture::control(main(), "Frame2");
    QWidget* message = ProgramFixture::control(main(), "Frame6");
    QTest::keyClicks(box("Text3"), QStringLiteral("hello"));

    click("Typ_vsayteam");
    QVERIFY(sounds->isVisible());
    QVERIFY(message->isHidden());
    // A sound picked now must still be picked after the group has been hidden and shown again.
    click("Option22");

    // Each of the three text kinds has to swap the groups back; the kind is passed as the failure
    // text to tell which one did not.
    for (const char* kind : {"Typ_name", "Typ_say", "Typ_sayteam"}) {
        click(kind);
        QVERIFY2(sounds->isHidden() && message->isVisible(), kind);
    }
    // The message was typed before the first switch, so this proves that hiding its group did not
    // clear it.
    QCOMPARE(box("Text3")->text(), QStringLiteral("hello"));
    click("Typ_vsayteam");
    QVERIFY(ProgramFixture::control<QRadioButton>(main(), "Option22")->isChecked());
    QVERIFY(ProgramFixture::control(main(), "Frame7")->isVisible());
}

// Varies one group of options at a time and holds the others fixed: keys are tried with Typ_say,
// kinds with Option7, and sounds with Typ_vsayteam and Option7. A failing row therefore points at
// one option.
void BindCreationTest::everyOptionGivesItsToken_data()
{
    QTest::addColumn<QByteArray>("kind");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("sound");
    QTest::addColumn<QString>("line");

    // Option17 has no token of its own: its F5 is the text the test types into Text1. The Option6
    // row, for example, expects "bind KP_leftarrow Say x".
    const std::pair<const char*, const char*> keys[] = {
        {"Option7", "KP_Home"},       {"Option6", "KP_leftarrow"}, {"Option8", "KP_End"},
        {"Option9", "KP_uparrow"},    {"Option28", "Home"},        {"Option10", "KP_5"},
        {"Option11", "KP_downarrow"}, {"Option12", "KP_PgUp"},     {"Option13", "KP_rightarrow"},
        {"Option29", "Del"},          {"Option14", "KP_PgDn"},     {"Option15", "KP_Plus"},
        {"Option16", "KP_Enter"},     {"Option27", "Ins"},         {"Option17", "F5"}};
    for (const auto& [option, token] : keys)
        QTest::addRow("%s", option) << QByteArray("Typ_say") << QByteArray(option) << QByteArray()
                                    << QStringLiteral("bind %1 Say x").arg(QLatin1String(token));

    const std::pair<const char*, const char*> kinds[] = {
        {"Typ_name", "Name"}, {"Typ_say", "Say"}, {"Typ_sayteam", "Say_Team"}};
    for (const auto& [option, token] : kinds)
        QTest::addRow("%s", option) << QByteArray(option) << QByteArray("Option7") << QByteArray()
                                    << QStringLiteral("bind KP_Home %1 x").arg(QLatin1String(token));

    // These are compared letter for letter, so a changed spelling on either side fails its row.
    const std::pair<const char*, const char*> sounds[] = {{"Option5", "Affirmative"},  {"Option18", "Negative"},
                                                          {"Option19", "Cover_Me"},    {"Option20", "Need_Backup"},
                                                          {"Option21", "Advance"},     {"Option22", "Waitting_Orders"},
                                                          {"Option23", "Be_Carefull"}, {"Option24", "Clear"},
                                                          {"Option25", "Sniper"},      {"Option26", "Take_Cover"}};
    for (const auto& [option, token] : sounds)
        QTest::addRow("%s", option) << QByteArray("Typ_vsayteam") << QByteArray("Option7") << QByteArray(option)
                                    << QStringLiteral("bind KP_Home VSay_Team %1").arg(QLatin1String(token));
}

// The same message and key text are typed for every row, so the rows also prove that unused boxes
// stay out of the line: a sound row must not contain x, and only Option17 may give F5.
void BindCreationTest::everyOptionGivesItsToken()
{
    QFETCH(QByteArray, kind);
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, sound);
    QFETCH(QString, line);

    QTest::keyClicks(box("Text3"), QStringLiteral("x"));
    // Typed before the key option is clicked, because typing here selects Option17 and would undo
    // an earlier choice.
    QTest::keyClicks(box("Text1"), QStringLiteral("F5"));
    click(kind.constData());
    click(key.constData());
    // Clicked after the kind, since the sound group is visible only while Typ_vsayteam is chosen.
    if (!sound.isEmpty())
        click(sound.constData());
    // No is enough here, because the line is put into Text2 whatever the answer.
    dialogs->answer(QMessageBox::No);
    click("Command1");
    QCOMPARE(box("Text2")->text(), line);
}

// Each row gives the choices and the exact line they must produce. The vsay_team row types a
// message that must not appear in its line, and the last row types G and expects g, while the
// colour code ^1 goes through untouched.
void BindCreationTest::confirmedBindReachesEveryNamedTarget_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QString>("keyText");
    QTest::addColumn<QByteArray>("kind");
    QTest::addColumn<QByteArray>("sound");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QByteArray>("line");

    QTest::newRow("say") << QByteArray("Option7") << QString() << QByteArray("Typ_say") << QByteArray()
                         << QStringLiteral("hi") << QByteArray("bind KP_Home Say hi");
    QTest::newRow("vsay_team") << QByteArray("Option13") << QString() << QByteArray("Typ_vsayteam")
                               << QByteArray("Option24") << QStringLiteral("ignored")
                               << QByteArray("bind KP_rightarrow VSay_Team Clear");
    QTest::newRow("say_team") << QByteArray("Option28") << QString() << QByteArray("Typ_sayteam") << QByteArray()
                              << QStringLiteral("gg") << QByteArray("bind Home Say_Team gg");
    QTest::newRow("name, typed key") << QByteArray("Option17") << QStringLiteral("MOUSE3") << QByteArray("Typ_name")
                                     << QByteArray() << QStringLiteral("Fred") << QByteArray("bind MOUSE3 Name Fred");
    QTest::newRow("typed capital letter, coloured message")
        << QByteArray("Option17") << QStringLiteral("G") << QByteArray("Typ_say") << QByteArray()
        << QStringLiteral("gg ^1go") << QByteArray("bind g Say gg ^1go");
}

// Follows one confirmed bind from the controls to the line shown, the question asked and the
// content of all seven files.
void BindCreationTest::confirmedBindReachesEveryNamedTarget()
{
    QFETCH(QByteArray, key);
    QFETCH(QString, keyText);
    QFETCH(QByteArray, kind);
    QFETCH(QByteArray, sound);
    QFETCH(QString, message);
    QFETCH(QByteArray, line);

    const core::TargetList targets = sevenTargets();
    program->targets = targets;

    box("Text3")->insert(message); // as typed; keyClicks knows ASCII only
    click(kind.constData());
    click(key.constData());
    // Comes after the key click. In rows with an empty key text this must leave the clicked key
    // chosen; in the others Option17 is already selected.
    box("Text1")->insert(keyText); // as typed; keyClicks knows ASCII only
    if (!sound.isEmpty())
        click(sound.constData());
    dialogs->answer(QMessageBox::Yes);
    click("Command1");

    // The question repeats this line and names its second word as the key. For the row where G was
    // typed that is g, the key as written and not as typed.
    QCOMPARE(box("Text2")->text(), QString::fromLatin1(line));
    QCOMPARE(dialogs->shown.size(), 1);
    QCOMPARE(dialogs->shown[0].title, QStringLiteral("Project1"));
    // The line as written, and what the key does now: it is free.
    QCOMPARE(dialogs->shown[0].text,
             QStringLiteral("Are you want to continue?\n\n%1\n\nIt goes to 7 files.\n\n%2 is free now.")
                 .arg(QString::fromLatin1(line), QString::fromLatin1(line.split(' ').at(1))));
    QCOMPARE(dialogs->shown[0].buttons, Buttons::YesNo);
    // Slots 0 and 1 must keep their old line in front of the new one, while slots 2 to 6 are
    // created with the bind line alone. The line always ends in CR LF.
    for (std::size_t slot = 0; slot < paths.size(); ++slot) {
        const QByteArray before = slot < 2 ? QByteArray("seta name x\r\n") : QByteArray();
        QCOMPARE(ProgramFixture::contentOf(QString::fromStdString(paths[slot])), before + line + "\r\n");
    }
}

// Makes two binds and takes them back one by one, comparing every file with a snapshot taken at
// the matching moment.
void BindCreationTest::undoTakesBackEachBindNewestFirst()
{
    program->targets = sevenTargets();
    auto* undo = main().findChild<QAction*>(QStringLiteral("undoBindAction"));
    // With no bind made yet, the action is disabled and carries its general caption.
    QVERIFY(!undo->isEnabled());
    QCOMPARE(undo->text(), QStringLiteral("&Undo Last Bind"));
    // Taken before any bind. Slots 2 to 6 have no file at this point, so this also records what a
    // missing file reads as.
    QByteArrayList before;
    for (const std::string& path : paths)
        before << ProgramFixture::contentOf(QString::fromStdString(path));

    click("Typ_say");
    click("Option7");
    QTest::keyClicks(box("Text3"), QStringLiteral("hi"));
    dialogs->answer(QMessageBox::Yes);
    click("Command1");
    // The state the first undo has to bring back: the first bind is in place and the second is
    // gone.
    QByteArrayList afterFirst;
    for (const std::string& path : paths)
        afterFirst << ProgramFixture::contentOf(QString::fromStdString(path));
    // Only the key and the message change; the kind is still Typ_say from the first bind.
    click("Option8");
    box("Text3")->setText(QStringLiteral("a&b"));
    dialogs->answer(QMessageBox::Yes);
    click("Command1");
    QVERIFY(undo->isEnabled());
    // An ampersand in an action's text marks a shortcut letter, so the one in the message has to
    // be doubled to be shown. The label checked further down shows it single.
    QCOMPARE(undo->text(), QStringLiteral("&Undo bind KP_End Say a&&b"));

    undo->trigger();
    for (std::size_t slot = 0; slot < paths.size(); ++slot)
        QCOMPARE(ProgramFixture::contentOf(QString::fromStdString(paths[slot])), afterFirst.at(qsizetype(slot)));
    // After one undo the caption moves on to the older bind, which is the next to be taken back.
    QCOMPARE(undo->text(), QStringLiteral("&Undo bind KP_Home Say hi"));
    QCOMPARE(ProgramFixture::control<QLabel>(main(), "currentBinding")->text(),
             QStringLiteral("Took back bind KP_End Say a&b."));

    undo->trigger();
    for (std::size_t slot = 0; slot < paths.size(); ++slot)
        QCOMPARE(ProgramFixture::contentOf(QString::fromStdString(paths[slot])), before.at(qsizetype(slot)));
    // Both binds are gone, so there is nothing left to undo.
    QVERIFY(!undo->isEnabled());
    QCOMPARE(dialogs->shown.size(), 2); // the two questions, nothing more
}

// Undo is decided file by file: one that changed after the bind is left alone and reported, while
// the others are still put back.
void BindCreationTest::undoLeavesAFileChangedSinceAndNamesIt()
{
    program->targets = sevenTargets();
    click("Typ_say");
    click("Option7");
    QTest::keyClicks(box("Text3"), QStringLiteral("hi"));
    dialogs->answer(QMessageBox::Yes);
    click("Command1");
    // The game rewrites the second file.
    const QString rewritten = QString::fromStdString(paths[1]);
    // The bind line is still in the file and only the line before it differs. Finding the line is
    // therefore not enough for undo to touch the file.
    program->writeFile(rewritten, "seta name y\r\nbind KP_Home Say hi\r\n");

    main().findChild<QAction*>(QStringLiteral("undoBindAction"))->trigger();
    QCOMPARE(ProgramFixture::contentOf(QString::fromStdString(paths[0])), QByteArray("seta name x\r\n"));
    QCOMPARE(ProgramFixture::contentOf(rewritten), QByteArray("seta name y\r\nbind KP_Home Say hi\r\n"));
    // The first message is the question for the bind, the second the report from undo.
    QCOMPARE(dialogs->shown.size(), 2);
    // Named as the list names it.
    QVERIFY2(dialogs->shown[1].text.contains(rewritten)
                 && dialogs->shown[1].text.contains(QStringLiteral("changed after the bind was added")),
             qPrintable(dialogs->shown[1].text));
}

// The line is still shown after No, but existing files stay as they were and missing ones are not
// created.
void BindCreationTest::answeringNoWritesNothing()
{
    const core::TargetList targets = sevenTargets();
    program->targets = targets;
    click("Typ_say");
    click("Option7");
    QTest::keyClicks(box("Text3"), QStringLiteral("hi"));
    dialogs->answer(QMessageBox::No);
    click("Command1");

    QCOMPARE(box("Text2")->text(), QStringLiteral("bind KP_Home Say hi"));
    QCOMPARE(ProgramFixture::contentOf(QString::fromStdString(targets.addrs)), QByteArray("seta name x\r\n"));
    // sevenTargets() does not create this file, so it may exist only if something was written.
    QVERIFY(!QFile::exists(QString::fromStdString(targets.fileb)));
    QCOMPARE(dialogs->shown.size(), 1);
}

// Each row leaves out or spoils one choice. The told column is a part of the refusal that must be
// shown, and mend names the control that must receive focus so the player can put it right.
void BindCreationTest::bindThatWouldDoSomethingElseIsRefused_data()
{
    QTest::addColumn<QByteArray>("kind");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QString>("keyText");
    QTest::addColumn<QByteArray>("sound");
    QTest::addColumn<QString>("told");
    QTest::addColumn<QByteArray>("mend");
    QTest::addColumn<QString>("message");
    // A message that is accepted as it stands, so in the rows using it the refusal comes from the
    // other choice.
    const QString kMessage = QStringLiteral("^1Need backup #h");

    QTest::newRow("no key") << QByteArray("Typ_say") << QByteArray() << QString() << QByteArray()
                            << QStringLiteral("Choose a key (2) first.") << QByteArray("Option7") << kMessage;
    QTest::newRow("no bind type") << QByteArray() << QByteArray("Option7") << QString() << QByteArray()
                                  << QStringLiteral("Choose a bind type (1) first.") << QByteArray("Typ_name")
                                  << kMessage;
    QTest::newRow("Other with an empty box")
        << QByteArray("Typ_say") << QByteArray("Option17") << QString() << QByteArray()
        << QStringLiteral("its box is empty") << QByteArray("Text1") << kMessage;
    const QString oneWord = QStringLiteral("one word of plain characters");
    QTest::newRow("Other key with a blank: a movement key would be lost")
        << QByteArray("Typ_say") << QByteArray("Option17") << QStringLiteral("a b") << QByteArray() << oneWord
        << QByteArray("Text1") << kMessage;
    QTest::newRow("Other key beyond plain ASCII")
        << QByteArray("Typ_say") << QByteArray("Option17") << QStringLiteral("\u00e9") << QByteArray() << oneWord
        << QByteArray("Text1") << kMessage;
    QTest::newRow("Other key that starts a comment")
        << QByteArray("Typ_say") << QByteArray("Option17") << QStringLiteral("//") << QByteArray() << oneWord
        << QByteArray("Text1") << kMessage;
    QTest::newRow("VSay_Team with no radio sound: the message is no radio call")
        << QByteArray("Typ_vsayteam") << QByteArray("Option28") << QString() << QByteArray()
        << QStringLiteral("Choose a radio sound (3) first.") << QByteArray("Option5") << kMessage;
    // The game does nothing for say, say_team or name without a word.
    QTest::newRow("Say with no message") << QByteArray("Typ_say") << QByteArray("Option7") << QString() << QByteArray()
                                         << QStringLiteral("Type a message (3) first.") << QByteArray("Text3")
                                         << QString();
    // Blanks alone count as no message, as does a text that is nothing but a comment in the next
    // row.
    QTest::newRow("Say_Team with only blanks")
        << QByteArray("Typ_sayteam") << QByteArray("Option7") << QString() << QByteArray()
        << QStringLiteral("Type a message (3) first.") << QByteArray("Text3") << QStringLiteral("   ");
    QTest::newRow("Name with only a comment")
        << QByteArray("Typ_name") << QByteArray("Option7") << QString() << QByteArray()
        << QStringLiteral("Type a message (3) first.") << QByteArray("Text3") << QStringLiteral("// me");
}

// Each of these used to be written and reported as created, though the game
// would bind another key, refuse the line, or play nothing.
void BindCreationTest::bindThatWouldDoSomethingElseIsRefused()
{
    QFETCH(QByteArray, kind);
    QFETCH(QByteArray, key);
    QFETCH(QString, keyText);
    QFETCH(QByteArray, sound);
    QFETCH(QString, told);
    QFETCH(QByteArray, mend);
    QFETCH(QString, message);

    // Targets are named so that the refusal cannot come from missing files, and so that a wrongly
    // written line would be seen.
    const core::TargetList targets = sevenTargets();
    program->targets = targets;
    box("Text3")->setText(message);
    // An empty name means that the row leaves this group without a choice.
    if (!kind.isEmpty())
        click(kind.constData());
    if (!key.isEmpty())
        click(key.constData());
    box("Text1")->setText(keyText); // as pasted; keyClicks knows ASCII only
    if (!sound.isEmpty())
        click(sound.constData());
    // If a question were asked after all, Yes would let the write go ahead and the file checks
    // below would catch it.
    dialogs->answer(QMessageBox::Yes);
    click("Command1");

    // One message with only an OK button: the refusal takes the place of the question and does not
    // follow it.
    QCOMPARE(dialogs->shown.size(), 1);
    QCOMPARE(dialogs->shown[0].buttons, Buttons::Ok);
    const QString text = dialogs->shown[0].text;
    QVERIFY2(text.startsWith(QStringLiteral("The bind was not created")) && text.contains(told), qPrintable(text));
    // Focus may settle only after events have been handled, so it is polled. For the row without a
    // key it must land on Option7, for a bad typed key on Text1.
    QTRY_COMPARE(QApplication::focusWidget(), ProgramFixture::control(main(), mend.constData()));
    // A refused bind leaves no line behind that could be taken for a created one.
    QVERIFY(box("Text2")->text().isEmpty());
    for (std::size_t slot = 0; slot < paths.size(); ++slot) {
        const QByteArray before = slot < 2 ? QByteArray("seta name x\r\n") : QByteArray();
        QCOMPARE(ProgramFixture::contentOf(QString::fromStdString(paths[slot])), before);
    }
}

// Starts from another chosen key, Option7, to show that typing in Text1 overrides it.
void BindCreationTest::typingAKeyNameChoosesOther()
{
    click("Typ_say");
    click("Option7");
    QTest::keyClicks(box("Text3"), QStringLiteral("hi"));
    QTest::keyClicks(box("Text1"), QStringLiteral("F"));
    // Checked after the first letter: the switch must not wait until the name is complete.
    QVERIFY(ProgramFixture::control<QRadioButton>(main(), "Option17")->isChecked());
    QTest::keyClicks(box("Text1"), QStringLiteral("5"));
    dialogs->answer(QMessageBox::No);
    click("Command1");
    QCOMPARE(box("Text2")->text(), QStringLiteral("bind F5 Say hi"));

    // A capital letter goes in as the game sends it, and the note says so.
    box("Text1")->clear();
    // Only the key text is replaced; kind and message are kept, so the line differs from the
    // previous one in the key alone.
    QTest::keyClicks(box("Text1"), QStringLiteral("Q"));
    click("Command1");
    QCOMPARE(box("Text2")->text(), QStringLiteral("bind q Say hi"));
    const QString note = ProgramFixture::control<QLabel>(main(), "currentBinding")->text();
    QVERIFY2(note.contains(QStringLiteral("Q is written as q")), qPrintable(note));
}

// Each row puts one unusable text into either the message box or the key box. The texts hold
// characters the game cannot take, a semicolon that would start a second command, or a quote.
void BindCreationTest::textTheGameCannotTakeIsRefusedNotLeftOut_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("text");
    QTest::newRow("message beyond the game's characters") << QByteArray("Text3") << QStringLiteral("5\u20ac");
    QTest::newRow("key name beyond the game's characters") << QByteArray("Text1") << QStringLiteral("\u65e5");
    QTest::newRow("message that would run a command") << QByteArray("Text3") << QStringLiteral("gg;quit");
    QTest::newRow("message with a quote") << QByteArray("Text3") << QStringLiteral("say \"hi\"");
    QTest::newRow("message the chat would not show whole") << QByteArray("Text3") << QStringLiteral("caf\u00e9");
    QTest::newRow("key name that would run a command") << QByteArray("Text1") << QStringLiteral("F1;quit");
}

// A caller may take a box's validator away; Create Bind still never writes a
// bind whose key or message went missing on the way to the game's bytes.
void BindCreationTest::textTheGameCannotTakeIsRefusedNotLeftOut()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, text);

    const core::TargetList targets = sevenTargets();
    program->targets = targets;
    click("Typ_say");
    click("Option17");
    // With the validator in place the box could change or reject the text itself, and the check
    // made by Command1 would not be reached.
    box(name.constData())->setValidator(nullptr);
    box(name.constData())->setText(text);
    click("Command1");

    QCOMPARE(dialogs->shown.size(), 1);
    QCOMPARE(dialogs->shown[0].buttons, Buttons::Ok);
    QVERIFY2(dialogs->shown[0].text.startsWith(QStringLiteral("The bind was not created")),
             qPrintable(dialogs->shown[0].text));
    // Neither a shortened line nor the full one may be shown, and the file checked next must be
    // unchanged.
    QVERIFY(box("Text2")->text().isEmpty());
    QCOMPARE(ProgramFixture::contentOf(QString::fromStdString(targets.addrs)), QByteArray("seta name x\r\n"));
}

// Leaves program->targets as the fixture made it. The question is still asked, and only after Yes
// does the second message send the player to the options.
void BindCreationTest::bindBeforeAnyTargetIsNamedPointsToOptions()
{
    click("Typ_say");
    click("Option7");
    QTest::keyClicks(box("Text3"), QStringLiteral("hi"));
    dialogs->answer(QMessageBox::Yes);
    click("Command1");

    QCOMPARE(dialogs->shown.size(), 2);
    const ShownMessage& told = dialogs->shown[1];
    QCOMPARE(told.buttons, Buttons::Ok);
    QCOMPARE(told.title, QStringLiteral("Project1"));
    QVERIFY2(told.text.contains(QStringLiteral("first configuration file is not named yet"))
                 && told.text.contains(QStringLiteral("File > Options")),
             qPrintable(told.text));
    // The main window has to stay open, so the choices made are not lost while the files are being
    // named.
    QVERIFY(main().isVisible());
}

// One failing target must not stop the rest, and the message must name the one that failed without
// naming a file that was written.
void BindCreationTest::unwritableTargetIsNamedAndTheOthersStillGetTheLine()
{
    core::TargetList targets = sevenTargets();
    // Its folder is never created, so the file cannot be opened for writing.
    const QString missing = program->path(QStringLiteral("no such folder/sof2mp.cfg"));
    targets.fileb = QFile::encodeName(missing).toStdString();
    program->targets = targets;
    click("Typ_say");
    click("Option29");
    QTest::keyClicks(box("Text3"), QStringLiteral("hi"));
    dialogs->answer(QMessageBox::Yes);
    click("Command1");

    QCOMPARE(dialogs->shown.size(), 2);
    const QString told = dialogs->shown[1].text;
    QVERIFY2(told.contains(missing) && !told.contains(QString::fromStdString(targets.addrs)), qPrintable(told));
    // This file did not exist before, so its whole content is the one new line.
    QCOMPARE(ProgramFixture::contentOf(QString::fromStdString(targets.filef)), QByteArray("bind Del Say hi\r\n"));
}

void BindCreationTest::boxesMakePastedLineBreaksBlanksAndRefuseWhatTheGameCannotRead()
{
    // Words never run together: a line break (CR LF too) or a tab is one blank.
    QApplication::clipboard()->setText(QStringLiteral("one\r\ntwo\nthree\tfour"));
    // Both boxes follow the same rule, although one takes a key name and the other a message.
    for (const char* name : {"Text1", "Text3"}) {
        QLineEdit* edit = box(name);
        edit->setFocus();
        edit->paste();
        QCOMPARE(edit->text(), QStringLiteral("one two three four"));
        // The cursor has to end up behind the pasted text, or the next insertion would land in the
        // middle of it.
        QCOMPARE(edit->cursorPosition(), edit->text().size());
        // Of the three characters inserted only the exclamation mark may remain; the other two are
        // dropped without taking it with them.
        edit->insert(QStringLiteral("\u65e5\u0416!"));
        QCOMPARE(edit->text(), QStringLiteral("one two three four!"));
    }

    // A path is no words: its pasted line end goes.
    QApplication::clipboard()->setText(QStringLiteral("/home/p\u0416/sof2mp.cfg\r\n"));
    QLineEdit* setupBox = ProgramFixture::control<QLineEdit>(program->setupWindow(), "Text4");
    setupBox->paste();
    // The Cyrillic letter stays here, unlike in the two boxes above, because a path may hold
    // characters that a bind may not.
    QCOMPARE(setupBox->text(), QStringLiteral("/home/p\u0416/sof2mp.cfg"));
}

// Pins down the whole question for one bind: text, title, buttons, the absence of an icon and the
// window it belongs to.
void BindCreationTest::realMessageBoxAsksAndYesAppends()
{
    const core::TargetList targets = sevenTargets();
    program->targets = targets;
    click("Typ_say");
    click("Option29");
    QTest::keyClicks(box("Text3"), QStringLiteral("hi"));
    dialogs->answer(QMessageBox::Yes);
    click("Command1");

    QCOMPARE(dialogs->shown.size(), 1);
    const ShownMessage& question = dialogs->shown[0];
    QCOMPARE(question.text,
             QStringLiteral("Are you want to continue?\n\nbind Del Say hi\n\nIt goes to 7 files.\n\nDel is free now."));
    QCOMPARE(question.title, QStringLiteral("Project1"));
    QVERIFY(!question.hasIcon);
    QCOMPARE(question.buttons, Buttons::YesNo);
    // The question belongs to the main window, so it stays in front of it.
    QCOMPARE(question.parent.data(), static_cast<QWidget*>(&main()));
    QCOMPARE(ProgramFixture::contentOf(QString::fromStdString(targets.filef)), QByteArray("bind Del Say hi\r\n"));
}

namespace {

// Fits one case only: Typ_say, Option29 and the message hi, sent to the files of sevenTargets()
// while Del is unbound. Tests comparing with it have to make exactly that bind.
const QString kQuestion =
    QStringLiteral("Are you want to continue?\n\nbind Del Say hi\n\nIt goes to 7 files.\n\nDel is free now.");
// Appended to kQuestion with nothing in between, so it brings its own blank line.
const QString kGameRuns =
    QStringLiteral("\n\nSOF2 is running, and it rewrites sof2mp.cfg when a setting changes or when it quits. "
                   "To keep this bind, type /exec sof2mp.cfg in the game's console after creating it.");

} // namespace

// A game counts by the last part of its name, whatever the case: sof2mp.exe and a full Windows
// path ending in SoF2MP.exe both add the warning, while sof2sp.exe does not.
void BindCreationTest::questionTellsWhenTheGameRuns_data()
{
    QTest::addColumn<QStringList>("processes");
    QTest::addColumn<QString>("question");

    QTest::newRow("no game") << QStringList{"systemd", "/usr/bin/wine64-preloader", "sof2sp.exe"} << kQuestion;
    QTest::newRow("the game by its short name") << QStringList{"bash", "sof2mp.exe"} << kQuestion + kGameRuns;
    QTest::newRow("the game run by Wine") << QStringList{"C:\\Games\\SOF2\\SoF2MP.exe"} << kQuestion + kGameRuns;
}

void BindCreationTest::questionTellsWhenTheGameRuns()
{
    QFETCH(QStringList, processes);
    QFETCH(QString, question);

    // The names go into the fixture's process list, so the result depends on the row's names and
    // no game has to be started.
    for (const QString& name : processes)
        program->processes.names.push_back(name.toStdString());
    const core::TargetList targets = sevenTargets();
    program->targets = targets;
    click("Typ_say");
    click("Option29");
    QTest::keyClicks(box("Text3"), QStringLiteral("hi"));
    dialogs->answer(QMessageBox::Yes);
    click("Command1");

    QCOMPARE(dialogs->shown.size(), 1);
    QCOMPARE(dialogs->shown[0].text, question);
    // Only told: Yes still appends.
    QCOMPARE(ProgramFixture::contentOf(QString::fromStdString(targets.filef)), QByteArray("bind Del Say hi\r\n"));
}

// Each row sets what Del does before the bind. Losing say, say_team, vsay_team or name keeps the
// normal default, but one other command in the list, such as disconnect after say bye, is enough
// to make No the default. DEL, del and Del all stand for the same key.
void BindCreationTest::questionDefaultsToNoWhenTheKeyLosesMoreThanTalk_data()
{
    QTest::addColumn<QByteArray>("config");
    QTest::addColumn<QString>("keyNow");
    QTest::addColumn<bool>("noByDefault");

    QTest::newRow("free") << QByteArray("seta name x\r\n") << QStringLiteral("Del is free now.") << false;
    QTest::newRow("a chat") << QByteArray("bind DEL \"say old; say_team x\"\r\n")
                            << QStringLiteral("Del now does \"say old; say_team x\": this bind replaces it.") << false;
    QTest::newRow("a radio call and a name") << QByteArray("bind del \"vsay_team clear; name Ann\"\r\n")
                                             << QStringLiteral("Del now does \"vsay_team clear; name Ann\": this bind "
                                                               "replaces it.")
                                             << false;
    // The command has no quotes in the file, yet the question shows it quoted like the others.
    QTest::newRow("a command that is no chat")
        << QByteArray("bind Del kill\r\n") << QStringLiteral("Del now does \"kill\": this bind replaces it.") << true;
    QTest::newRow("a chat and a command") << QByteArray("bind Del \"say bye; disconnect\"\r\n")
                                          << QStringLiteral("Del now does \"say bye; disconnect\": this bind "
                                                            "replaces it.")
                                          << true;
}

void BindCreationTest::questionDefaultsToNoWhenTheKeyLosesMoreThanTalk()
{
    QFETCH(QByteArray, config);
    QFETCH(QString, keyNow);
    QFETCH(bool, noByDefault);

    program->targets = sevenTargets();
    // Has to follow sevenTargets(), which writes its own line into this file and would otherwise
    // replace the row's content.
    program->writeFile(QString::fromStdString(paths[0]), config);
    click("Typ_say");
    click("Option29");
    QTest::keyClicks(box("Text3"), QStringLiteral("hi"));
    dialogs->answer(QMessageBox::No);
    click("Command1");

    QCOMPARE(dialogs->shown.size(), 1);
    QCOMPARE(dialogs->shown[0].text,
             QStringLiteral("Are you want to continue?\n\nbind Del Say hi\n\nIt goes to 7 files.\n\n") + keyNow);
    // The two kinds of question have the same buttons and differ only in which one is preselected.
    QCOMPARE(dialogs->shown[0].buttons, noByDefault ? Buttons::YesNoDefaultNo : Buttons::YesNo);
    // Answered No, so the old binding must still be there unchanged.
    QCOMPARE(ProgramFixture::contentOf(QString::fromStdString(paths[0])), config);
}

#ifdef Q_OS_LINUX
// Checks the path from a running program to the warning with a real process, where the test above
// uses names from a list.
void BindCreationTest::questionSeesARealProcessNamedLikeTheGame()
{
    // A copy of sleep whose program file is sof2mp.exe, seen through /proc.
    const QString gamePath = program->path(QStringLiteral("game/sof2mp.exe"));
    // QFile::copy() does not create folders, so the target folder has to be there first.
    QVERIFY(QDir().mkpath(QFileInfo(gamePath).absolutePath()));
    QVERIFY(QFile::copy(QStringLiteral("/bin/sleep"), gamePath));
    QProcess game;
    // Sleeping for 600 seconds keeps the process alive well beyond the click that has to see it.
    game.start(gamePath, {QStringLiteral("600")});
    QVERIFY(game.waitForStarted());
    const platform::ProcFolder proc;
    // Only the address is handed over, so proc has to stay alive while Command1 looks for the
    // game.
    program->processes.alsoSeen = &proc;

    program->targets = sevenTargets();
    click("Typ_say");
    click("Option29");
    QTest::keyClicks(box("Text3"), QStringLiteral("hi"));
    click("Command1");
    // Ended and waited for before the checks, because a failing check returns at once and would
    // leave the process running until the QProcess is destroyed.
    game.kill();
    game.waitForFinished();

    QCOMPARE(dialogs->shown.size(), 1);
    QCOMPARE(dialogs->shown[0].text, kQuestion + kGameRuns);
}
#endif

// Both windows open beside the main one, neither modal nor owned by it, so the player can go on
// using the main window.
void BindCreationTest::optionsAndAboutShowTheirOneWindow()
{
    QAction* options = main().findChild<QAction*>(QStringLiteral("options"));
    options->trigger();
    QWidget* setup = &program->setupWindow();
    QVERIFY(setup->isVisible());
    QVERIFY(!setup->isModal() && !setup->parentWidget());
    // A second request while the window is open must lead to the same window and not to another.
    options->trigger();
    QCOMPARE(&program->setupWindow(), setup);

    main().findChild<QAction*>(QStringLiteral("About"))->trigger();
    QVERIFY(program->aboutWindow().isVisible());
    QVERIFY(!program->aboutWindow().isModal() && !program->aboutWindow().parentWidget());
    QVERIFY(main().isEnabled());
}

QTEST_MAIN(BindCreationTest)
#include "tst_bind_creation.moc"
