#include "ui/mainwindow/chat_token_pages.h"

#include "core/composer/vocabulary.h"
#include "ui/mainwindow/message_append.h"

#include <QAbstractButton>
#include <QLineEdit>

#include <algorithm>

namespace ui {

ChatTokenPages::ChatTokenPages(QObject* parent, const QList<QAbstractButton*>& firstPage,
                               const QList<QAbstractButton*>& secondPage, QAbstractButton* pageButton,
                               const QList<const QAbstractButton*>& messageKinds, QLineEdit* message)
    : QObject(parent),
      firstPage_(firstPage),
      secondPage_(secondPage),
      pageButton_(pageButton),
      messageKinds_(messageKinds),
      message_(message)
{
    Q_ASSERT(std::size_t(firstPage.size() + secondPage.size()) == core::kChatTokenTable.size());
    tokenButtons_.setExclusive(false);
    int row = 0;
    for (QAbstractButton* button : firstPage_ + secondPage_)
        tokenButtons_.addButton(button, row++);

    // The first page, then the page button, then the second page, so Tab
    // reaches the page button before the button it reveals.
    QList<QWidget*> tabChain(firstPage_.begin(), firstPage_.end());
    tabChain.append(pageButton_);
    tabChain.append(QList<QWidget*>(secondPage_.begin(), secondPage_.end()));
    for (qsizetype i = 1; i < tabChain.size(); ++i)
        QWidget::setTabOrder(tabChain.at(i - 1), tabChain.at(i));

    connect(&tokenButtons_, &QButtonGroup::idClicked, this, &ChatTokenPages::appendToken);
    connect(pageButton_, &QAbstractButton::clicked, this, &ChatTokenPages::flipPage);
    for (const QAbstractButton* kind : messageKinds_)
        connect(kind, &QAbstractButton::toggled, this, &ChatTokenPages::stopTabWhereTokensAct);
    stopTabWhereTokensAct();
}

void ChatTokenPages::stopTabWhereTokensAct()
{
    // A radio bind takes no message: Tab goes from its sounds to Create Bind.
    // A click leaves the focus in the message, where the player goes on typing.
    const Qt::FocusPolicy policy = messageKindSelected() ? Qt::TabFocus : Qt::NoFocus;
    for (QAbstractButton* button : firstPage_ + secondPage_)
        button->setFocusPolicy(policy);
    pageButton_->setFocusPolicy(policy);
}

void ChatTokenPages::appendToken(int row)
{
    if (messageKindSelected())
        appendToMessage(*message_, core::kChatTokenTable.at(std::size_t(row)).token);
}

void ChatTokenPages::flipPage() { showFirstPage(!firstPageShown_); }

void ChatTokenPages::showFirstPage(bool first)
{
    firstPageShown_ = first;
    for (QAbstractButton* button : firstPage_)
        button->setVisible(first);
    for (QAbstractButton* button : secondPage_)
        button->setVisible(!first);
    // The page button names the page it leads to.
    pageButton_->setText(first ? tr("More") : tr("Back"));
}

bool ChatTokenPages::messageKindSelected() const
{
    return std::any_of(messageKinds_.begin(), messageKinds_.end(),
                       [](const QAbstractButton* kind) { return kind->isChecked(); });
}

} // namespace ui
