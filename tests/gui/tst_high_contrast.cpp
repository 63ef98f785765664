/*
 * Checks the high contrast choice from end to end: the menu action switches the scheme in
 * ui::look, the windows take colours that can be read, and the choice is kept in a small file of
 * its own. Each case gets a fresh ProgramFixture and triggers the action or, in the last case,
 * puts the file in place before asking for the main window. unreadableTexts then gathers ink and
 * ground from a window's controls and lists the pairs that fall short, while placesOf records
 * positions to show that a switch moves nothing.
 */
#include "program_fixture.h"
#include "ui/backups/backups_window.h"
#include "ui/keys/keys_window.h"
#include "ui/look/window_look.h"
#include "ui/widgets/game_chat_preview.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <memory>

namespace {

#ifdef Q_OS_WIN
// Relative to the fixture's config folder. The first letter's case matters where file names are
// case-sensitive, so each platform has its own spelling.
constexpr char kLookInConfig[] = "Quillet/look.txt";
#else
constexpr char kLookInConfig[] = "quillet/look.txt";
#endif

// What is drawn behind `widget`: its own fill, or the nearest filled parent's.
QColor behind(const QWidget* widget)
{
    // Walks outward and stops at the first widget that fills itself. A window counts as filled, so
    // for a plain label on an unfilled frame the answer is the window's colour.
    for (const QWidget* place = widget; place; place = place->parentWidget())
        if (place->autoFillBackground() || place->isWindow())
            return place->palette().color(place->backgroundRole());
    // Reached only with a null widget, since a widget without a parent is a window.
    return QColor();
}

// Every text of `window` that stands less than 4.5:1 from what is behind it,
// as "name: ratio". Controls that are off are left out, as the contrast
// rules leave them out.
QStringList unreadableTexts(const QWidget& window)
{
    QStringList unreadable;
    auto check = [&unreadable](const QString& name, const QColor& ink, const QColor& ground) {
        const double ratio = ui::look::contrast(ink, ground);
        // A ratio of exactly 4.5 passes. The message rounds to two decimals, so 4.497 fails yet is
        // printed as 4.50:1.
        if (ratio < 4.5)
            unreadable
                << QStringLiteral("%1: %2 on %3, %4:1").arg(name, ink.name(), ground.name()).arg(ratio, 0, 'f', 2);
    };
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        // isEnabled is also false for a control inside a parent that is off, so the contents of a
        // disabled group are left out too.
        if (!control->isEnabled())
            continue;
        // A button with no caption (a table's corner) has no text to read.
        if (const auto* button = qobject_cast<const QAbstractButton*>(control); button && button->text().isEmpty())
            continue;
        const QPalette& palette = control->palette();
        const QString name = control->objectName().isEmpty() ? QString::fromLatin1(control->metaObject()->className())
                                                             : control->objectName();
        // Boxes and lists show Text on Base, buttons with a face use their own two roles, and the
        // rest are judged against whatever lies behind them. The push button test must come before
        // the one for QAbstractButton, which a push button would also match.
        if (qobject_cast<const QLineEdit*>(control) || qobject_cast<const QAbstractItemView*>(control))
            check(name, palette.color(QPalette::Text), palette.color(QPalette::Base));
        else if (qobject_cast<const QPushButton*>(control) || qobject_cast<const QToolButton*>(control)
                 || control->inherits("ui::KeyButton")) // buttons that draw their own face
            check(name, palette.color(control->foregroundRole()), palette.color(control->backgroundRole()));
        else if (qobject_cast<const QLabel*>(control) || qobject_cast<const QAbstractButton*>(control)
                 || qobject_cast<const QGroupBox*>(control))
            check(name, palette.color(control->foregroundRole()), behind(control));
    }
    // The preview has one ground but an ink for each piece, so a single palette pair would not do
    // and every piece is checked by itself.
    for (const ui::GameChatPreview* preview : window.findChildren<ui::GameChatPreview*>()) {
        check(preview->objectName() + QStringLiteral(" lead"), preview->leadInk(), preview->ground());
        for (const ui::GameChatPreview::Piece& piece : preview->pieces())
            check(preview->objectName() + QStringLiteral(" \"") + piece.text + QLatin1Char('"'), preview->inkOf(piece),
                  preview->ground());
    }
    return unreadable;
}

