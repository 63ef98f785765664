#include "fake_services.h"
#include "program_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>

#include <memory>

using Answer = platform::MessageBoxes::Answer;
using Buttons = platform::MessageBoxes::Buttons;

class BindCreationTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void soundGroupShowsExactlyWhileVSayTeamIsTheKind();
    void confirmedBindReachesEveryNamedTarget_data();
    void confirmedBindReachesEveryNamedTarget();
    void answeringNoWritesNothing();
    void bindBeforeAnyTargetIsNamedPointsToOptions();
    void unwritableTargetIsNamedAndTheOthersStillGetTheLine();
    void boxesDropPastedLineBreaksAndRefuseWhatTheGameCannotRead();
    void realMessageBoxAsksAndYesAppends();
    void optionsAndAboutShowTheirOneWindow();

private:
    quillet& main() { return program->mainWindowWithoutLoad(); }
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

    std::unique_ptr<ProgramFixture> program;
    std::unique_ptr<FakeServices> fakes;
};

void BindCreationTest::init()
{
    program = std::make_unique<ProgramFixture>();
    fakes = std::make_unique<FakeServices>();
    main().show();
    QVERIFY(QTest::qWaitForWindowExposed(&main()));
}

void BindCreationTest::cleanup()
{
    program.reset();
    fakes.reset();
}

core::TargetList BindCreationTest::sevenTargets()
{
    for (std::size_t slot = 0; slot < paths.size(); ++slot)
        paths[slot] = QFile::encodeName(program->path(QStringLiteral("game%1/sof2mp.cfg").arg(slot))).toStdString();
    for (std::size_t slot = 0; slot < paths.size(); ++slot)
        QDir().mkpath(program->path(QStringLiteral("game%1").arg(slot)));
    program->writeFile(QString::fromStdString(paths[0]), "seta name x\r\n");
    program->writeFile(QString::fromStdString(paths[1]), "seta name x\r\n");
    return core::TargetList::fromTexts(paths);
}

void BindCreationTest::soundGroupShowsExactlyWhileVSayTeamIsTheKind()
{
    QWidget* sounds = ProgramFixture::control(main(), "Frame2");
    QWidget* message = ProgramFixture::control(main(), "Frame6");
    QTest::keyClicks(box("Text3"), QStringLiteral("hello"));

    click("Typ_vsayteam");
    QVERIFY(sounds->isVisible());
    QVERIFY(message->isHidden());
    click("Option22");

    for (const char* kind : {"Typ_name", "Typ_say", "Typ_sayteam"}) {
        click(kind);
        QVERIFY2(sounds->isHidden() && message->isVisible(), kind);
    }
    QCOMPARE(box("Text3")->text(), QStringLiteral("hello"));
    click("Typ_vsayteam");
    QVERIFY(ProgramFixture::control<QRadioButton>(main(), "Option22")->isChecked());
    QVERIFY(ProgramFixture::control(main(), "Frame7")->isVisible());
}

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
    QTest::newRow("say_team, empty message") << QByteArray("Option28") << QString() << QByteArray("Typ_sayteam")
                                             << QByteArray() << QString() << QByteArray("bind Home Say_Team ");
    QTest::newRow("name, empty free key") << QByteArray("Option17") << QString() << QByteArray("Typ_name")
                                          << QByteArray() << QStringLiteral("Fred") << QByteArray("bind  Name Fred");
    QTest::newRow("free key, accented message")
        << QByteArray("Option17") << QStringLiteral("F5") << QByteArray("Typ_say") << QByteArray()
        << QStringLiteral("caf\u00e9 ^1go") << QByteArray("bind F5 Say caf\xe9 ^1go");
}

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
    QTest::keyClicks(box("Text1"), keyText);
    if (!sound.isEmpty())
        click(sound.constData());
    fakes->messages.answer(Answer::Yes);
    click("Command1");

    QCOMPARE(box("Text2")->text(), QString::fromLatin1(line));
    QCOMPARE(fakes->messages.shown.size(), 1);
    QCOMPARE(fakes->messages.shown[0].title, QStringLiteral("Project1"));
    QCOMPARE(fakes->messages.shown[0].text, QStringLiteral("Are you want to continue?"));
    QCOMPARE(fakes->messages.shown[0].buttons, Buttons::YesNo);
    for (std::size_t slot = 0; slot < paths.size(); ++slot) {
        const QByteArray before = slot < 2 ? QByteArray("seta name x\r\n") : QByteArray();
        QCOMPARE(ProgramFixture::contentOf(QString::fromStdString(paths[slot])), before + line + "\r\n");
    }
}

