// The game preview under the message box and the note under the bind
// preview that tells what the chosen key already does.
#include "window_test.h"

#include "ui/mainwindow/game_chat_preview.h"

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

using Answer = desktop::MessageBoxes::Answer;

namespace {

// "#rrggbb text", one entry a piece; placeholders carry their «», and what
// the game cuts or never reads is marked.
QStringList described(const std::vector<GameChatPreview::Piece>& pieces)
{
    QStringList out;
    for (const GameChatPreview::Piece& piece : pieces)
        out << piece.colour.name() + QLatin1Char(' ') + piece.text + (piece.lost ? QStringLiteral(" (lost)") : QString());
    return out;
}

// What a screen reader says the control is: for the previews, what they show.
QString nameOf(QWidget* control)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

} // namespace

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
    void newControlsFitTheFreeSpaceOfTheirFrames_data();
    void newControlsFitTheFreeSpaceOfTheirFrames();

private:
    QLineEdit* message() { return ProgramFixture::control<QLineEdit>(main(), "Text3"); }
    GameChatPreview* preview() { return ProgramFixture::control<GameChatPreview>(main(), "GamePreview"); }
    QToolButton* teamButton() { return ProgramFixture::control<QToolButton>(main(), "GamePreviewTeam"); }
    QLabel* note() { return ProgramFixture::control<QLabel>(main(), "CurrentBinding"); }
    void click(const char* name)
    {
        QWidget* control = ProgramFixture::control(main(), name);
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
    QTest::addColumn<QString>("text3");
    QTest::addColumn<QString>("lead");
    QTest::addColumn<QStringList>("pieces");

    QTest::newRow("digits by the game's table, letters by their labels, a shown caret")
        << QStringList{"Typ_say", "type:^1red ^2green ^bOrange ^^7end"}
        << QStringLiteral("^1red ^2green ^bOrange ^^7end") << QString()
        << QStringList{"#ffffff Player: ", "#ff1a1a red ", "#a9c274 green ", "#ff8000 Orange ^", "#ffffff end"};
    QTest::newRow("codes from the palette")
        << QStringList{"Typ_say", "type:a", "Label2", "Label13", "type:b"} << QStringLiteral("a ^1 ^4b") << QString()
        << QStringList{"#ffffff Player: ", "#a9c274 a ", "#ff1a1a  ", "#4c4cff b"};
    QTest::newRow("a token between colours, blanks collapsed")
        << QStringList{"Typ_say", "Label2", "Command2_2", "Label10", "type:x"} << QStringLiteral(" ^1 #h  ^ax")
        << QString()
        << QStringList{"#ffffff Player: ", "#ff1a1a  ", "#ff1a1a \u00abhealth\u00bb", "#ff1a1a  ", "#00ffff x"};
    QTest::newRow("the team form, in the red team") << QStringList{"Typ_sayteam", "type:gg"} << QStringLiteral("gg")
                                                    << QString()
                                                    << QStringList{"#ff1a1a (Player)", "#ffffff : ", "#a9c274 gg"};
    QTest::newRow("no kind yet: said to everyone") << QStringList{"type:gg"} << QStringLiteral("gg") << QString()
                                                   << QStringList{"#ffffff Player: ", "#a9c274 gg"};
    QTest::newRow("a comment cuts the message")
        << QStringList{"Typ_say", "type:gg   wp // later"} << QStringLiteral("gg   wp // later") << QString()
        << QStringList{"#ffffff Player: ", "#a9c274 gg wp", "#ffffff // later (lost)"};
    QTest::newRow("only a comment: nothing said")
        << QStringList{"Typ_say", "type://x"} << QStringLiteral("//x") << QStringLiteral("The game says nothing ")
        << QStringList{"#ffffff //x (lost)"};
    QTest::newRow("Name takes the first word, without its codes in team games")
        << QStringList{"Typ_name", "type:^1Big Boss"} << QStringLiteral("^1Big Boss") << QStringLiteral("New name: ")
        << QStringList{"#ff1a1a Big", "#ff1a1a  Boss (lost)", "#aaaaaa , in team games: ", "#ffffff Big"};
    QTest::newRow("Name as the server cleans it") << QStringList{"Typ_name", "type:^0"} << QStringLiteral("^0")
                                                  << QStringLiteral("New name: ")
                                                  << QStringList{"#ffffff UnnamedPlayer"};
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
        if (step.startsWith(QLatin1String("type:")))
            QTest::keyClicks(message(), step.mid(5));
        else
            click(qPrintable(step));
    }
    QCOMPARE(message()->text(), text3);
    QCOMPARE(preview()->lead(), lead);
    QCOMPARE(described(preview()->pieces()), pieces);

    message()->clear();
    QVERIFY(preview()->pieces().empty());
    QVERIFY(preview()->lead().isEmpty());
}

