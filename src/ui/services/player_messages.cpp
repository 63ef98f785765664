#include "ui/services/player_messages.h"

#include "ui/services/app_info.h"
#include "ui/services/services.h"
#include "platform/ui/text_encoding.h"

#include <QStringList>

namespace player {

void tell(QWidget* parent, const QString& text)
{
    platform::services().messages->show(parent, QString::fromLatin1(kApplicationTitle), text,
                                        platform::MessageBoxes::Buttons::Ok);
}

bool ask(QWidget* parent, const QString& question)
{
    return platform::services().messages->show(parent, QString::fromLatin1(kApplicationTitle), question,
                                               platform::MessageBoxes::Buttons::YesNo)
           == platform::MessageBoxes::Answer::Yes;
}

QString failureList(const platform::FileErrors& failures)
{
    QStringList lines;
    for (const platform::FileError& failure : failures)
        lines << QStringLiteral("%1: %2").arg(platform::fromNativePath(failure.path),
                                              QString::fromStdString(failure.reason));
    return lines.join(QLatin1Char('\n'));
}

} // namespace player
