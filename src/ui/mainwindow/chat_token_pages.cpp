#include "ui/mainwindow/chat_token_pages.h"

#include "core/composer/vocabulary.h"
#include "ui/widgets/find_control.h"
#include "ui/mainwindow/message_append.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <string>

namespace {

// The page button's caption is the only record of the page shown.
const QString kFirstPageCaption = QStringLiteral("More");
const QString kSecondPageCaption = QStringLiteral("Back");

std::string tokenButtonName(int index)
{
    return "Command2_" + std::to_string(index);
}

} // namespace

ChatTokenPages::ChatTokenPages(QWidget* tokenFrame, const QWidget* kindFrame, QLineEdit* message)
    : QObject(tokenFrame),
      pageButton_(findControl<QPushButton>(tokenFrame, "Command10")),
      message_(message)
{
    tokenButtons_.setExclusive(false);
    for (const core::ChatToken& entry : core::kChatTokenTable)
        tokenButtons_.addButton(findControl<QPushButton>(tokenFrame, tokenButtonName(entry.index)), entry.index);

    for (const core::KindOption& kind : core::kKindTable) {
        if (kind.takesMessage)
            messageKinds_.append(findControl<QAbstractButton>(kindFrame, kind.objectName));
    }

    // The first page by rising index, then the page button, then the second
    // page, so Tab reaches the page button before the button it reveals.
    QList<QWidget*> tabChain = pageButtons(1);
    tabChain.append(pageButton_);
    tabChain.append(pageButtons(2));
    for (qsizetype i = 1; i < tabChain.size(); ++i)
        QWidget::setTabOrder(tabChain.at(i - 1), tabChain.at(i));

    connect(&tokenButtons_, &QButtonGroup::idClicked, this, &ChatTokenPages::appendToken);
    connect(pageButton_, &QAbstractButton::clicked, this, &ChatTokenPages::flipPage);
}

QList<QWidget*> ChatTokenPages::pageButtons(int page) const
{
    QList<QWidget*> buttons;
    for (const core::ChatToken& entry : core::kChatTokenTable) {
        if (entry.page == page)
            buttons.append(tokenButtons_.button(entry.index));
    }
    return buttons;
}

void ChatTokenPages::appendToken(int index)
{
    if (!messageKindSelected())
        return;
    const auto entry = std::find_if(core::kChatTokenTable.begin(), core::kChatTokenTable.end(),
                                    [index](const core::ChatToken& token) { return token.index == index; });
    appendToMessage(*message_, entry->token);
}

void ChatTokenPages::flipPage()
{
    const QString caption = pageButton_->text();
    if (caption == kFirstPageCaption)
        showPage(2, kSecondPageCaption);
    else if (caption == kSecondPageCaption)
        showPage(1, kFirstPageCaption);
}

void ChatTokenPages::showPage(int page, const QString& pageButtonCaption)
{
    for (int each : {1, 2}) {
        for (QWidget* button : pageButtons(each))
            button->setVisible(each == page);
    }
    pageButton_->setText(pageButtonCaption);
}

bool ChatTokenPages::messageKindSelected() const
{
    return std::any_of(messageKinds_.begin(), messageKinds_.end(),
                       [](const QAbstractButton* kind) { return kind->isChecked(); });
}
