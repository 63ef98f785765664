#include "ui/mainwindow/colour_palette.h"

#include "core/composer/vocabulary.h"
#include "ui/widgets/clickable_label.h"
#include "ui/widgets/find_control.h"
#include "ui/mainwindow/message_append.h"

#include <QColor>
#include <QLineEdit>
#include <QPalette>

void installColourPalette(QWidget* paletteFrame, QLineEdit* message)
{
    for (const core::ColourCode& entry : core::kColourTable) {
        auto* label = findControl<ClickableLabel>(paletteFrame, entry.objectName);

        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, QColor(entry.colour.red, entry.colour.green, entry.colour.blue));
        label->setPalette(palette);
        label->setAutoFillBackground(false);

        QObject::connect(label, &ClickableLabel::clicked, message,
                         [message, code = entry.code] { appendToMessage(*message, code); });
    }
}
