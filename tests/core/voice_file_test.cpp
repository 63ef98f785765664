// The voice file reader against what the game's client keeps of a voice
// file: its tokens, its limits, and where a faulty file stops being read.
#include "core/game/voice_file.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using core::RadioCall;
using core::RadioCallList;

// One voice file's text and the calls expected from it, in file order. An empty list means that
// nothing in the file was kept.
struct VoiceCase {
    const char* name;
    std::string text;
    RadioCallList calls;
};

// The case names hold blanks, which test names may not, so the tests are numbered and this prints
// the readable name beside the number.
void PrintTo(const VoiceCase& row, std::ostream* out) { *out << row.name; }

class VoiceFileReading : public testing::TestWithParam<VoiceCase> {};

TEST_P(VoiceFileReading, KeepsWhatTheGameKeeps) { EXPECT_EQ(core::readVoiceFile(GetParam().text), GetParam().calls); }

// A file of `size` bytes holding one call, padded with blanks.
std::string paddedTo(std::size_t size)
{
    // The call comes first and blanks add nothing to it, so only the size can change the result:
    // 16383 bytes keep the call, 16384 lose it.
    std::string text = "male a { s t }";
    text.resize(size, ' ');
    return text;
}

// Ids run from c1 upwards, so a result shows which calls were dropped: of 65, the first 64 stay
// and c65 goes.
std::string callsNamed(int count)
{
    std::string text = "male\n";
    for (int call = 1; call <= count; ++call)
        text += "c" + std::to_string(call) + " { s t }\n";
    return text;
}

// What callsNamed's text should read as. The sound "s" is absent because a call keeps only its
// texts.
RadioCallList callsUpTo(int count)
{
    RadioCallList calls;
    for (int call = 1; call <= count; ++call)
        calls.push_back({"c" + std::to_string(call), {"t"}});
    return calls;
}

// One call with count pairs, then after. At 64 pairs the call is full and ends before its brace is
// read, so "}" becomes the next id, and the "{ s u }" that follows gives it a block. At 65 pairs
// "s65" becomes the id, and "t65" stands where a brace must be, so reading stops and "next" is
// lost.
std::string soundsIn(int count, const std::string& after)
{
    std::string text = "male busy {";
    for (int sound = 1; sound <= count; ++sound)
        text += " s" + std::to_string(sound) + " t" + std::to_string(sound);
    return text + " } " + after;
}

std::vector<std::string> textsUpTo(int count)
{
    std::vector<std::string> texts;
    for (int sound = 1; sound <= count; ++sound)
        texts.push_back("t" + std::to_string(sound));
    return texts;
}

// 63 characters is the longest id or text kept. The tail of k70 is made of another letter, so a
// cut in the wrong place would show a "y".
const std::string k63(63, 'x');
const std::string k70 = k63 + "yyyyyyy";