QHash<QString, QRect> placesOf(const QWidget& window)
{
    QHash<QString, QRect> places;
    // Geometry is relative to the parent, and unnamed controls are skipped. Two controls of the
    // same name would share one entry, the later replacing the earlier.
    for (const QWidget* control : window.findChildren<QWidget*>())
        if (!control->objectName().isEmpty())
            places.insert(control->objectName(), control->geometry());
    return places;
}

} // namespace

class HighContrastTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void specifiedLookIsTheDefaultAndComesBack();
    void everyTextReadsAndNothingMoves_data();
    void everyTextReadsAndNothingMoves();
    void choiceIsRememberedBesideTheSettingsNeverInThem();
    void choiceRemembersFromTheLastRun();

private:
    ui::quillet& main() { return program->mainWindow(); }
    QAction* menuItem() { return main().findChild<QAction*>(QStringLiteral("highContrast")); }

    QWidget& shown(const QByteArray& name)
    {
        QWidget* window = nullptr;
        if (name == "quillet") {
            main().show();
            window = &main();
        } else if (name == "Newusr") {
            program->setupWindow().showWindow();
            window = &program->setupWindow();
        } else if (name == "frmhlp") {
            program->helpWindow().showWindow(1);
            window = &program->helpWindow();
        } else if (name == "frmAbout") {
            program->aboutWindow().showWindow();
            window = &program->aboutWindow();
        } else if (name == "KeysWindow") {
            program->keysWindow().showWindow();
            window = &program->keysWindow();
        } else {
            program->backupsWindow().showWindow();
            window = &program->backupsWindow();
        }
        // This is qFatal because QVERIFY returns without a value, which a function returning a
        // reference cannot do.
        if (!QTest::qWaitForWindowExposed(window))
            qFatal("%s was not shown", name.constData());
        return *window;
    }

    std::unique_ptr<ProgramFixture> program;
};

void HighContrastTest::init() { program = std::make_unique<ProgramFixture>(); }

void HighContrastTest::cleanup() { program.reset(); }

void HighContrastTest::specifiedLookIsTheDefaultAndComesBack()
{
    QVERIFY(!menuItem()->isChecked());
    QCOMPARE(ui::look::scheme(), ui::look::Scheme::Specified);

    // Taken before the first switch, so the second checkSpecified also notices if switching left a
    // change in the text colours behind.
    const QPalette system = QApplication::palette();
    auto checkSpecified = [&] {
        const QWidget* area = main().centralWidget();
        QCOMPARE(area->palette().color(QPalette::Window), ui::look::kWindowBlue);
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Disabled})
            QCOMPARE(ProgramFixture::control(main(), "Typ_say")->palette().color(group, QPalette::WindowText),
                     system.color(group, QPalette::WindowText));
        const QWidget* message = ProgramFixture::control(main(), "Text3");
        QCOMPARE(message->palette().color(QPalette::Base), ui::look::kBoxSilver);
        QCOMPARE(message->palette().color(QPalette::Text), ui::look::kBoxRed);
        // A colour label is its colour on the window's blue.
        const QWidget* blueLabel = ProgramFixture::control(main(), "Label5");
        QVERIFY(!blueLabel->autoFillBackground());
        QCOMPARE(behind(blueLabel), ui::look::kWindowBlue);
        const QWidget* about = ProgramFixture::control(program->aboutWindow(), "lblTitle");
        QCOMPARE(about->palette().color(QPalette::WindowText), QColor(Qt::black));
        QCOMPARE(program->helpWindow().findChild<QLabel*>("Label1")->palette().color(QPalette::WindowText),
                 ui::look::kBoxRed);
    };
    checkSpecified();

    menuItem()->trigger();
    QCOMPARE(ui::look::scheme(), ui::look::Scheme::HighContrast);
    QVERIFY(main().centralWidget()->palette().color(QPalette::Window) != ui::look::kWindowBlue);
    menuItem()->trigger();
    QCOMPARE(ui::look::scheme(), ui::look::Scheme::Specified);
    // Two triggers must land on the same colours again, not merely on the same scheme value.
    checkSpecified();
}