void GamePreviewAndBindingTest::previewStartsWithTheNameTheFirstTargetSets()
{
    const QString first = program->path(QStringLiteral("sof2mp.cfg"));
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
    click("Typ_name");
    click("Typ_say");
    QCOMPARE(described(preview()->pieces()), QStringList({"#ffffff UnnamedPlayer: ", "#a9c274 hi"}));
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

    const auto countOf = [&](QColor wanted) {
        int count = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                count += picture.pixelColor(x, y) == wanted;
        return count;
    };
    QVERIFY(countOf(QColor(255, 26, 26)) > 10);
    QVERIFY(countOf(QColor(0, 255, 255)) > 10);
    const QColor corner = picture.pixelColor(0, 0);
    QVERIFY2(corner.lightness() < 64, qPrintable(corner.name()));

    // Too long for the line: the end stays in view, and the start is marked as cut.
    message()->setText(QString(120, QLatin1Char('W')) + QStringLiteral("^1WWWW"));
    const QImage longPicture = preview()->grab().toImage();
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
    QCOMPARE(nameOf(preview()), QStringLiteral("Player: gg \u00abhealth\u00bb"));
    QTest::keyClicks(message(), QStringLiteral(" // wp"));
    QCOMPARE(nameOf(preview()), QStringLiteral("Player: gg \u00abhealth\u00bb (the game drops: // wp)"));
    click("Typ_name");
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
    QVERIFY(!teamButton()->isVisible());

    click("Typ_sayteam");
    QVERIFY(teamButton()->isVisible());
    QCOMPARE(teamButton()->accessibleName(), QStringLiteral("Team in the preview: red"));
    QCOMPARE(preview()->team(), core::Side::RedTeam);
    QCOMPARE(described(preview()->pieces()).first(), QStringLiteral("#ff1a1a (Player)"));
    QVERIFY(!teamButton()->geometry().intersects(QRect(0, 0, 1, preview()->height())));

    // The keyboard reaches the button and switches the team, in every preview
    // of the window.
    auto* otherPreview = new GameChatPreview(ProgramFixture::control(main(), "Frame6"));
    otherPreview->showRadioCall("Ann", {"Roger"});
    main().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main()));
    teamButton()->setFocus(Qt::TabFocusReason);
    QVERIFY(teamButton()->hasFocus());
    QTest::keyClick(teamButton(), Qt::Key_Space);
    QCOMPARE(preview()->team(), core::Side::BlueTeam);
    QCOMPARE(teamButton()->accessibleName(), QStringLiteral("Team in the preview: blue"));
    QCOMPARE(described(preview()->pieces()),
             QStringList({"#4c4cff (Player)", "#ffffff : ", "#a9c274 gg"}));
    QCOMPARE(nameOf(preview()), QStringLiteral("(Player): gg"));
    QCOMPARE(otherPreview->team(), core::Side::BlueTeam);
    QCOMPARE(described(otherPreview->pieces()).first(), QStringLiteral("#4c4cff (Ann)"));
    delete otherPreview;

    // Kept through other kinds and messages.
    click("Typ_say");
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
    preview()->showRadioCall("Ann", {});
    QCOMPARE(preview()->lead(), QStringLiteral("The game says nothing "));
    QVERIFY(preview()->pieces().empty());
}

