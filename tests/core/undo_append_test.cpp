#include "core/composer/undo_append.h"

#include "support/temp_folder_test.h"

#include <gtest/gtest.h>

#include <filesystem>

using core::TargetList;

namespace {

const std::string kBind = "bind F5 Say go";

class UndoAppend : public TempFolderTest {
protected:
    core::BackupStore backups() const { return core::BackupStore(root() / "backups"); }

    // Appends the bind to the named files (one slot each) and keeps what they got.
    std::vector<core::AppendedBytes> append(const std::vector<std::string>& names) const
    {
        TargetList::Texts texts;
        for (std::size_t i = 0; i < names.size(); ++i)
            texts[i] = path(names[i]);
        std::vector<core::AppendedBytes> written;
        EXPECT_TRUE(core::appendBindLine(TargetList::fromTexts(texts), kBind, &written).empty());
        return written;
    }
};

struct UndoCase {
    const char* name;
    std::string before;
    std::string changedTo; // what happens to the file between the append and the undo; "" for nothing
    bool takenBack;
};

void PrintTo(const UndoCase& row, std::ostream* out) { *out << row.name; }

class UndoBytes : public UndoAppend, public ::testing::WithParamInterface<UndoCase> {};

// The file is byte for byte what it was, or, changed since, left as it is.
TEST_P(UndoBytes, TakesBackExactlyWhatTheAppendWrote)
{
    const UndoCase& row = GetParam();
    write(path("sof2mp.cfg"), row.before);
    const std::vector<core::AppendedBytes> written = append({"sof2mp.cfg"});
    std::string expected = row.before;
    if (!row.changedTo.empty()) {
        write(path("sof2mp.cfg"), row.changedTo);
        expected = row.changedTo;
    }

    core::BackupStore store = backups();
    const core::FileErrors failures = core::undoAppend(written, store);

    EXPECT_EQ(read(path("sof2mp.cfg")), expected);
    EXPECT_EQ(failures.size(), row.takenBack ? 0u : 1u);
    if (!failures.empty()) {
        EXPECT_EQ(failures.front().path, path("sof2mp.cfg"));
    }
    // A copy is kept before each replacement, and only then.
    EXPECT_EQ(store.backupsOf(path("sof2mp.cfg")).size(), row.takenBack ? 1u : 0u);
    if (row.takenBack) {
        EXPECT_EQ(store.list().front().copies.front().reason, core::BackupReason::BeforeUndo);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, UndoBytes,
    ::testing::Values(UndoCase{"CrLfFile", "seta a 1\r\n", "", true}, UndoCase{"LastLineUnended", "seta a 1", "", true},
                      UndoCase{"LfFile", "seta a 1\nbind x y\n", "", true}, UndoCase{"EmptyFile", "", "", true},
                      UndoCase{"RewrittenByTheGameAtTheSameSize", "seta a 1\r\n", "seta a 2\r\nbind F5 Say go\r\n",
                               false},
                      UndoCase{"GrownByTheGame", "seta a 1\r\n", "seta a 1\r\nbind F5 Say go\r\nseta b 2\r\n", false},
                      UndoCase{"ShrunkByTheGame", "seta a 1\r\nseta b 2\r\n", "seta a 1\r\n", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UndoAppend, EveryTargetAndAFileNamedTwiceAreTakenBack)
{
    write(path("a.cfg"), "seta a 1\r\n");
    write(path("b.cfg"), "seta b 1");
    // The file named twice got the line once.
    const std::vector<core::AppendedBytes> written = append({"a.cfg", "b.cfg", "a.cfg"});
    ASSERT_EQ(written.size(), 2u);

    core::BackupStore store = backups();
    EXPECT_TRUE(core::undoAppend(written, store).empty());
    EXPECT_EQ(read(path("a.cfg")), "seta a 1\r\n");
    EXPECT_EQ(read(path("b.cfg")), "seta b 1");
}

// A target that cannot be taken back is named, left as it is, and the
// others are still taken back.
TEST_F(UndoAppend, ATargetThatCannotBeReplacedIsNamedAndLeft)
{
    write(path("a.cfg"), "seta a 1\r\n");
    write(path("locked.cfg"), "seta l 1\r\n");
    write(path("gone.cfg"), "seta g 1\r\n");
    const std::vector<core::AppendedBytes> written = append({"a.cfg", "locked.cfg", "gone.cfg"});
    const std::string locked = *read(path("locked.cfg"));
    setReadOnly(path("locked.cfg"));
    std::filesystem::remove(path("gone.cfg"));
    std::filesystem::create_directory(path("gone.cfg"));

    core::BackupStore store = backups();
    const core::FileErrors failures = core::undoAppend(written, store);

    ASSERT_EQ(failures.size(), 2u);
    EXPECT_EQ(failures[0].path, path("gone.cfg"));
    EXPECT_EQ(failures[1].path, path("locked.cfg"));
    EXPECT_EQ(failures[1].reason, core::kReadOnlyReason);
    EXPECT_EQ(read(path("locked.cfg")), locked);
    EXPECT_TRUE(std::filesystem::is_directory(path("gone.cfg")));
    EXPECT_EQ(read(path("a.cfg")), "seta a 1\r\n");
}

#ifndef _WIN32
// A target replaced since by a link to another file is left as it is.
TEST_F(UndoAppend, ATargetReplacedByALinkIsLeft)
{
    write(path("sof2mp.cfg"), "seta a 1\r\n");
    const std::vector<core::AppendedBytes> written = append({"sof2mp.cfg"});
    write(path("other.cfg"), "seta o 1\r\n");
    std::filesystem::remove(path("sof2mp.cfg"));
    std::filesystem::create_symlink(path("other.cfg"), path("sof2mp.cfg"));

    core::BackupStore store = backups();
    const core::FileErrors failures = core::undoAppend(written, store);

    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures.front().path, path("sof2mp.cfg"));
    EXPECT_TRUE(std::filesystem::is_symlink(path("sof2mp.cfg")));
    EXPECT_EQ(read(path("other.cfg")), "seta o 1\r\n");
}
#endif

} // namespace
