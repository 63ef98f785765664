// The program's message boxes: each belongs to the window it was asked from
// and stands in front of it, whichever window was active before.
#include "ui/services/player_messages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <QWidget>

class SystemDialogsTest : public QObject {
    Q_OBJECT

private slots:
    void theBoxBelongsToTheAskingWindowAndComesToTheFront_data();
    void theBoxBelongsToTheAskingWindowAndComesToTheFront();
};

void SystemDialogsTest::theBoxBelongsToTheAskingWindowAndComesToTheFront_data()
{
    QTest::addColumn<bool>("question"); // else a message with OK
    QTest::newRow("a message") << false;
    QTest::newRow("a question, No by default") << true;
}

void SystemDialogsTest::theBoxBelongsToTheAskingWindowAndComesToTheFront()
{
    QFETCH(bool, question);
    QWidget asking;
    auto* control = new QLineEdit(&asking);
    asking.show();
    // Another window is in front when the question is asked.
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));

    QPointer<QWidget> owner;
    bool visible = false;
    bool active = false;
    QTimer::singleShot(0, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        // Answered however the checks end, so the box never waits on.
        const auto answerIt = qScopeGuard(
            [box] { box->defaultButton() ? box->defaultButton()->click() : box->button(QMessageBox::Ok)->click(); });
        owner = box->parentWidget();
        visible = box->isVisible();
        QTRY_VERIFY(QApplication::activeWindow() == box);
        active = true;
    });
    // The default button answers: No for the question.
    if (question)
        QVERIFY(!ui::player::ask(control, QStringLiteral("Text"), true));
    else
        ui::player::tell(control, QStringLiteral("Text"));

    QCOMPARE(owner.data(), &asking);
    QVERIFY(visible);
    QVERIFY(active);
}

QTEST_MAIN(SystemDialogsTest)
#include "tst_system_dialogs.moc"
