#pragma once

#include <QButtonGroup>
#include <QList>
#include <QObject>

class QAbstractButton;
class QLineEdit;
class QWidget;

// The chat-token buttons Command2_2 ... Command2_10 and the page button
// Command10 of tokenFrame. A token goes to the end of message only while a
// kind that carries a message is selected in kindFrame.
class ChatTokenPages : public QObject {
    Q_OBJECT

public:
    ChatTokenPages(QWidget* tokenFrame, const QWidget* kindFrame, QLineEdit* message);

private:
    void appendToken(int index);
    void flipPage();
    void showPage(int page, const QString& pageButtonCaption);
    bool messageKindSelected() const;
    QList<QWidget*> pageButtons(int page) const;

    QButtonGroup tokenButtons_;
    QAbstractButton* pageButton_;
    QList<const QAbstractButton*> messageKinds_;
    QLineEdit* message_;
};
