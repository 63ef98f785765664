// Reading the game's radio calls from archives written here with minizip:
// which archive the game reads each voice file from, how it finds the entry,
// and what is reported when there is nothing to read.
#include "core/game/radio_calls.h"

#include "core/game/game_archive.h"
#include "core/game/voice_file.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <zip.h> // minizip's writer

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using core::RadioCallsProblem;

struct Entry {
    // Goes into the archive exactly as given, so a test can use capitals or backslashes that
    // differ from the name being looked up.
    std::string name;
    std::string bytes;
    // True packs the entry with method 0, so its text stands unchanged in the archive's bytes and
    // a test can find and alter it there.
    bool stored = false;
};

// A failed ASSERT here returns from this helper alone. The failure is recorded, but the calling
// test goes on with whatever archive was left behind.
void writeArchive(const fs::path& path, const std::vector<Entry>& entries)
{
    // Lets a caller name a folder that does not exist yet, as the virtual store test does for the
    // mirrored game.
    fs::create_directories(path.parent_path());
    zipFile archive = zipOpen64(path.string().c_str(), APPEND_STATUS_CREATE);
    ASSERT_NE(archive, nullptr) << path;
    for (const Entry& entry : entries) {
        ASSERT_EQ(zipOpenNewFileInZip64(archive, entry.name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr,
                                        entry.stored ? 0 : Z_DEFLATED, Z_DEFAULT_COMPRESSION, 0),
                  ZIP_OK)
            << entry.name;
        ASSERT_EQ(zipWriteInFileInZip(archive, entry.bytes.data(), static_cast<unsigned>(entry.bytes.size())), ZIP_OK);
        ASSERT_EQ(zipCloseFileInZip(archive), ZIP_OK);
    }
    // Closing writes the central directory and the end record, without which the file could not be
    // opened as an archive.
    ASSERT_EQ(zipClose(archive, nullptr), ZIP_OK) << path;
}

// A male voice file whose one call is named `id`.
std::string maleVoice(const std::string& id)
{
    // For `old` this gives a call `old` with the sound `sound/radio/old.mp3` and the text `old!`.
    // The exclamation mark stands only after the text, so searching for `old!` skips both the
    // call's name and the path.
    return "male\n" + id + " { \"sound/radio/" + id + ".mp3\" \"" + id + "!\" }\n";
}

// An installed game: GAME/base, GAME/base/mp and the first target in it.
class Game : public testing::Test {
protected:
    Game()
    {
        // The folders come first because the target is written into the deepest of them. The
        // member `folder` already exists here, since members are built before the constructor's
        // body runs.
        fs::create_directories(mp());
        writeBytes(target(), "bind x vsay_team affirmative\n");
    }

    fs::path base() const { return folder.path() / "SOF2" / "base"; }
    fs::path mp() const { return base() / "mp"; }
    std::string target() const { return (mp() / "sof2mp.cfg").string(); }

    TempFolder folder;
};

TEST_F(Game, ReadsBothVoicesAndLooksEachModelUpInItsOwnFileOnly)
{
    // The large unrelated entry comes first, so a voice file has to be found by name and not by
    // position. The male file is deflated and the female one stored, so a single read covers both
    // ways of packing.
    writeArchive(base() / "pak0.pk3",
                 {{"textures/wall.jpg", std::string(5000, 'j')},
                  {"scripts/male1.voice", "male\naffirmative { s \"Affirmative!\" s2 \"Roger\" }\nsilent { }\n"},
                  {"scripts/female1.voice", "female affirmative { s \"Yes.\" } got_him { s \"Got him\" }", true}});

    const core::RadioCallsRead read = core::readRadioCalls(target());

    ASSERT_FALSE(read.problem);
    EXPECT_EQ(read.calls.male.archive, (base() / "pak0.pk3").string());
    EXPECT_EQ(read.calls.female.archive, (base() / "pak0.pk3").string());
    // The file spells the call in lower case, so this also checks that lookups ignore case. The
    // ASSERT keeps the next line from following a null pointer.
    ASSERT_NE(read.calls.textsOf("AFFIRMATIVE"), nullptr);
    EXPECT_EQ(*read.calls.textsOf("AFFIRMATIVE"), (std::vector<std::string>{"Affirmative!", "Roger"}));
    ASSERT_NE(read.calls.femaleTextsOf("affirmative"), nullptr);
    EXPECT_EQ(*read.calls.femaleTextsOf("affirmative"), std::vector<std::string>{"Yes."});
    // No fallback from one file to the other: a male model's call of
    // got_him does nothing, and a female model's of silent too.
    EXPECT_EQ(read.calls.textsOf("got_him"), nullptr);
    ASSERT_NE(read.calls.femaleTextsOf("got_him"), nullptr);
    EXPECT_EQ(*read.calls.femaleTextsOf("got_him"), std::vector<std::string>{"Got him"});
    EXPECT_EQ(read.calls.femaleTextsOf("silent"), nullptr);
    // Found, with no sound to play.
    ASSERT_NE(read.calls.textsOf("silent"), nullptr);
    // A call that exists without texts gives an empty list, while an unknown call such as man_down
    // below gives null. Callers have to tell the two apart.
    EXPECT_TRUE(read.calls.textsOf("silent")->empty());
    EXPECT_EQ(read.calls.textsOf("man_down"), nullptr);
}

