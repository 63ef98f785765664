// Any configuration text for the player's name, any message, either chat,
// with or without teams: building the chat line, the radio line and the new
// name never throws, what they show is what the game can show, and the name
// is one the server could keep.
//
// Input: the configuration (a FuzzedDataProvider string, ended by a
// backslash and one more byte), then the message; the last byte picks team
// chat (its low bit) and the side (the rest, modulo 3: no teams, red, blue).

#include "core/composer/chat_preview.h"
#include "core/composer/clean_name.h"
#include "core/console/settings.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

void require(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}

// Runs are never empty, never both kept and lost out of order, and two next
// to each other always differ in colour or kind.
void checkRuns(const std::vector<core::ChatRun>& runs)
{
    bool lostSeen = false;
    for (std::size_t at = 0; at < runs.size(); ++at) {
        const core::ChatRun& run = runs[at];
        require(!run.text.empty(), "an empty run");
        require(!lostSeen || run.lost, "a shown run after a lost one");
        lostSeen |= run.lost;
        if (at > 0 && !run.placeholder && !runs[at - 1].placeholder)
            require(!(run.colour == runs[at - 1].colour) || run.lost != runs[at - 1].lost,
                    "two runs of one colour and kind next to each other");
    }
}

// What a line shows fits the game's chat buffer.
void checkLine(const std::vector<core::ChatRun>& runs)
{
    checkRuns(runs);
    std::size_t shown = 0;
    for (const core::ChatRun& run : runs)
        if (!run.lost && !run.placeholder)
            shown += run.text.size();
    require(shown < core::kMaxSayText, "more shown than the game's line holds");
}

// A name the server keeps: no leading or trailing blank, no run of four
// blanks, no code meaning black, none at all in a team game, and at most
// MAX_NETNAME - 1 bytes besides the caret pairs it copies uncounted.
void checkName(const std::string& name, bool teamGame)
{
    require(!name.empty() && name.front() != ' ' && name.back() != ' ' && name.back() != '\t',
            "a name empty or with blanks at its ends");
    require(name.find("    ") == std::string::npos, "four blanks in a row in a name");
    std::size_t counted = 0;
    for (std::size_t at = 0; at < name.size(); ++at) {
        if (name[at] == '^') {
            // The server trims the tab off a caret-and-tab pair at the end,
            // leaving a lone caret: that is a name it keeps.
            if (at + 1 == name.size()) {
                require(!teamGame, "a lone caret in a team game's name");
                ++counted;
                break;
            }
            const char code = name[++at];
            if (code == '^')
                continue;
            require(!teamGame, "a colour code in a team game's name");
            require((static_cast<unsigned char>(code - '0') & 7) != 0, "a code meaning black in a name");
            ++counted;
        }
        ++counted;
    }
    require(counted < core::kMaxNetname, "a name longer than the server keeps");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const auto pick = input.ConsumeIntegral<std::uint8_t>();
    const bool teamChat = pick & 1;
    const auto side = static_cast<core::Side>((pick >> 1) % 3);
    const std::string config = input.ConsumeRandomLengthString(4096);
    const std::string message = input.ConsumeRemainingBytesAsString();

    const std::string name =
        core::console::settingValue(config, "name").value_or(std::string(core::kDefaultPlayerName));

    const core::SaidMessage said = core::saidMessage(message);
    require(said.said.empty() || (said.said.front() != ' ' && said.said.back() != ' '), "said text not trimmed");
    require(said.said.find("  ") == std::string::npos, "a run of blanks survived");
    for (char c : said.said)
        require(c == ' ' || (static_cast<signed char>(c) > ' ' && c != '"' && c != ';'),
                "said text holds a blank, a quote or a command end");
    require(said.said.find("//") == std::string::npos, "said text holds a comment");
    require(core::saidMessage(said.said).said == said.said, "reading the said text again changes it");
    require(message.size() >= said.unread.size()
                && message.compare(message.size() - said.unread.size(), said.unread.size(), said.unread) == 0,
            "the unread part is not the end of the message");

    checkLine(core::chatLine(name, message, teamChat, side));
    checkLine(core::radioLine(name, message, side));
    for (const bool teamGame : {false, true}) {
        checkName(core::cleanName(name, teamGame).name, teamGame);
        const std::vector<core::ChatRun> newName = core::newName(message, teamGame);
        checkRuns(newName);
        for (const core::ChatRun& run : newName)
            require(run.lost || run.placeholder || run.text.find(' ') == std::string::npos,
                    "a new name of more than one word");
    }
    return 0;
}
