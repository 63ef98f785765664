/*
 * Gives a window Alt shortcuts built from the entries its menu bar holds at the time of the call.
 */
#include "ui/mainwindow/menu_bar_keys.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

void addMenuBarKeys(QMenuBar& bar)
{
    for (QAction* entry : bar.actions()) {
        const QString caption = entry->text();
        if (caption.isEmpty() || !caption.front().isLetter())
            continue;
        // Qt's codes for A to Z equal the capitals' Unicode values, so "file" gives Alt+F.
        const QKeySequence keys(QKeyCombination(Qt::AltModifier, Qt::Key(caption.front().toUpper().unicode())));
        auto* shortcut = new QShortcut(keys, bar.window());
        QObject::connect(shortcut, &QShortcut::activated, &bar, [&bar, entry] {
            if (entry->menu())
                bar.setActiveAction(entry);
            else
                entry->trigger();
        });
    }
}
