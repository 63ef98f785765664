// What the game would turn into commands, drop or cut never enters the
// message or the free key name, however it comes, and the note under the box
// says why.
#include "ui/widgets/game_input.h"
#include "window_test.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <memory>

namespace {

// The note is compared as a whole string, so its exact wording, down to the missing full stop at
// its end, is part of what these cases hold fixed.
const QString kSemicolonInMessage = QStringLiteral("; would end the message and run the rest as a command");
// The same character gets a different reason in the other box, so the two texts have to stay
// apart: one speaks of the message, this one of the key name.
const QString kSemicolonInKey = QStringLiteral("; would end the key name and run the rest as a command");

} // namespace

// The two boxes under test are Text3, the message, and Text1, the key name. Both are reached by
// object name, so renaming a control in the window breaks these cases.
class RefusedCharactersTest : public WindowTest {
    Q_OBJECT

private slots:
    void typedOrPastedRefusalsLeaveTheRestAndANote_data();
    void typedOrPastedRefusalsLeaveTheRestAndANote();
    void noteStaysWhileTheMessageIsWritten();
    void aCallersSetTextIsKeptClean();
    void colourCodesAndTokensNeverBringARefusedCharacter();
    void messageNoteLeavesWithTheMessageArea();

private:
    // Looks the box up again on each call, so no widget pointer is kept from one case to the next.
    QLineEdit* box(const char* name) { return ProgramFixture::control<QLineEdit>(main(), name); }
    QLabel* note(const char* name) { return ProgramFixture::control<QLabel>(main(), name); }
    // Pairs a box with the note under it. Whatever is not Text3 counts as the key name, so a row
    // for a third box would need its own answer here and in the check that ends the
    // typed-or-pasted case.
    static const char* noteOf(const QByteArray& box) { return box == "Text3" ? "messageNote" : "keyNameNote"; }
};