// A fault inside a call drops that call and all after it, but keeps the calls already complete;
// most faulty rows therefore begin with a good "a". The NUL row gives its length, 14 + 1 + 10 =
// 25, since the string would otherwise end at the NUL and test nothing. The literal after "\xa0"
// is split because the "a" that follows would be taken as another hex digit. A bare word and a
// quoted text differ at 1024 characters: the first ends the reading, the second is cut to 63.
INSTANTIATE_TEST_SUITE_P(
    Texts, VoiceFileReading,
    testing::Values(
        VoiceCase{"well formed",
                  "male\n"
                  "affirmative\n{\n"
                  "  \"sound/radio/male/affirm.mp3\" \"Affirmative!\"\n"
                  "  \"sound/radio/male/affirm2.mp3\" \"Roger that\"\n"
                  "}\n"
                  "negative { sound/radio/male/neg.mp3 Negative }\n",
                  {{"affirmative", {"Affirmative!", "Roger that"}}, {"negative", {"Negative"}}}},
        VoiceCase{"any gender word in any case", "NEUTER a { s t }", {{"a", {"t"}}}},
        VoiceCase{"no gender word", "affirmative { s t }", {}}, VoiceCase{"an empty file", "", {}},
        VoiceCase{"a call with no sounds", "female a { } b { s t }", {{"a", {}}, {"b", {"t"}}}},
        VoiceCase{"comments of both kinds",
                  "// the radio\nmale /* calls: */ a // first\n{ s \"A // kept\" /* s2 t2 */ }",
                  {{"a", {"A // kept"}}}},
        VoiceCase{"a block comment with no end", "male a { s t } /* b { s u }", {{"a", {"t"}}}},
        VoiceCase{"a bare word runs through quotes and slashes", "male a\"b//c { s t }", {{"a\"b//c", {"t"}}}},
        VoiceCase{"a missing brace stops the reading", "male a { s t } b s t } c { s u }", {{"a", {"t"}}}},
        VoiceCase{"the file ends inside a block", "male a { s t } b { s u", {{"a", {"t"}}}},
        VoiceCase{"the file ends after a sound", "male a { s t } b { s u t2 s3", {{"a", {"t"}}}},
        VoiceCase{"an empty quoted text reads as the end", "male a { s t } b { s \"\" } c { s u }", {{"a", {"t"}}}},
        VoiceCase{"a NUL ends the file", std::string("male a { s t }\0 b { s u }", 25), {{"a", {"t"}}}},
        VoiceCase{"high bytes are blanks outside quotes",
                  "male\xa0"
                  "a\xff{ s \"caf\xe9\" }",
                  {{"a", {"caf\xe9"}}}},
        VoiceCase{"ids and texts cut at 63 characters", "male " + k70 + " { s \"" + k70 + "\" }", {{k63, {k63}}}},
        VoiceCase{"a bare word of 1024 characters reads as the end",
                  "male a { s t } b { s " + std::string(1024, 'w') + " }",
                  {{"a", {"t"}}}},
        VoiceCase{"a quoted text of 1024 characters is kept, cut",
                  "male a { s \"" + std::string(1100, 'w') + "\" }",
                  {{"a", {std::string(63, 'w')}}}},
        VoiceCase{"just under 16 KB", paddedTo(16383), {{"a", {"t"}}}},
        VoiceCase{"16 KB is refused", paddedTo(16384), {}}, VoiceCase{"64 calls of 65", callsNamed(65), callsUpTo(64)},
        VoiceCase{"63 sounds", soundsIn(63, "next { s u }"), {{"busy", textsUpTo(63)}, {"next", {"u"}}}},
        VoiceCase{"64 sounds end a call: its closing brace is read as the next id",
                  soundsIn(64, "{ s u }"),
                  {{"busy", textsUpTo(64)}, {"}", {"u"}}}},
        VoiceCase{"65 sounds: the 65th sound is read as the next id",
                  soundsIn(65, "next { s u }"),
                  {{"busy", textsUpTo(64)}}}));

TEST(RadioCallLookup, FindsTheFirstCallOfTheIdInAnyCase)
{
    // Two ids differ only in case, so the text "one" proves that the first in file order is found.
    const RadioCallList calls =
        core::readVoiceFile("male Take_Cover { s one } take_cover { s two } " + k63 + " { s long }");

    ASSERT_NE(core::findRadioCall(calls, "TAKE_COVER"), nullptr);
    EXPECT_EQ(core::findRadioCall(calls, "TAKE_COVER")->texts, std::vector<std::string>{"one"});
    // One letter short of an id is no match: the whole id is compared, not its beginning.
    EXPECT_EQ(core::findRadioCall(calls, "take_cove"), nullptr);
    EXPECT_EQ(core::findRadioCall(calls, ""), nullptr);
    // The game cuts the id it is asked for as it cut the file's.
    ASSERT_NE(core::findRadioCall(calls, k70), nullptr);
    // The 70 characters asked for are cut to 63 before comparing, which makes them equal to the
    // stored id.
    EXPECT_EQ(core::findRadioCall(calls, k70)->texts, std::vector<std::string>{"long"});
}

} // namespace
