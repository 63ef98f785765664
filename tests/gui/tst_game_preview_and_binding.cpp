// The game preview under the message box and the note under the bind
// preview that tells what the chosen key already does.
#include "fake_services.h"
#include "program_fixture.h"

#include "ui/mainwindow/game_chat_preview.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <memory>

#include <sys/stat.h>

using Answer = platform::MessageBoxes::Answer;

namespace {

// "#rrggbb text", one entry a piece; placeholders carry their «».
QStringList described(const std::vector<GameChatPreview::Piece>& pieces)
{
    QStringList out;
    for (const GameChatPreview::Piece& piece : pieces)
        out << piece.colour.name() + QLatin1Char(' ') + piece.text;
    return out;
}

} // namespace

class GamePreviewAndBindingTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void previewShowsTheMessageAsTheGameWill_data();
    void previewShowsTheMessageAsTheGameWill();
    void previewPaintsTheColoursOnADarkLine();
    void noteTellsWhatTheKeyAlreadyDoes_data();
    void noteTellsWhatTheKeyAlreadyDoes();
    void noteFollowsEachCreateBindAndShowsLongCommandsShortened();
    void newControlsFitTheFreeSpaceOfTheirFrames_data();
    void newControlsFitTheFreeSpaceOfTheirFrames();

private:
    quillet& main() { return program->mainWindowWithoutLoad(); }
    QLineEdit* message() { return ProgramFixture::control<QLineEdit>(main(), "Text3"); }
    GameChatPreview* preview() { return ProgramFixture::control<GameChatPreview>(main(), "GamePreview"); }
    QLabel* note() { return ProgramFixture::control<QLabel>(main(), "CurrentBinding"); }
    void click(const char* name)
    {
        QWidget* control = ProgramFixture::control(main(), name);
        QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(8, control->height() / 2));
    }
    // Picks KP_Home, Say and the message "hi", and clicks Create Bind; the
    // question is answered No, so the first target stays as it is.
    void createBindFor(const char* keyOption);

    std::unique_ptr<ProgramFixture> program;
    std::unique_ptr<FakeServices> fakes;
};

void GamePreviewAndBindingTest::init()
{
    program = std::make_unique<ProgramFixture>();
    fakes = std::make_unique<FakeServices>();
    main().show();
    QVERIFY(QTest::qWaitForWindowExposed(&main()));
}

void GamePreviewAndBindingTest::cleanup()
{
    program.reset();
    fakes.reset();
}

void GamePreviewAndBindingTest::previewShowsTheMessageAsTheGameWill_data()
{
    // Steps: "type:" text, or the objectName of a colour label or token button to click.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("text3");
    QTest::addColumn<QStringList>("pieces");

    QTest::newRow("codes in a row") << QStringList{"type:a", "Label2", "Label13", "type:b"}
                                    << QStringLiteral("a ^1 ^4b")
                                    << QStringList{"#ffffff a ", "#ff0000  ", "#000080 b"};
    QTest::newRow("a code at the very end") << QStringList{"type:hi", "Label3"} << QStringLiteral("hi ^j")
                                            << QStringList{"#ffffff hi "};
    QTest::newRow("a token between colours")
        << QStringList{"Label2", "Command2_2", "Label10", "type:x"} << QStringLiteral(" ^1 #h  ^ax")
        << QStringList{"#ffffff  ", "#ff0000  ", "#ff0000 \u00abhealth\u00bb", "#ff0000   ", "#00ffff x"};
    QTest::newRow("the Black code") << QStringList{"type:a", "Label12", "type:b"} << QStringLiteral("a ^ b")
                                    << QStringList{"#ffffff a ", "#000000 b"};
    QTest::newRow("every placeholder")
        << QStringList{"Command2_3", "Command2_4", "Command2_5", "Command2_6", "Command2_7", "Command2_8",
                       "Command2_9"}
        << QStringLiteral(" #a  #t  #d  #B  #b  #f  #p ")
        << QStringList{"#ffffff  ", "#ffffff \u00abarmor\u00bb", "#ffffff   ", "#ffffff \u00abkilled\u00bb",
                       "#ffffff   ", "#ffffff \u00abkiller\u00bb", "#ffffff   ", "#ffffff \u00abhealth bar\u00bb",
                       "#ffffff   ", "#ffffff \u00abarmor bar\u00bb", "#ffffff   ", "#ffffff \u00abfriend\u00bb",
                       "#ffffff   ", "#ffffff \u00abprimary\u00bb", "#ffffff  "};
    QTest::newRow("an unlisted code and a lone caret") << QStringList{"type:^1x^9y ^"} << QStringLiteral("^1x^9y ^")
                                                       << QStringList{"#ff0000 xy ^"};
}

void GamePreviewAndBindingTest::previewShowsTheMessageAsTheGameWill()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, text3);
    QFETCH(QStringList, pieces);

    click("Typ_say");
    for (const QString& step : steps) {
        if (step.startsWith(QLatin1String("type:")))
            QTest::keyClicks(message(), step.mid(5));
        else
            QTest::mouseClick(ProgramFixture::control(main(), qPrintable(step)), Qt::LeftButton);
    }
    QCOMPARE(message()->text(), text3);
    QCOMPARE(described(preview()->pieces()), pieces);

    message()->clear();
    QVERIFY(preview()->pieces().empty());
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
    QVERIFY(countOf(QColor(255, 0, 0)) > 10);
    QVERIFY(countOf(QColor(0, 255, 255)) > 10);
    const QColor corner = picture.pixelColor(0, 0);
    QVERIFY2(corner.lightness() < 64, qPrintable(corner.name()));

    // Too long for the line: the end stays in view, and the start is marked as cut.
    message()->setText(QString(120, QLatin1Char('W')) + QStringLiteral("^1WWWW"));
    const QImage longPicture = preview()->grab().toImage();
    bool redAtTheEnd = false;
    for (int y = 0; y < longPicture.height(); ++y)
        redAtTheEnd |= longPicture.pixelColor(longPicture.width() - 8, y) == QColor(255, 0, 0);
    QVERIFY(redAtTheEnd);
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
    QTest::newRow("another letter case") << QByteArray("bind kp_HOME\t  Say  caf\xe9\r\n")
                                         << replaces.arg(QStringLiteral("Say caf\u00e9"));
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

    // A first target that is a FIFO is never opened for reading: nothing to
    // tell, and no wait for a writer that never comes.
    const QString fifo = program->path(QStringLiteral("fifo.cfg"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    program->setupWindow().targets.addrs = QFile::encodeName(fifo).toStdString();
    createBindFor("Option27");
    QVERIFY(note()->text().isEmpty());

    program->setupWindow().targets.addrs = QFile::encodeName(program->path(QStringLiteral("missing.cfg"))).toStdString();
    createBindFor("Option27");
    QVERIFY(note()->text().isEmpty());
}

void GamePreviewAndBindingTest::newControlsFitTheFreeSpaceOfTheirFrames_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("frame");
    QTest::newRow("preview") << QByteArray("GamePreview") << QStringLiteral("Frame6");
    QTest::newRow("note") << QByteArray("CurrentBinding") << QStringLiteral("Frame5");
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
