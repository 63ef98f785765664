#include "core/files/backup_store.h"

#include "support/temp_folder_test.h"

#include <gtest/gtest.h>

using core::BackupStore;

namespace {

class Backups : public TempFolderTest {
protected:
    BackupStore store{path("backups")};
};

TEST_F(Backups, EqualFileNamesInDifferentFoldersAreKeptApart)
{
    std::filesystem::create_directories(path("one"));
    std::filesystem::create_directories(path("two"));
    write(path("one/sof2mp.cfg"), "first");
    write(path("two/sof2mp.cfg"), "second");

    EXPECT_FALSE(store.keep(path("one/sof2mp.cfg")));
    EXPECT_FALSE(store.keep(path("two/sof2mp.cfg")));

    const auto first = store.backupsOf(path("one/sof2mp.cfg"));
    const auto second = store.backupsOf(path("two/sof2mp.cfg"));
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_NE(first[0], second[0]);
    EXPECT_EQ(read(first[0].string()), "first");
    EXPECT_EQ(read(second[0].string()), "second");
    EXPECT_EQ(first[0].filename().string().rfind("sof2mp.cfg.", 0), 0u) << "readable name first";
    // Another spelling of the same path shares its backups.
    EXPECT_EQ(store.backupsOf(path("one/../one/sof2mp.cfg")), first);
}

TEST_F(Backups, NewestTenArePrunedOnlyAmongTheSamePath)
{
    write(path("a.cfg"), "other path");
    ASSERT_FALSE(store.keep(path("a.cfg")));
    write(path("backups/notes.txt"), "not ours");

    for (int i = 1; i <= 12; ++i) {
        write(path("b.cfg"), "version " + std::to_string(i));
        ASSERT_FALSE(store.keep(path("b.cfg")));
    }

    const auto kept = store.backupsOf(path("b.cfg"));
    ASSERT_EQ(kept.size(), BackupStore::kKeptPerFile);
    for (std::size_t i = 0; i < kept.size(); ++i)
        EXPECT_EQ(read(kept[i].string()), "version " + std::to_string(i + 3)) << "oldest first, within one second";
    EXPECT_EQ(store.backupsOf(path("a.cfg")).size(), 1u);
    EXPECT_EQ(read(path("backups/notes.txt")), "not ours");
}

TEST_F(Backups, FailuresNameTheFileAndLeaveNothingBehind)
{
    write(path("a.cfg"), "content");
    write(path("backups"), "a file, not a folder");
    const auto blocked = store.keep(path("a.cfg"));
    ASSERT_TRUE(blocked);
    EXPECT_EQ(blocked->path, path("a.cfg"));

    BackupStore elsewhere(path("other"));
    const auto missing = elsewhere.keep(path("absent.cfg"));
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->path, path("absent.cfg"));
    EXPECT_TRUE(elsewhere.backupsOf(path("absent.cfg")).empty());
    EXPECT_EQ(namesIn(path("other")), std::vector<std::string>{});
}

} // namespace
