/*
 * Turns a message or a radio call into one painted line that imitates the game's chat. The show
 * methods store the request in shown_, and build() makes from it a lead text, a list of coloured
 * pieces and the accessible name. Painting only measures and draws that result, so each change to
 * the request or the team has to go through build() again. The team is kept in each preview but
 * switched for the whole window at once, and the stored request lets every preview redraw itself
 * without its caller.
 */
#include "ui/widgets/game_chat_preview.h"

#include "platform/ui/text_encoding.h"
#include "ui/look/window_look.h"
#include "ui/widgets/game_input.h"

#include <QFontMetrics>
#include <QPainter>
#include <QToolButton>

#include <algorithm>
#include <optional>

namespace ui {

namespace {

const QColor kLeadColour{170, 170, 170};
// Out of 255, so a lost piece is drawn at roughly 43 percent strength.
constexpr int kLostAlpha = 110;
constexpr int kMargin = 4;
const QString kCutMark = QStringLiteral("\u2026");

QColor colourOf(core::Rgb colour) { return QColor(colour.red, colour.green, colour.blue); }

// False for an empty list too, so no runs and only lost runs both count as silence.
bool saysSomething(const std::vector<core::ChatRun>& runs)
{
    return std::any_of(runs.begin(), runs.end(), [](const core::ChatRun& run) { return !run.lost; });
}

// The runs the game shows, without what it cuts.
std::vector<core::ChatRun> kept(std::vector<core::ChatRun> runs)
{
    runs.erase(std::remove_if(runs.begin(), runs.end(), [](const core::ChatRun& run) { return run.lost; }), runs.end());
    return runs;
}

} // namespace

GameChatPreview::GameChatPreview(QWidget* parent) : QWidget(parent), teamButton_(new QToolButton(this))
{
    setFont(look::windowFont(8, true));
    // Qt no longer clears the widget before a paint, so paintEvent has to fill the whole rectangle
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);

    // Named after the preview, which gets its name once made.
    connect(this, &QObject::objectNameChanged, teamButton_,
            [this](const QString& name) { teamButton_->setObjectName(name + QLatin1String("Team")); });
    teamButton_->setFocusPolicy(Qt::StrongFocus);
    teamButton_->setToolTip(tr("The team the line is shown in: the game colours your name by your team. "
                               "Click to show the other team."));
    // Qt would show a child along with its parent unless it is hidden explicitly. From here on
    // build() decides.
    teamButton_->hide();
    connect(teamButton_, &QToolButton::clicked, this, &GameChatPreview::switchTeam);
    // No build() is needed here: the pieces keep the game's own colours, and inkOf() fits them to
    // the look at each paint. Only the button stores a fitted colour, which showTeam() renews.
    look::follow(this, [this] {
        showTeam();
        update();
    });
}

void GameChatPreview::showMessage(core::Delivery delivery, const std::string& playerName, const QString& message)
{
    // The whole request is replaced, so no texts of an earlier radio call stay behind.
    shown_ = {false, delivery, playerName, message, {}};
    build();
}

void GameChatPreview::showRadioCall(const std::string& playerName, const std::vector<std::string>& texts)
{
    // The delivery is only a filler: build() tests the radio flag first and a radio call never
    // reads it.
    shown_ = {true, core::Delivery::Sound, playerName, {}, texts};
    build();
}

QWidget* GameChatPreview::teamButton() const { return teamButton_; }

void GameChatPreview::build()
{
    lead_.clear();
    pieces_.clear();
    if (shown_.radio)
        buildRadioCall();
    else
        buildMessage();

    // The team matters only to lines said to the team.
    const bool teamLine = shown_.radio || shown_.delivery == core::Delivery::TeamChat;
    teamButton_->setVisible(teamLine);
    // Measuring the button's caption loads its font: only for a button shown.
    if (teamLine)
        placeTeamButton();

    // A screen reader hears the line as the players will see it, and what
    // the game drops, as the preview's name: what it says now.
    QString seen = lead_;
    QString dropped;
    // With "Hi" kept and "abc" lost, the name becomes "Hi (the game drops: abc)".
    for (const Piece& piece : pieces_)
        (piece.lost ? dropped : seen) += piece.text;
    if (!dropped.isEmpty())
        seen += tr(" (the game drops: %1)").arg(dropped);
    setAccessibleName(seen);
    update();
}

void GameChatPreview::buildMessage()
{
    QString why;
    const std::optional<std::string> bytes = GameInput::bytesOf(GameInput::Box::Message, shown_.message, &why);
    if (!bytes) {
        // Never an empty line for a message the game cannot take: say why.
        lead_ = why;
        return;
    }
    // Lead and pieces are both empty by now, so only the background is painted.
    if (bytes->empty() || shown_.delivery == core::Delivery::Sound)
        return;

    if (shown_.delivery == core::Delivery::NewName) {
        const std::vector<core::ChatRun> name = core::newName(*bytes, false);
        lead_ = saysSomething(name) ? tr("New name: ") : tr("The name stays as it is");
        addRuns(name);
        // A team game drops the name's colour codes: show that name too.
        const std::vector<core::ChatRun> teamName = kept(core::newName(*bytes, true));
        // Compared without the lost runs, so names that differ only in what is cut are not shown
        // twice.
        if (!teamName.empty() && teamName != kept(name)) {
            pieces_.push_back({tr(", in team games: "), kLeadColour, false, false, true});
            addRuns(teamName);
        }
        return;
    }

    const bool team = shown_.delivery == core::Delivery::TeamChat;
    const std::vector<core::ChatRun> line =
        core::chatLine(shown_.playerName, *bytes, team, team ? team_ : core::Side::NoTeams);
    if (!saysSomething(line))
        lead_ = tr("The game says nothing ");
    // Added even after the "says nothing" lead: the lost runs then show, struck through, what was
    // dropped.
    addRuns(line);
}

