#pragma once

#include <QApplication>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>

// The help window's sentence for each help icon, as _data() rows.
inline void addHelpSentenceRows()
{
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("text");

    QTest::newRow("Name") << 1 << "Use Name to change your name by a bind";
    QTest::newRow("Say") << 2 << "Use Say to say to all of the players in the current server";
    QTest::newRow("Say_Team") << 3 << "Use Say_Team to say to all of your team mate's in the current server";
    QTest::newRow("VSay_Team") << 4 << "Use VSay_Team to talk with your team mate's by Radio Communication";
    QTest::newRow("Other") << 5 << "Write Any Letter/Number/Simble you would like";
}

// Runs the program's own event loop, closes the main window, then the help
// window, and returns what happened in order. The program ends when the last
// shown window closes: the help window must keep it running till then.
inline QStringList closeMainWindowThenHelp(QWidget& mainWindow, QWidget& help)
{
    QStringList events;
    QObject context;
    QObject::connect(qApp, &QGuiApplication::lastWindowClosed, &context,
                     [&events] { events.append(QStringLiteral("last window closed")); });
    QTimer::singleShot(0, &context, [&] {
        mainWindow.close();
        events.append(QStringLiteral("main window closed"));
        QTimer::singleShot(0, &context, [&] {
            events.append(help.isVisible() ? QStringLiteral("help still shown") : QStringLiteral("help gone"));
            help.close();
        });
    });
    QTimer::singleShot(10000, &context, [] { QCoreApplication::exit(1); }); // guard only
    if (QApplication::exec() != 0)
        events.append(QStringLiteral("gave up waiting"));
    return events;
}

inline const QStringList kHelpOutlivesMainWindow{
    QStringLiteral("main window closed"), QStringLiteral("help still shown"), QStringLiteral("last window closed")};
