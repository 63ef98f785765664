#pragma once

#include "core/composer/bind_reading.h"
#include "core/console/key_names.h"
#include "core/game/radio_calls.h"

#include <QAbstractTableModel>
#include <QString>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ui {

// The binds of the first target that say something (Name, Say, Say_Team,
// VSay_Team), one row per key: the key's game name, the kind, and what the
// game shows, as the chat preview draws it (team lines in the red team), or
// for a radio call the line the team sees once the game's calls are read.
class BindListModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { KeyColumn, KindColumn, ShownColumn, ColumnCount };
    // What each column sorts by: the key's number, the kind's row, the text.
    static constexpr int SortRole = Qt::UserRole;

    explicit BindListModel(QObject* parent = nullptr);

    // Every bound key's command, by key number, as core::bindingsIn gives them.
    void setBinds(const std::map<core::console::Key, std::string>& bindings, const std::string& playerName);
    // The game's radio calls, once read: radio rows show what the team sees.
    void setRadioCalls(const core::RadioCallsRead& calls);
    bool hasRadioCalls() const;

    core::console::Key keyAt(int row) const { return rows_.at(std::size_t(row)).key; }
    // The row of `key`; -1 when its bind says nothing.
    int rowOf(core::console::Key key) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    // What a row needs after it is made: the key's name and the kind's
    // caption come from the tables, a chat line is worked out once.
    struct Row {
        core::console::Key key;
        std::size_t kind;
        std::string radioCall; // what the line becomes once the calls are read
        QString command;       // the tool tip: the bind as the file holds it
        QString shown;
    };

    QString chatShown(std::size_t kind, const std::string& message) const;
    QString radioShown(const std::string& radioCall) const;

    std::vector<Row> rows_;
    std::string playerName_;
    std::optional<core::RadioCallsRead> calls_;
};

} // namespace ui
