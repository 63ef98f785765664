/*
 * Turns file failures into message text, joining the entries with newlines but adding none at the
 * end, so no failures give an empty string.
 */
#include "app/failure_text.h"

#include "platform/text_encoding.h"

#include <QStringList>

namespace app {

QString failureList(const platform::FileErrors& failures)
{
    QStringList lines;
    for (const platform::FileError& failure : failures)
        lines << QStringLiteral("%1: %2").arg(platform::fromNativePath(failure.path),
                                              QString::fromStdString(failure.reason));
    return lines.join(QLatin1Char('\n'));
}

} // namespace app