void HighContrastTest::everyTextReadsAndNothingMoves_data()
{
    QTest::addColumn<QByteArray>("window");
    QTest::addColumn<bool>("madeBefore");
    // Six windows, each in two orders, give twelve rows: a window shown before the switch must be
    // recoloured in place, and one first asked for after it must come up readable.
    for (const char* window : {"quillet", "Newusr", "frmhlp", "frmAbout", "KeysWindow", "BackupsWindow"}) {
        QTest::addRow("%s shown, then high contrast", window) << QByteArray(window) << true;
        QTest::addRow("%s made in high contrast", window) << QByteArray(window) << false;
    }
}

void HighContrastTest::everyTextReadsAndNothingMoves()
{
    QFETCH(QByteArray, window);
    QFETCH(bool, madeBefore);

    // Every colour the message can take, a cut tail and a warning in the note.
    main().show();
    QTest::mouseClick(ProgramFixture::control<QRadioButton>(main(), "Typ_say"), Qt::LeftButton);
    // The codes ^0 to ^9 and ^a to ^f make sixteen, each followed by a letter of its own so that
    // every colour has text to check.
    ProgramFixture::control<QLineEdit>(main(), "Text3")
        ->setText(QStringLiteral("^0a^1b^2c^3d^4e^5f^6g^7h^8i^9j^ak^bl^cm^dn^eo^fp %% ")
                  + QString(140, QLatin1Char('x')));

    QHash<QString, QRect> designed;
    // The places must be recorded before the trigger below, while the specified look is still on;
    // the other rows have no earlier layout to compare with.
    if (madeBefore)
        designed = placesOf(shown(window));
    menuItem()->trigger();
    QWidget& form = shown(window);

    const QStringList unreadable = unreadableTexts(form);
    QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QStringLiteral("; "))));
    if (madeBefore)
        QCOMPARE(placesOf(form), designed);
}

void HighContrastTest::choiceIsRememberedBesideTheSettingsNeverInThem()
{
    const QByteArray settings("/games/sof2/base/mp/sof2mp.cfg\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
    program->writeFile(program->settingsFile(), settings);
    const QString lookFile = program->path(QStringLiteral("config/") + QLatin1String(kLookInConfig));

    menuItem()->trigger();
    // The whole content is compared, so each switch must replace the line in the file, not add
    // another one after it.
    QCOMPARE(ProgramFixture::contentOf(lookFile), QByteArray("high contrast\n"));
    menuItem()->trigger();
    QCOMPARE(ProgramFixture::contentOf(lookFile), QByteArray("specified\n"));
    QCOMPARE(ProgramFixture::contentOf(program->settingsFile()), settings);
}

void HighContrastTest::choiceRemembersFromTheLastRun()
{
    // Written before this case first calls main(), so that the remembered choice is already there
    // when the main window is asked for.
    program->writeFile(program->path(QStringLiteral("config/") + QLatin1String(kLookInConfig)), "high contrast\n");
    QVERIFY(menuItem()->isChecked());
    QCOMPARE(ui::look::scheme(), ui::look::Scheme::HighContrast);
    const QStringList unreadable = unreadableTexts(main());
    QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QStringLiteral("; "))));
}

QTEST_MAIN(HighContrastTest)
#include "tst_high_contrast.moc"