struct OverrideCase {
    const char* name;
    // Archives (paths below GAME/base) holding a male voice whose call is
    // named after the archive, and .pk3 files that are not zips at all.
    std::vector<std::string> archives;
    // Written after the real archives. A row gives such a file the later name, so that it would
    // win if it counted as an archive.
    std::vector<std::string> notZips;
    // Path below GAME/base of the archive expected to be read. Its stem is also the name of the
    // call that must then be found.
    std::string winner;
};

void PrintTo(const OverrideCase& row, std::ostream* out) { *out << row.name; }

// Takes the game folders from one base and the row from the other. The fixture is built anew for
// each row, so archives of one row never reach the next.
class ArchiveOrder : public Game, public testing::WithParamInterface<OverrideCase> {};

TEST_P(ArchiveOrder, TheGameReadsTheArchiveItSearchesFirst)
{
    // The call carries the archive's stem, so `mp/aaa.pk3` holds a call `aaa`. Finding that call
    // later proves which archive the text came from, independently of the path reported.
    for (const std::string& archive : GetParam().archives)
        writeArchive(base() / archive, {{"scripts/male1.voice", maleVoice(fs::path(archive).stem().string())}});
    // The bytes start with the signature of a zip's local header, so a check of the first four
    // bytes would not be enough to reject the file.
    for (const std::string& notZip : GetParam().notZips)
        writeBytes((base() / notZip).string(), "PK\x03\x04 but no archive follows");

    const core::RadioCallsRead read = core::readRadioCalls(target());

    ASSERT_FALSE(read.problem);
    // Rows are written with '/', and make_preferred turns that into the platform's separator so
    // that the strings compare equal on Windows too.
    EXPECT_EQ(read.calls.male.archive, (base() / fs::path(GetParam().winner).make_preferred()).string());
    const std::string id = fs::path(GetParam().winner).stem().string();
    EXPECT_NE(read.calls.textsOf(id), nullptr);
    // No archive here holds a female voice file. Its path stays empty, and one voice missing is
    // not reported as a problem as long as the other is found.
    EXPECT_EQ(read.calls.female.archive, "");
}

// The last archive in search order wins. `pak10.pk3` follows `pak1.pk3` because '0' sorts after
// '.'. Compared byte by byte, `PAK1.pk3` would come before `pak0.pk3` and lose, as capitals have
// the lower codes. The folder outranks the name: `mp/aaa.pk3` beats `zzz.pk3`.
INSTANTIATE_TEST_SUITE_P(
    Archives, ArchiveOrder,
    testing::Values(
        OverrideCase{"a later name wins", {"pak0.pk3", "pak1.pk3", "pak10.pk3"}, {}, "pak10.pk3"},
        OverrideCase{"names compared without regard to case", {"PAK1.pk3", "pak0.pk3"}, {}, "PAK1.pk3"},
        // In upper case '_' sorts after the letters.
        OverrideCase{"names compared in upper case", {"pakb.pk3", "pak_a.pk3"}, {}, "pak_a.pk3"},
        OverrideCase{"base/mp after base", {"zzz.pk3", "mp/aaa.pk3"}, {}, "mp/aaa.pk3"},
        OverrideCase{"the extension in any case", {"pak0.pk3", "pak1.PK3"}, {}, "pak1.PK3"},
        OverrideCase{"a .pk3 that is not a zip is passed over", {"pak0.pk3"}, {"pak1.pk3"}, "pak0.pk3"},
        OverrideCase{"other extensions are not archives", {"pak0.pk3", "pak1.zip", "pak2.pk3.bak"}, {}, "pak0.pk3"}));

// The search runs for each voice file by itself, not for an archive as a whole. pak1 comes after
// pak0 but holds only male2, so male1 still comes from pak0, while the female file comes from
// pak2.
TEST_F(Game, AnArchiveWithoutTheVoiceFileOverridesNothing)
{
    writeArchive(base() / "pak0.pk3", {{"scripts/male1.voice", maleVoice("old")}});
    writeArchive(base() / "pak1.pk3", {{"scripts/male2.voice", maleVoice("other")}});
    writeArchive(base() / "pak2.pk3", {{"scripts/female1.voice", "female new { s t }"}});

    const core::RadioCallsRead read = core::readRadioCalls(target());

    ASSERT_FALSE(read.problem);
    EXPECT_EQ(read.calls.male.archive, (base() / "pak0.pk3").string());
    EXPECT_EQ(read.calls.female.archive, (base() / "pak2.pk3").string());
}

