#include "ui/mainwindow/colour_palette.h"

#include "core/composer/vocabulary.h"
#include "ui/look/window_look.h"
#include "ui/mainwindow/message_append.h"
#include "ui/widgets/clickable_label.h"

#include <QAbstractButton>
#include <QColor>
#include <QLineEdit>

namespace ui {

void installColourPalette(const QList<ClickableLabel*>& labels, QLineEdit* message, const QAbstractButton* nameKind)
{
    Q_ASSERT(std::size_t(labels.size()) == core::kColourTable.size());
    for (std::size_t row = 0; row < core::kColourTable.size(); ++row) {
        const core::ColourCode& entry = core::kColourTable[row];
        ClickableLabel* label = labels.at(qsizetype(row));
        const core::Rgb colour = entry.labelColour;
        look::follow(label, [label, colour = QColor(colour.red, colour.green, colour.blue)] {
            look::setTextColour(label, colour);
            // The colour is the caption, so it stays as the game shows it: in the
            // high-contrast look the label gets a ground it reads on instead.
            const bool ownGround = look::scheme() == look::Scheme::HighContrast;
            if (ownGround)
                look::setColour(label, QPalette::Window,
                                look::contrast(colour, Qt::black) >= look::contrast(colour, Qt::white) ? Qt::black
                                                                                                       : Qt::white);
            else if (QWidget* parent = label->parentWidget())
                look::setColour(label, QPalette::Window, parent->palette().color(QPalette::Window));
            label->setAutoFillBackground(ownGround);
        });

        // The game sets the name to the first word: with its blank, "^1Big ^7Boss"
        // would set the name "^1Big".
        QObject::connect(label, &ClickableLabel::clicked, message, [message, nameKind, code = entry.code] {
            const bool oneWord = nameKind && nameKind->isChecked() && !code.empty() && code.front() == ' ';
            appendToMessage(*message, oneWord ? code.substr(1) : code);
        });
    }
}

} // namespace ui
