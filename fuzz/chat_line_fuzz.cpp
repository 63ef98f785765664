// Any configuration text for the player's name, any message, either chat:
// building the chat line never throws, and what it shows is what the game
// can show.
//
// Input: the configuration (a FuzzedDataProvider string, ended by a
// backslash and one more byte), then the message; the last byte picks team
// chat.

#include "core/composer/chat_preview.h"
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const bool team = input.ConsumeBool();
    const std::string config = input.ConsumeRandomLengthString(4096);
    const std::string message = input.ConsumeRemainingBytesAsString();

    const std::string name = core::console::settingValue(config, "name").value_or(std::string(core::kDefaultPlayerName));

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

    const std::vector<core::ChatRun> line = core::chatLine(name, message, team);
    checkRuns(line);
    std::size_t shown = 0;
    for (const core::ChatRun& run : line)
        if (!run.lost && !run.placeholder)
            shown += run.text.size();
    require(shown <= core::kChatLineLimit, "more shown than the game's line holds");

    const std::vector<core::ChatRun> newName = core::newName(message);
    checkRuns(newName);
    for (const core::ChatRun& run : newName)
        require(run.lost || run.placeholder || run.text.find(' ') == std::string::npos,
                "a new name of more than one word");
    return 0;
}
