#pragma once

#include <QButtonGroup>
#include <QList>
#include <QObject>

class QAbstractButton;
class QLineEdit;

namespace ui {

// The chat-token buttons on two pages and the page button between them. The
// buttons of both pages, first page first, stand for the rows of the core's
// chat-token table in order. A token goes to the end of message only while
// one of messageKinds is selected; only then does Tab stop at the buttons.
class ChatTokenPages : public QObject {
    Q_OBJECT

public:
    ChatTokenPages(QObject* parent, const QList<QAbstractButton*>& firstPage, const QList<QAbstractButton*>& secondPage,
                   QAbstractButton* pageButton, const QList<const QAbstractButton*>& messageKinds, QLineEdit* message);

private:
    void appendToken(int row);
    void flipPage();
    void showFirstPage(bool first);
    bool messageKindSelected() const;
    void stopTabWhereTokensAct();

    QButtonGroup tokenButtons_;
    QList<QAbstractButton*> firstPage_;
    QList<QAbstractButton*> secondPage_;
    QAbstractButton* pageButton_;
    QList<const QAbstractButton*> messageKinds_;
    QLineEdit* message_;
    bool firstPageShown_ = true;
};

} // namespace ui