void GameChatPreview::buildRadioCall()
{
    if (shown_.texts.empty()) {
        lead_ = tr("The game says nothing ");
        return;
    }
    addRuns(core::radioLine(shown_.playerName, shown_.texts.front(), team_));
    // Three texts give the first one and " or 2 more".
    if (shown_.texts.size() > 1)
        pieces_.push_back({tr(" or %1 more").arg(shown_.texts.size() - 1), kLeadColour, false, false, true});
}

void GameChatPreview::addRuns(const std::vector<core::ChatRun>& runs)
{
    for (const core::ChatRun& run : runs) {
        // A placeholder's name is read as UTF-8 and set in angle quotes; other text is in the
        // game's encoding and has to be decoded.
        const QString text = run.placeholder ? QStringLiteral("\u00ab%1\u00bb").arg(QString::fromStdString(run.text))
                                             : platform::fromGameText(run.text);
        pieces_.push_back({text, colourOf(run.colour), run.placeholder, run.lost});
    }
}

void GameChatPreview::switchTeam()
{
    // The player is in one team: every preview of the window shows it.
    const core::Side team = team_ == core::Side::RedTeam ? core::Side::BlueTeam : core::Side::RedTeam;
    // The new team is worked out once, before the loop, so the previews end up in the same team.
    for (GameChatPreview* preview : window()->findChildren<GameChatPreview*>()) {
        preview->team_ = team;
        preview->showTeam();
        preview->build();
    }
}

void GameChatPreview::showTeam()
{
    const bool red = team_ == core::Side::RedTeam;
    teamButton_->setText(red ? tr("Red") : tr("Blue"));
    teamButton_->setAccessibleName(red ? tr("Team in the preview: red") : tr("Team in the preview: blue"));
    QPalette palette = teamButton_->palette();
    // Fitted to the button's own colour, not to the dark ground of the line.
    palette.setColor(QPalette::ButtonText,
                     look::readableOn(colourOf(core::kGameColours[red ? 1 : 4]), palette.color(QPalette::Button)));
    teamButton_->setPalette(palette);
}

void GameChatPreview::placeTeamButton()
{
    const QFontMetrics metrics(teamButton_->font());
    // Both captions are measured, so the button keeps its width when the team switches. Widths of
    // 20 and 24 give 24 + 8 + 4 = 36.
    const int textWidth = std::max(metrics.horizontalAdvance(tr("Red")), metrics.horizontalAdvance(tr("Blue")));
    const int buttonWidth = textWidth + 2 * kMargin + 4;
    teamButton_->setGeometry(width() - buttonWidth, 0, buttonWidth, height());
}

// isHidden() rather than isVisible(): a button meant to show is not yet visible while its window
// is closed, but its space must already be kept free.
int GameChatPreview::lineWidth() const { return teamButton_->isHidden() ? width() : teamButton_->x(); }

void GameChatPreview::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (!teamButton_->isHidden())
        placeTeamButton();
}

QColor GameChatPreview::ground() const { return look::colours().chatBackground; }

QColor GameChatPreview::leadInk() const { return look::readableOn(kLeadColour, ground()); }

QColor GameChatPreview::inkOf(const Piece& piece) const
{
    QColor colour = look::readableOn(piece.colour, ground());
    // Struck through either way; faded only where faint text may be.
    if (piece.lost && look::scheme() == look::Scheme::Specified)
        colour.setAlpha(kLostAlpha);
    return colour;
}

QFont GameChatPreview::fontOf(const Piece& piece) const
{
    // Measuring and painting both take the font from here; if they differed, italic pieces could
    // overlap or leave gaps.
    QFont pieceFont = font();
    pieceFont.setItalic(piece.placeholder);
    pieceFont.setStrikeOut(piece.lost);
    return pieceFont;
}

int GameChatPreview::widthOf(const Piece& piece) const
{
    return QFontMetrics(fontOf(piece)).horizontalAdvance(piece.text);
}

void GameChatPreview::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor background = ground();
    painter.fillRect(rect(), background);

    const int leadWidth = fontMetrics().horizontalAdvance(lead_);
    int total = leadWidth;
    for (const Piece& piece : pieces_)
        total += widthOf(piece);
    const int room = lineWidth() - 2 * kMargin;
    // A line that fits starts at the margin; a longer one moves left by the excess. With room 192
    // and total 250, x is 4 - 58 = -54, and the text ends at 196, exactly the right edge of the
    // room.
    int x = kMargin + qMin(0, room - total);
    // Centres ascent and descent together: height 20, ascent 11 and descent 3 give 14, leaving 3
    // pixels above and below.
    const int baseline = (height() + fontMetrics().ascent() - fontMetrics().descent()) / 2;

    painter.setClipRect(QRect(kMargin, 0, room, height()));
    painter.setFont(font());
    painter.setPen(leadInk());
    painter.drawText(x, baseline, lead_);
    x += leadWidth;
    for (const Piece& piece : pieces_) {
        painter.setFont(fontOf(piece));
        painter.setPen(inkOf(piece));
        painter.drawText(x, baseline, piece.text);
        x += widthOf(piece);
    }
    if (total > room) {
        // The start is cut off: say so over it.
        const QRect mark(kMargin, 0, fontMetrics().horizontalAdvance(kCutMark) + kMargin, height());
        // Drawn last and on a filled patch, so the letters beneath do not show through the mark.
        painter.fillRect(mark, background);
        painter.setFont(font());
        painter.setPen(Qt::white);
        painter.drawText(mark, Qt::AlignLeft | Qt::AlignVCenter, kCutMark);
    }
}

} // namespace ui