// The values of a row go in by position, in the order the columns are added here: box, how, input,
// kept, note. An empty note means that nothing may be told.
void RefusedCharactersTest::typedOrPastedRefusalsLeaveTheRestAndANote_data()
{
    QTest::addColumn<QByteArray>("box");
    QTest::addColumn<QString>("how"); // "type", "insert" (typed beyond ASCII) or "paste"
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("note");

    // Only the refused character goes; what follows it still arrives, so "gg;quit" becomes
    // "ggquit" and the text after the ; is not lost.
    QTest::newRow("typed ; in the message") << QByteArray("Text3") << "type"
                                            << "gg;quit"
                                            << "ggquit" << kSemicolonInMessage;
    QTest::newRow("pasted ; in the message") << QByteArray("Text3") << "paste"
                                             << "gg;unbindall"
                                             << "ggunbindall" << kSemicolonInMessage;
    QTest::newRow("typed quotes in the message")
        << QByteArray("Text3") << "type"
        << "say \"hi\""
        << "say hi"
        << "\" cannot travel in a bind: the game would drop it and group the words after it";
    // A letter with a plain form is replaced instead of dropped, so the length stays the same
    // here: five characters in, five out.
    QTest::newRow("an accented letter is written plain")
        << QByteArray("Text3") << "insert"
        << "caf\u00e9!"
        << "cafe!"
        << "\u00e9 is written as e: the game's chat shows plain ASCII characters only.";
    // One letter may become two: the six characters typed are seven in the box. Room in the box
    // therefore has to be counted after the rewriting.
    QTest::newRow("a letter written out")
        << QByteArray("Text3") << "insert"
        << "Stra\u00dfe"
        << "Strasse"
        << "\u00df is written as ss: the game's chat shows plain ASCII characters only.";
    // With no plain form to fall back on, the character is dropped and only "50" is left.
    QTest::newRow("beyond ASCII and no letter")
        << QByteArray("Text3") << "insert"
        << "50\u20ac"
        << "50"
        << "\u20ac would be lost: the game's chat shows plain ASCII characters only";
    // Six spots are altered but five lines are told: the second euro sign adds none. The line
    // break's two characters, \r\n, make a single blank, so "kill" and "gg" end up one blank
    // apart. The lines follow the input: euro sign, quote, semicolon, line break, accent.
    QTest::newRow("pasted: every reason is told once, in the order met")
        << QByteArray("Text3") << "paste"
        << ":) \u20ac\"kill;\u20ac\r\ngg\u00e9"
        << ":) kill gge"
        << "\u20ac would be lost: the game's chat shows plain ASCII characters only\n"
           "\" cannot travel in a bind: the game would drop it and group the words after it\n"
               + kSemicolonInMessage
               + "\nA line break or tab became a blank: a bind is one line.\n"
                 "\u00e9 is written as e: the game's chat shows plain ASCII characters only.";
    // The order shows in the count. The 300 pasted characters hold 150 x, and filtering first
    // leaves enough to fill all 132 places. Cutting to 132 first would leave 66 semicolons and 66
    // x, so only 66 x would be kept. Both reasons are told, the refusal before the full box.
    QTest::newRow("a long paste is filtered before it is cut")
        << QByteArray("Text3") << "paste" << QString(";x").repeated(150) << QString(132, QLatin1Char('x'))
        << kSemicolonInMessage + "\nThe message is full: the box holds 132 characters.";
    QTest::newRow("a pasted tab in the key name is a blank")
        << QByteArray("Text1") << "paste"
        << "KP\t5"
        << "KP 5"
        << "A line break or tab became a blank: a bind is one line.";
    // Nothing here is refused, so the full box is the only reason told for the 68 characters that
    // are cut.
    QTest::newRow("a long paste is cut to the box")
        << QByteArray("Text3") << "paste" << QString(200, QLatin1Char('w')) << QString(132, QLatin1Char('w'))
        << "The message is full: the box holds 132 characters.";
    // One key more than the box holds: the first 132 are taken, and the last one alone brings the
    // note.
    QTest::newRow("typing stops at the box's end")
        << QByteArray("Text3") << "type" << QString(133, QLatin1Char('w')) << QString(132, QLatin1Char('w'))
        << "The message is full: the box holds 132 characters.";
    // These characters have an effect in the game but are allowed, so the text stays as typed and
    // the note stays empty.
    QTest::newRow("a comment and the caret stay: the preview shows their effect") << QByteArray("Text3") << "type"
                                                                                  << "^^ // ~"
                                                                                  << "^^ // ~"
                                                                                  << "";
    QTest::newRow("typed ; in the key name") << QByteArray("Text1") << "type"
                                             << "F1;"
                                             << "F1" << kSemicolonInKey;
    QTest::newRow("pasted quote in the key name")
        << QByteArray("Text1") << "paste"
        << "\"F1\""
        << "F1"
        << "\" cannot travel in a bind: the game would drop it and read the key name differently";
    // The rule depends on the box: the message writes this letter as e, while the key name keeps
    // it untouched and tells nothing.
    QTest::newRow("an accent is a key name") << QByteArray("Text1") << "insert"
                                             << "\u00e9"
                                             << "\u00e9"
                                             << "";
}

void RefusedCharactersTest::typedOrPastedRefusalsLeaveTheRestAndANote()
{
    // The local names box and note hide the member functions of the same name, which is why those
    // are called through this-> below.
    QFETCH(QByteArray, box);
    QFETCH(QString, how);
    QFETCH(QString, input);
    QFETCH(QString, kept);
    QFETCH(QString, note);

    QLineEdit* edit = this->box(box.constData());
    edit->setFocus();
    if (how == QLatin1String("type")) {
        // Sends one key at a time, so a refused character is met alone, with the text before it
        // already in the box.
        QTest::keyClicks(edit, input);
    } else if (how == QLatin1String("insert")) {
        // Hands over the whole string in one step instead of key by key.
        edit->insert(input);
    } else {
        // The clipboard has to hold the row's input before the paste. A "how" that is neither
        // "type" nor "insert" ends up here too, so a misspelt one would silently paste.
        QApplication::clipboard()->setText(input);
        edit->paste();
    }
    // The text is compared first: if it differs, the case ends here and the note is not looked at.
    QCOMPARE(edit->text(), kept);
    QCOMPARE(ProgramFixture::wholeNote(*this->note(noteOf(box))), note);
    // Holds the box to the rule itself, not just to the row: refusal() must have nothing against a
    // character that was let in, and it is asked for the same box the row filled.
    for (QChar c : edit->text())
        QVERIFY(!ui::GameInput::refusal(box == "Text3" ? ui::GameInput::Box::Message : ui::GameInput::Box::KeyName, c));
}