TEST_F(Game, FindsEntryNamesAsTheGameDoesAndTheLastOfThemWins)
{
    // The first two names both equal scripts/male1.voice once case and slash direction are
    // ignored, and the later entry is taken. The third merely begins with that name, so although
    // it comes last it must not match.
    writeArchive(base() / "pak0.pk3", {{"Scripts/MALE1.voice", maleVoice("first")},
                                       {"scripts\\male1.VOICE", maleVoice("second"), true},
                                       {"scripts/male1.voice.txt", maleVoice("third")}});

    const core::RadioCallsRead read = core::readRadioCalls(target());

    ASSERT_FALSE(read.problem);
    EXPECT_EQ(read.calls.textsOf("first"), nullptr);
    EXPECT_NE(read.calls.textsOf("second"), nullptr);
}

TEST_F(Game, AVoiceFileOf16KbIsIgnoredAndHidesOlderOnes)
{
    std::string large = maleVoice("large");
    // Padding with blanks keeps the call well formed, so nothing but the size can be why it is
    // ignored. The limit itself is already too large: a file must be shorter than kVoiceFileLimit
    // to be used.
    large.resize(core::kVoiceFileLimit, ' ');
    writeArchive(base() / "pak0.pk3", {{"scripts/male1.voice", maleVoice("small")}});
    writeArchive(base() / "pak1.pk3", {{"scripts/male1.voice", large}});

    const core::RadioCallsRead read = core::readRadioCalls(target());

    ASSERT_FALSE(read.problem);
    // The oversized file still counts as the one found. The archive and size describe it, its
    // calls stay empty, and the usable file in pak0 is not tried instead.
    EXPECT_EQ(read.calls.male.archive, (base() / "pak1.pk3").string());
    EXPECT_EQ(read.calls.male.size, core::kVoiceFileLimit);
    EXPECT_TRUE(read.calls.male.calls.empty());
}

TEST(RadioCallsVirtualStore, ACopyInAVirtualStoreReadsTheGameItMirrors)
{
    TempFolder folder;
    const fs::path drive = folder.path() / "drive_c";
    // What follows VirtualStore is the path on the drive: `VirtualStore/Games/SOF2/base` stands
    // for `drive_c/Games/SOF2/base`. The archive is put only in the latter, so looking beside the
    // target would find nothing.
    const fs::path store = drive / "users" / "player" / "AppData" / "Local" / "VirtualStore";
    fs::create_directories(store / "Games" / "SOF2" / "base" / "mp");
    const std::string target = (store / "Games" / "SOF2" / "base" / "mp" / "sof2mp.cfg").string();
    writeBytes(target, "");
    writeArchive(drive / "Games" / "SOF2" / "base" / "pak0.pk3", {{"scripts/male1.voice", maleVoice("stored")}});

    const core::RadioCallsRead read = core::readRadioCalls(target);

    ASSERT_FALSE(read.problem);
    EXPECT_NE(read.calls.textsOf("stored"), nullptr);
}

TEST_F(Game, ReportsWhatStoppedTheReading)
{
    // The steps build on one another, each adding files that move the failure one stage further.
    // Here the target lies outside any base/mp, so the problem names the target itself. The later
    // two name GAME/base.
    EXPECT_EQ(core::readRadioCalls(folder.file("sof2mp.cfg")).problem,
              (RadioCallsProblem{RadioCallsProblem::Kind::noGameFolder, folder.file("sof2mp.cfg"), {}}));

    EXPECT_EQ(core::readRadioCalls(target()).problem,
              (RadioCallsProblem{RadioCallsProblem::Kind::noArchives, base().string(), {}}));

    writeArchive(mp() / "pak0.pk3", {{"scripts/male2.voice", maleVoice("other")}});
    // A file that is no zip does not change the answer. The readable archive in base/mp lacks both
    // voice files, and that is what gets reported.
    writeBytes((base() / "pak1.pk3").string(), "not a zip");
    EXPECT_EQ(core::readRadioCalls(target()).problem,
              (RadioCallsProblem{RadioCallsProblem::Kind::noVoiceFile, base().string(), {}}));
}