void GamePreviewAndBindingTest::createBindFor(const char* keyOption)
{
    click("Typ_say");
    click(keyOption);
    QTest::keyClicks(message(), QStringLiteral("hi"));
    fakes->messages.answer(Answer::No);
    click("Command1");
}

void GamePreviewAndBindingTest::noteTellsWhatTheKeyAlreadyDoes_data()
{
    QTest::addColumn<QByteArray>("config");
    QTest::addColumn<QString>("shown");

    const QString replaces = QStringLiteral("KP_Home already does \"%1\"; the new bind replaces it.");
    QTest::newRow("the game's quoted form") << QByteArray("unbindall\r\nbind KP_Home \"say_team ^1go; +attack\"\r\n")
                                            << replaces.arg(QStringLiteral("say_team ^1go; +attack"));
    QTest::newRow("this program's form") << QByteArray("seta name x\r\nbind KP_Home Say gg\r\n")
                                         << replaces.arg(QStringLiteral("Say gg"));
    QTest::newRow("twice: the last counts") << QByteArray("bind KP_Home Say one\r\nbind KP_Home \"say two\"\r\n")
                                            << replaces.arg(QStringLiteral("say two"));
    QTest::newRow("another letter case") << QByteArray("bind kp_HOME\t  \"Say  caf\xe9\"\r\n")
                                         << replaces.arg(QStringLiteral("Say  caf\u00e9"));
    QTest::newRow("unbound again on its line") << QByteArray("bind 0x61 x\r\nbind SEMICOLON y\r\nbind KP_HOME \"say a\"; unbind kp_home")
                                               << QString();
    QTest::newRow("not at all") << QByteArray("bind KP_End Say hi\r\nbind KP_Homes x\r\n") << QString();
    QTest::newRow("markup stays text") << QByteArray("bind KP_Home say <b>hi</b>\r\n")
                                       << replaces.arg(QStringLiteral("say <b>hi</b>"));
}

void GamePreviewAndBindingTest::noteTellsWhatTheKeyAlreadyDoes()
{
    QFETCH(QByteArray, config);
    QFETCH(QString, shown);

    const QString first = program->path(QStringLiteral("sof2mp.cfg"));
    program->writeFile(first, config);
    program->setupWindow().targets.addrs = QFile::encodeName(first).toStdString();
    createBindFor("Option7");

    QCOMPARE(ProgramFixture::control<QLineEdit>(main(), "Text2")->text(), QStringLiteral("bind KP_Home Say hi"));
    QCOMPARE(note()->text(), shown);
    QCOMPARE(note()->textFormat(), Qt::PlainText);
    QCOMPARE(ProgramFixture::contentOf(first), config);
}

