/*
 * Turns key bindings into table rows of key, kind and the text the game would show. setBinds()
 * builds all rows, working out each text once, and data() hands out what is stored. Radio texts
 * also depend on calls_, which setRadioCalls() may fill before or after setBinds(), as both work
 * them out with what is there. The player's name is part of the stored texts, so a new name needs
 * setBinds() again.
 */
#include "ui/keys/bind_list_model.h"

#include "core/composer/chat_preview.h"
#include "core/composer/vocabulary.h"
#include "platform/ui/text_encoding.h"

#include <algorithm>

namespace ui {

namespace {

// The game's runs as the preview's text: what the game never shows left
// out, a chat token's live value by its name.
QString visibleText(const std::vector<core::ChatRun>& runs)
{
    QString text;
    for (const core::ChatRun& run : runs) {
        if (run.lost)
            continue;
        // A placeholder's name is read as UTF-8 and set in guillemets, so "name" shows as «name»;
        // the other runs are in the game's own encoding.
        text += run.placeholder ? QStringLiteral("\u00ab%1\u00bb").arg(QString::fromStdString(run.text))
                                : platform::fromGameText(run.text);
    }
    return text;
}

} // namespace

BindListModel::BindListModel(QObject* parent) : QAbstractTableModel(parent) {}

void BindListModel::setBinds(const std::map<core::console::Key, std::string>& bindings, const std::string& playerName)
{
    // Number and order of rows may change, so views are told to drop their indexes. The name is
    // stored before the loop because chatShown() and radioShown() read it.
    beginResetModel();
    rows_.clear();
    playerName_ = playerName;
    for (const auto& [key, command] : bindings) {
        const core::BindReading reading = core::readBind(core::console::nameOfKey(key), command);
        // Only one command of a kind says something the list can tell.
        if (!reading.selection.kind)
            continue;
        // A row number of core::kKindTable, which the other methods use as an index without a
        // check.
        const std::size_t kind = *reading.selection.kind;
        const bool chat = core::kKindTable[kind].takesMessage();
        // A radio row keeps its call so that setRadioCalls() can redo the text without the
        // command; a chat row leaves it empty.
        rows_.push_back(Row{key, kind, chat ? std::string() : reading.radioCall, platform::fromGameText(command),
                            chat ? chatShown(kind, reading.selection.message) : radioShown(reading.radioCall)});
    }
    endResetModel();
}

void BindListModel::setRadioCalls(const core::RadioCallsRead& calls)
{
    calls_ = calls;
    for (std::size_t at = 0; at < rows_.size(); ++at) {
        if (core::kKindTable[rows_[at].kind].takesMessage())
            continue;
        rows_[at].shown = radioShown(rows_[at].radioCall);
        // Reporting single cells instead of a reset lets a view keep its selection.
        const QModelIndex shown = index(int(at), ShownColumn);
        emit dataChanged(shown, shown);
    }
}

bool BindListModel::hasRadioCalls() const
{
    return std::any_of(rows_.begin(), rows_.end(),
                       [](const Row& row) { return !core::kKindTable[row.kind].takesMessage(); });
}

int BindListModel::rowOf(core::console::Key key) const
{
    // The rows come from a map, so a key has at most one and the first match is the right one.
    const auto found = std::find_if(rows_.begin(), rows_.end(), [key](const Row& row) { return row.key == key; });
    return found == rows_.end() ? -1 : int(found - rows_.begin());
}

QString BindListModel::chatShown(std::size_t kind, const std::string& message) const
{
    QString shown;
    const core::Delivery delivery = core::kKindTable[kind].delivery;
    if (delivery == core::Delivery::NewName) {
        shown = visibleText(core::newName(message, false));
        return shown.isEmpty() ? tr("The name stays as it is") : tr("New name: %1").arg(shown);
    }
    const bool team = delivery == core::Delivery::TeamChat;
    shown = visibleText(core::chatLine(playerName_, message, team, team ? core::Side::RedTeam : core::Side::NoTeams));
    return shown.isEmpty() ? tr("The game says nothing") : shown;
}

// Goes from the least known to the most: no call at all, calls not read or read with a problem, a
// call without texts, and last the line itself. Of several texts the first stands for the call.
QString BindListModel::radioShown(const std::string& radioCall) const
{
    const QString call = platform::fromGameText(radioCall);
    if (radioCall.empty())
        return tr("No radio call");
    if (!calls_ || calls_->problem)
        return tr("Radio call %1").arg(call);
    const std::vector<std::string>* texts = calls_->calls.textsOf(radioCall);
    if (!texts || texts->empty())
        return tr("Your game has no radio call %1").arg(call);
    return visibleText(core::radioLine(playerName_, texts->front(), core::Side::RedTeam));
}

// Cells have no children, so a valid parent has no rows.
int BindListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(rows_.size()); }

int BindListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant BindListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= int(rows_.size()))
        return {};
    const Row& row = rows_[std::size_t(index.row())];
    // Keys and kinds sort as numbers: 9 comes before 10, where as texts "10" would come first.
    if (role == SortRole) {
        switch (index.column()) {
        case KeyColumn:
            return row.key;
        case KindColumn:
            return int(row.kind);
        default:
            return row.shown;
        }
    }
    if (role == Qt::ToolTipRole)
        return row.command;
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case KeyColumn:
        return platform::fromGameText(core::console::nameOfKey(row.key));
    case KindColumn:
        // Leaves out the token's first character; the token must not be empty, or substr() throws.
        return QString::fromLatin1(core::kKindTable[row.kind].token.substr(1));
    default:
        return row.shown;
    }
}

QVariant BindListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Left to the base class, which numbers the rows from 1.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case KeyColumn:
        return tr("Key");
    case KindColumn:
        return tr("Kind");
    default:
        return tr("What the game shows");
    }
}

} // namespace ui