TEST_F(Game, ADamagedVoiceFileIsReportedWithItsArchive)
{
    const fs::path archive = base() / "pak0.pk3";
    writeArchive(archive, {{"scripts/male1.voice", maleVoice("damaged"), true}});
    std::string bytes = readBytes(archive.string());
    // Matches the text and not the call's name or the sound path, which lack the exclamation mark.
    // The entry is stored, otherwise these letters would not appear in the file.
    const std::size_t at = bytes.find("damaged!");
    ASSERT_NE(at, std::string::npos);
    // Changing one letter keeps the length and still leaves a well-formed voice file. Only the
    // checksum kept in the archive shows that the bytes are not those written.
    bytes[at] = 'D';
    writeBytes(archive.string(), bytes);

    const core::RadioCallsRead read = core::readRadioCalls(target());

    ASSERT_TRUE(read.problem);
    EXPECT_EQ(read.problem->kind, RadioCallsProblem::Kind::unreadable);
    EXPECT_EQ(read.problem->path, archive.string());
    EXPECT_FALSE(read.problem->reason.empty());
}

// An archive of one voice file changed in one way, and what a look finds.
struct DamageCase {
    const char* name;
    bool stored;
    // Edits the finished archive in place. A plain function pointer is enough because the rows'
    // lambdas capture nothing.
    void (*change)(std::string& archive);
    core::GameArchive::Opened opened;
    core::ArchiveEntry::Outcome outcome;
    // Compared in full, so a changed wording in the program has to be changed here as well. It is
    // empty where the entry is absent.
    const char* reason;
};

void PrintTo(const DamageCase& row, std::ostream* out) { *out << row.name; }

// The central directory's record of the one entry.
std::size_t directoryRecord(const std::string& archive) { return archive.find("PK\x01\x02"); }

class DamagedArchive : public testing::TestWithParam<DamageCase> {};

TEST_P(DamagedArchive, IsReportedAndNothingOfItIsTaken)
{
    TempFolder folder;
    const fs::path path = folder.path() / "pak0.pk3";
    writeArchive(path, {{"scripts/male1.voice", maleVoice("damaged"), GetParam().stored}});
    std::string bytes = readBytes(path.string());
    // Several changes index from this record without checking. Stopping here keeps them from
    // writing outside the string.
    ASSERT_NE(directoryRecord(bytes), std::string::npos);
    GetParam().change(bytes);

    // Opens the archive from memory, so the damaged bytes need not go back to disk. The lookup is
    // made even when opening failed, and must then answer absent.
    const core::GameArchive archive(core::GameArchive::Bytes{bytes});
    const core::ArchiveEntry entry = archive.find("scripts/male1.voice", core::kVoiceFileLimit);

    EXPECT_EQ(archive.opened(), GetParam().opened);
    EXPECT_EQ(entry.outcome, GetParam().outcome);
    EXPECT_EQ(entry.reason, GetParam().reason);
    EXPECT_EQ(entry.bytes, "");
}

using Opened = core::GameArchive::Opened;
using Outcome = core::ArchiveEntry::Outcome;

INSTANTIATE_TEST_SUITE_P(
    Changes, DamagedArchive,
    testing::Values(
        DamageCase{"a byte of a stored entry", true, [](std::string& bytes) { bytes[bytes.find("damaged!")] = 'D'; },
                   Opened::yes, Outcome::unreadable, "it is damaged"},
        DamageCase{"a deflated entry cut short", false,
                   [](std::string& bytes) {
                       // The directory's compressed size, two bytes shorter.
                       bytes[directoryRecord(bytes) + 20] = static_cast<char>(bytes[directoryRecord(bytes) + 20] - 2);
                   },
                   Opened::yes, Outcome::unreadable, "it is damaged"},
        // Read as plain bytes, an encrypted entry would give the player noise.
        DamageCase{"an encrypted entry", false, [](std::string& bytes) { bytes[directoryRecord(bytes) + 8] |= 1; },
                   Opened::yes, Outcome::unreadable, "it is packed in a way the game cannot read"},
        DamageCase{"an entry packed with bzip2", false,
                   [](std::string& bytes) { bytes[directoryRecord(bytes) + 10] = 12; }, Opened::yes,
                   Outcome::unreadable, "it is packed in a way the game cannot read"},
        DamageCase{"a directory promising an entry more", false,
                   [](std::string& bytes) {
                       // The end record holds the number of entries twice, at offsets 8 and 10.
                       // Both are raised to 2 so that they agree with each other and only the
                       // directory, with its one record, contradicts them. The whole archive is
                       // then refused.
                       const std::size_t end = bytes.rfind("PK\x05\x06");
                       bytes[end + 8] = 2;
                       bytes[end + 10] = 2;
                   },
                   Opened::notAnArchive, Outcome::absent, ""},
        DamageCase{"no end record", false, [](std::string& bytes) { bytes.resize(bytes.rfind("PK\x05\x06")); },
                   Opened::notAnArchive, Outcome::absent, ""}));

} // namespace