// Follows one note through its life: it comes with the refusal, outlasts further writing and even
// an emptied box, and goes when the player moves on to the other box.
void RefusedCharactersTest::noteStaysWhileTheMessageIsWritten()
{
    // Focus moves between widgets only take effect in an active window, and the note's leaving
    // further down depends on the message box losing the focus.
    main().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main()));
    QLineEdit* message = box("Text3");
    message->setFocus();
    QTest::keyClicks(message, QStringLiteral("gg;wp"));
    QCOMPARE(note("messageNote")->text(), kSemicolonInMessage);
    // A refusal in one box must not speak under the other.
    QVERIFY(note("keyNameNote")->text().isEmpty());

    // The text that caused the note is now gone and only accepted characters follow, yet the note
    // has to stay, so that a player who looks up late can still read why something is missing.
    message->selectAll();
    QTest::keyClick(message, Qt::Key_Backspace);
    QTest::keyClicks(message, QStringLiteral("ok"));
    QCOMPARE(note("messageNote")->text(), kSemicolonInMessage);

    // Moving the focus is what clears the note, not the next accepted key.
    box("Text1")->setFocus();
    QVERIFY(note("messageNote")->text().isEmpty());
    QTest::keyClicks(box("Text1"), QStringLiteral(";"));
    QCOMPARE(note("keyNameNote")->text(), kSemicolonInKey);
}

void RefusedCharactersTest::aCallersSetTextIsKeptClean()
{
    // setText bypasses a validator's refusal, but not its rewriting.
    box("Text3")->setText(QStringLiteral("hi;quit\"x\u00e9"));
    // The ; and the quote are dropped and the accented letter is rewritten, so text set by code
    // ends up as it would if typed.
    QCOMPARE(box("Text3")->text(), QStringLiteral("hiquitxe"));
    // The same holds for the key name, where "KP;\"5" closes up to "KP5".
    box("Text1")->setText(QStringLiteral("KP;\"5"));
    QCOMPARE(box("Text1")->text(), QStringLiteral("KP5"));
}

// Clicks the controls that add colour codes and tokens to the message, and checks that what they
// add passes the same rule as typed text.
void RefusedCharactersTest::colourCodesAndTokensNeverBringARefusedCharacter()
{
    ProgramFixture::control<QRadioButton>(main(), "Typ_say")->setChecked(true);
    // These eleven labels add three characters each.
    for (const char* label : {"Label2", "Label3", "Label4", "Label5", "Label7", "Label13", "Label12", "Label10",
                              "Label8", "Label14", "Label15"})
        QTest::mouseClick(ProgramFixture::control(main(), label), Qt::LeftButton);
    // The eight buttons Command2_2 to Command2_9 add four characters each.
    for (int index = 2; index <= 9; ++index)
        QTest::mouseClick(ProgramFixture::control(main(), qPrintable(QStringLiteral("Command2_%1").arg(index))),
                          Qt::LeftButton);
    const QString text = box("Text3")->text();
    // 33 and 32 make 65, well below the 132 the box holds, so nothing is cut. The exact size
    // matters: a refused character would have been dropped before the loop below could see it, and
    // only the count would show the loss.
    QCOMPARE(text.size(), 11 * 3 + 8 * 4);
    for (QChar c : text)
        QVERIFY2(!ui::GameInput::refusal(ui::GameInput::Box::Message, c), qPrintable(text));
    // An empty note is the second sign that nothing was turned away on the way in.
    QVERIFY(note("messageNote")->text().isEmpty());
}

void RefusedCharactersTest::messageNoteLeavesWithTheMessageArea()
{
    // Raises the note first, since an empty one would prove nothing about hiding and returning.
    QTest::keyClicks(box("Text3"), QStringLiteral(";"));
    QVERIFY(note("messageNote")->isVisible());
    // The point near the left edge is where a radio button has its circle. A click in the middle
    // can miss, because a radio button wider than its label does not react in its empty part.
    QTest::mouseClick(ProgramFixture::control(main(), "Typ_vsayteam"), Qt::LeftButton, {}, QPoint(8, 12));
    QVERIFY(!note("messageNote")->isVisible());
    QTest::mouseClick(ProgramFixture::control(main(), "Typ_say"), Qt::LeftButton, {}, QPoint(8, 12));
    // Back at the first choice the note is seen again without another ; being typed.
    QVERIFY(note("messageNote")->isVisible());
}

QTEST_MAIN(RefusedCharactersTest)
#include "tst_refused_characters.moc"