void GamePreviewAndBindingTest::noteFollowsEachCreateBindAndShowsLongCommandsShortened()
{
    const QString first = program->path(QStringLiteral("sof2mp.cfg"));
    const QByteArray longCommand = "say " + QByteArray(100, 'x') + " end";
    program->writeFile(first, "bind KP_Home " + longCommand + "\r\nbind Ins Say old\r\n");
    program->setupWindow().targets.addrs = QFile::encodeName(first).toStdString();

    createBindFor("Option7");
    const QString text = note()->text();
    QVERIFY2(text.startsWith(QLatin1String("KP_Home already does \"say xxx"))
                 && text.endsWith(QStringLiteral("\u2026\"; the new bind replaces it.")),
             qPrintable(text));
    QVERIFY(note()->fontMetrics().horizontalAdvance(text) <= note()->contentsRect().width());
    QVERIFY(note()->toolTip().contains(QString::fromLatin1(longCommand)));
    // A screen reader reads the whole sentence, unshortened and without markup.
    QCOMPARE(note()->accessibleDescription(), QStringLiteral("KP_Home already does \"%1\"; the new bind replaces it.")
                                                  .arg(QString::fromLatin1(longCommand)));

    createBindFor("Option8");
    QVERIFY(note()->text().isEmpty());
    QVERIFY(note()->accessibleDescription().isEmpty());
    createBindFor("Option27");
    QCOMPARE(note()->text(), QStringLiteral("Ins already does \"Say old\"; the new bind replaces it."));

#ifndef Q_OS_WIN
    // A first target that is a FIFO is never opened for reading: nothing to
    // tell, and no wait for a writer that never comes.
    const QString fifo = program->path(QStringLiteral("fifo.cfg"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    program->setupWindow().targets.addrs = QFile::encodeName(fifo).toStdString();
    createBindFor("Option27");
    QVERIFY(note()->text().isEmpty());
#endif

    program->setupWindow().targets.addrs = QFile::encodeName(program->path(QStringLiteral("missing.cfg"))).toStdString();
    createBindFor("Option27");
    QVERIFY(note()->text().isEmpty());
}

void GamePreviewAndBindingTest::noteWarnsWithoutBlockingCreateBind_data()
{
    QTest::addColumn<QString>("otherKey"); // typed into Text1; KP_Home when empty
    QTest::addColumn<QByteArray>("config");
    QTest::addColumn<QStringList>("warnings");

    const QString unknown = QStringLiteral("The game knows no key named %1: this bind would do nothing.");
    const QString stops
        = QStringLiteral("sof2mp.cfg holds a NUL byte: the game stops reading there, so this bind would never run.");
    QTest::newRow("a key the game does not know") << QStringLiteral("NUMPAD7") << QByteArray("bind NUMPAD7 x\r\n")
                                                 << QStringList{unknown.arg(QStringLiteral("NUMPAD7"))};
    QTest::newRow("a name past the game's last function key")
        << QStringLiteral("F16") << QByteArray() << QStringList{unknown.arg(QStringLiteral("F16"))};
    QTest::newRow("a NUL in the first target") << QString() << QByteArray("bind KP_Home x\r\n\0bind F1 y\r\n", 28)
                                               << QStringList{stops};
    QTest::newRow("both") << QStringLiteral("KP_7") << QByteArray("\0", 1)
                          << QStringList{unknown.arg(QStringLiteral("KP_7")), stops};
}

void GamePreviewAndBindingTest::noteWarnsWithoutBlockingCreateBind()
{
    QFETCH(QString, otherKey);
    QFETCH(QByteArray, config);
    QFETCH(QStringList, warnings);

    const QString first = program->path(QStringLiteral("sof2mp.cfg"));
    program->writeFile(first, config);
    program->setupWindow().targets.addrs = QFile::encodeName(first).toStdString();
    click("Typ_say");
    if (otherKey.isEmpty()) {
        click("Option7");
    } else {
        click("Option17");
        QTest::keyClicks(ProgramFixture::control<QLineEdit>(main(), "Text1"), otherKey);
    }
    QTest::keyClicks(message(), QStringLiteral("hi"));
    // Warned of as soon as chosen.
    QCOMPARE(note()->text(), warnings.join(QLatin1Char('\n')));
    fakes->messages.answer(Answer::Yes);
    click("Command1");

    // The question repeats the warnings, and No is its default.
    QCOMPARE(fakes->messages.shown.at(0).text,
             (QStringList{QStringLiteral("Are you want to continue?")} + warnings).join(QLatin1String("\n\n")));
    QCOMPARE(fakes->messages.shown.at(0).buttons, desktop::MessageBoxes::Buttons::YesNoDefaultNo);
    // What was done, then each warning whole on a line of its own, all in view.
    QCOMPARE(note()->text(), (QStringList{QStringLiteral("Added to 1 file.")} + warnings).join(QLatin1Char('\n')));
    QVERIFY(note()->wordWrap());
    QVERIFY(note()->fontMetrics().boundingRect(note()->contentsRect(), Qt::TextWordWrap, note()->text()).height()
            <= note()->contentsRect().height());
    QCOMPARE(note()->palette().color(QPalette::WindowText), QColor(255, 255, 0));
    // The bind is still asked for and written.
    QCOMPARE(fakes->messages.shown.size(), 1);
    const QByteArray line = "bind " + (otherKey.isEmpty() ? QByteArray("KP_Home") : otherKey.toLatin1()) + " Say hi\r\n";
    // The appender ends an unfinished last line first.
    const QByteArray lineEnd = config.isEmpty() || config.endsWith('\n') ? "" : "\r\n";
    QCOMPARE(ProgramFixture::contentOf(first), config + lineEnd + line);

    // A bind with nothing to warn about paints the note as before.
    program->writeFile(first, "bind Ins \"say old\"\r\n");
    createBindFor("Option27");
    QCOMPARE(note()->text(), QStringLiteral("Ins already does \"say old\"; the new bind replaces it."));
    QCOMPARE(note()->palette().color(QPalette::WindowText), QColor(Qt::white));
}

void GamePreviewAndBindingTest::noteFollowsTheChoiceAsItIsMade_data()
{
    QTest::addColumn<QStringList>("steps"); // options clicked; "=text" types into the Other box
    QTest::addColumn<QString>("shown");

    const QString replaces = QStringLiteral("Ins already does \"say old\"; the new bind replaces it.");
    QTest::newRow("a key chosen") << QStringList{"Option27"} << replaces;
    QTest::newRow("before any kind") << QStringList{"Option7", "Option27"} << replaces;
    QTest::newRow("another key chosen") << QStringList{"Option27", "Option7"} << QString();
    QTest::newRow("a key typed, another spelling")
        << QStringList{"=ins"} << QStringLiteral("ins already does \"say old\"; the new bind replaces it.");
    QTest::newRow("a capital typed") << QStringList{"=Q"}
                                     << QStringLiteral("Q is written as q: the game sends letters in lower case.");
    QTest::newRow("an unknown key typed")
        << QStringList{"Typ_say", "=NUMPAD7"}
        << QStringLiteral("The game knows no key named NUMPAD7: this bind would do nothing.");
    QTest::newRow("a typed key half way") << QStringList{"=a b"} << QString();
}

void GamePreviewAndBindingTest::noteFollowsTheChoiceAsItIsMade()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, shown);

    const QString first = program->path(QStringLiteral("sof2mp.cfg"));
    program->writeFile(first, "bind INS \"say old\"\r\n");
    program->setupWindow().targets.addrs = QFile::encodeName(first).toStdString();
    for (const QString& step : steps) {
        if (step.startsWith(QLatin1Char('=')))
            QTest::keyClicks(ProgramFixture::control<QLineEdit>(main(), "Text1"), step.mid(1));
        else
            click(step.toLatin1().constData());
    }
    QCOMPARE(note()->text(), shown);
    // The bind preview still shows the last line composed: none yet.
    QVERIFY(ProgramFixture::control<QLineEdit>(main(), "Text2")->text().isEmpty());
}

