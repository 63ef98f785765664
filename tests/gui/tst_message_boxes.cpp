// The system's message box: it belongs to the window it was asked from and
// stands in front of it, whichever window was active before.
#include "ui/services/message_boxes.h"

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

using desktop::MessageBoxes;

class MessageBoxesTest : public QObject {
    Q_OBJECT

private slots:
    void theBoxBelongsToTheAskingWindowAndComesToTheFront_data();
    void theBoxBelongsToTheAskingWindowAndComesToTheFront();
};

void MessageBoxesTest::theBoxBelongsToTheAskingWindowAndComesToTheFront_data()
{
    QTest::addColumn<MessageBoxes::Buttons>("buttons");
    QTest::addColumn<MessageBoxes::Answer>("answer");
    QTest::newRow("a message") << MessageBoxes::Buttons::Ok << MessageBoxes::Answer::Ok;
    QTest::newRow("a question, No by default") << MessageBoxes::Buttons::YesNoDefaultNo << MessageBoxes::Answer::No;
}

void MessageBoxesTest::theBoxBelongsToTheAskingWindowAndComesToTheFront()
{
    QFETCH(MessageBoxes::Buttons, buttons);
    QFETCH(MessageBoxes::Answer, answer);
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
        const auto answerIt = qScopeGuard([box] {
            box->defaultButton() ? box->defaultButton()->click() : box->button(QMessageBox::Ok)->click();
        });
        owner = box->parentWidget();
        visible = box->isVisible();
        QTRY_VERIFY(QApplication::activeWindow() == box);
        active = true;
    });
    desktop::QtMessageBoxes boxes;
    QCOMPARE(boxes.show(control, QStringLiteral("Project1"), QStringLiteral("Text"), buttons), answer);

    QCOMPARE(owner.data(), &asking);
    QVERIFY(visible);
    QVERIFY(active);
}

QTEST_MAIN(MessageBoxesTest)
#include "tst_message_boxes.moc"