void BindCreationTest::answeringNoWritesNothing()
{
    const core::TargetList targets = sevenTargets();
    program->targets = targets;
    click("Typ_say");
    click("Option7");
    QTest::keyClicks(box("Text3"), QStringLiteral("hi"));
    fakes->messages.answer(Answer::No);
    click("Command1");

    QCOMPARE(box("Text2")->text(), QStringLiteral("bind KP_Home Say hi"));
    QCOMPARE(ProgramFixture::contentOf(QString::fromStdString(targets.addrs)), QByteArray("seta name x\r\n"));
    QVERIFY(!QFile::exists(QString::fromStdString(targets.fileb)));
    QCOMPARE(fakes->messages.shown.size(), 1);
}

void BindCreationTest::bindBeforeAnyTargetIsNamedPointsToOptions()
{
    click("Typ_say");
    fakes->messages.answer(Answer::Yes);
    click("Command1");

    QCOMPARE(fakes->messages.shown.size(), 2);
    const ShownMessage& told = fakes->messages.shown[1];
    QCOMPARE(told.buttons, Buttons::Ok);
    QCOMPARE(told.title, QStringLiteral("Project1"));
    QVERIFY2(told.text.contains(QStringLiteral("first configuration file is not named yet"))
                 && told.text.contains(QStringLiteral("File > Options")),
             qPrintable(told.text));
    QVERIFY(main().isVisible());
}

void BindCreationTest::unwritableTargetIsNamedAndTheOthersStillGetTheLine()
{
    core::TargetList targets = sevenTargets();
    const QString missing = program->path(QStringLiteral("no such folder/sof2mp.cfg"));
    targets.fileb = QFile::encodeName(missing).toStdString();
    program->targets = targets;
    click("Typ_say");
    fakes->messages.answer(Answer::Yes);
    click("Command1");

    QCOMPARE(fakes->messages.shown.size(), 2);
    const QString told = fakes->messages.shown[1].text;
    QVERIFY2(told.contains(missing) && !told.contains(QString::fromStdString(targets.addrs)), qPrintable(told));
    QCOMPARE(ProgramFixture::contentOf(QString::fromStdString(targets.filef)), QByteArray("bind  Say \r\n"));
}

void BindCreationTest::boxesDropPastedLineBreaksAndRefuseWhatTheGameCannotRead()
{
    QApplication::clipboard()->setText(QStringLiteral("one\r\ntwo\nthree"));
    for (const char* name : {"Text1", "Text3"}) {
        QLineEdit* edit = box(name);
        edit->setFocus();
        edit->paste();
        QCOMPARE(edit->text(), QStringLiteral("onetwothree"));
        edit->insert(QStringLiteral("\u20ac\u0416!"));
        QCOMPARE(edit->text(), QStringLiteral("onetwothree!"));
    }

    QApplication::clipboard()->setText(QStringLiteral("/home/p\u0416/sof2mp.cfg\n"));
    QLineEdit* setupBox = ProgramFixture::control<QLineEdit>(program->setupWindow(), "Text4");
    setupBox->paste();
    QCOMPARE(setupBox->text(), QStringLiteral("/home/p\u0416/sof2mp.cfg"));
}

void BindCreationTest::realMessageBoxAsksAndYesAppends()
{
    fakes.reset(); // the real message boxes from here on
    const core::TargetList targets = sevenTargets();
    program->targets = targets;
    click("Typ_say");
    click("Option29");

    QString shownText;
    QString shownTitle;
    bool yesWasDefault = false;
    QMessageBox::Icon icon = QMessageBox::Warning;
    QTimer::singleShot(0, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        shownText = box->text();
        shownTitle = box->windowTitle();
        icon = box->icon();
        yesWasDefault = static_cast<QAbstractButton*>(box->defaultButton()) == box->button(QMessageBox::Yes);
        QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
    });
    click("Command1");

    QCOMPARE(shownText, QStringLiteral("Are you want to continue?"));
    QCOMPARE(shownTitle, QStringLiteral("Project1"));
    QCOMPARE(icon, QMessageBox::NoIcon);
    QVERIFY(yesWasDefault);
    QCOMPARE(ProgramFixture::contentOf(QString::fromStdString(targets.filef)), QByteArray("bind Del Say \r\n"));
}

void BindCreationTest::optionsAndAboutShowTheirOneWindow()
{
    QAction* options = main().findChild<QAction*>(QStringLiteral("options"));
    options->trigger();
    QWidget* setup = &program->setupWindow();
    QVERIFY(setup->isVisible());
    QVERIFY(!setup->isModal() && !setup->parentWidget());
    options->trigger();
    QCOMPARE(&program->setupWindow(), setup);

    main().findChild<QAction*>(QStringLiteral("About"))->trigger();
    QVERIFY(program->aboutWindow().isVisible());
    QVERIFY(!program->aboutWindow().isModal() && !program->aboutWindow().parentWidget());
    QVERIFY(main().isEnabled());
}

QTEST_MAIN(BindCreationTest)
#include "tst_bind_creation.moc"