void GamePreviewAndBindingTest::newControlsFitTheFreeSpaceOfTheirFrames_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("frame");
    QTest::newRow("preview") << QByteArray("GamePreview") << QStringLiteral("Frame6");
    QTest::newRow("note") << QByteArray("CurrentBinding") << QStringLiteral("Frame5");
    QTest::newRow("message note") << QByteArray("MessageNote") << QStringLiteral("clientArea");
    QTest::newRow("key name note") << QByteArray("KeyNameNote") << QStringLiteral("Frame3");
}

void GamePreviewAndBindingTest::newControlsFitTheFreeSpaceOfTheirFrames()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, frame);

    const QWidget* added = ProgramFixture::control(main(), name.constData());
    const QWidget* container = added->parentWidget();
    QCOMPARE(container->objectName(), frame);
    QVERIFY(container->rect().adjusted(1, 1, -1, -1).contains(added->geometry()));
    for (const QObject* child : container->children()) {
        const auto* sibling = qobject_cast<const QWidget*>(child);
        if (sibling && sibling != added)
            QVERIFY2(!sibling->geometry().intersects(added->geometry()), qPrintable(sibling->objectName()));
    }
    QCOMPARE(added->focusPolicy(), Qt::NoFocus);
}

QTEST_MAIN(GamePreviewAndBindingTest)
#include "tst_game_preview_and_binding.moc"
