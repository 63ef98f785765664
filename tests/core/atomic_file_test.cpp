/*
 * Checks how a file's content is replaced through a temporary file beside it that takes the
 * target's place on commit. A writer goes through open, write and commit; each returns a value
 * only when it fails, so success reads as EXPECT_FALSE. replaceFileContent does the whole
 * replacement in one call. The table of names comes first because opening a writer deletes
 * leftovers by their names alone, so a loose match would delete somebody's file.
 */
#include "core/files/atomic_file.h"

#include "support/temp_folder_test.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

using core::AtomicFileWriter;
using core::replaceFileContent;

namespace {

struct NameCase {
    const char* fileName;
    // Asked about only in the second check; the first looks at the file name alone.
    const char* targetName;
    bool temporary; // isTemporaryFileName
    bool ofTarget;  // isTemporaryFileOf
};

void PrintTo(const NameCase& row, std::ostream* out) { *out << row.fileName; }

class TemporaryName : public ::testing::TestWithParam<NameCase> {};

TEST_P(TemporaryName, IsRecognisedExactly)
{
    EXPECT_EQ(core::isTemporaryFileName(GetParam().fileName), GetParam().temporary);
    EXPECT_EQ(core::isTemporaryFileOf(GetParam().fileName, GetParam().targetName), GetParam().ofTarget);
}

// The accepted shape is a dot, the target's whole name, ".quillet-" and exactly six letters or
// digits: a1B2c3 passes, while five, seven, or six with a dot among them do not. The second and
// third rows are temporaries of other targets whose names merely overlap, such as x.sof2mp.cfg for
// sof2mp.cfg.
INSTANTIATE_TEST_SUITE_P(Table, TemporaryName,
                         ::testing::Values(NameCase{".sof2mp.cfg.quillet-a1B2c3", "sof2mp.cfg", true, true},
                                           NameCase{".sof2mp.cfg.quillet-a1B2c3", "mp.cfg", true, false},
                                           NameCase{".x.sof2mp.cfg.quillet-a1B2c3", "sof2mp.cfg", true, false},
                                           NameCase{"sof2mp.cfg.quillet-a1B2c3", "sof2mp.cfg", false, false},
                                           NameCase{".sof2mp.cfg.quillet-a1B2c", "sof2mp.cfg", false, false},
                                           NameCase{".sof2mp.cfg.quillet-a1B2c3d", "sof2mp.cfg", false, false},
                                           NameCase{".sof2mp.cfg.quillet-a1B2c.", "sof2mp.cfg", false, false},
                                           NameCase{".sof2mp.cfg.quilet-a1B2c3", "sof2mp.cfg", false, false},
                                           NameCase{"sof2mp.cfg", "sof2mp.cfg", false, false}));

using AtomicFile = TempFolderTest;

TEST_F(AtomicFile, MissingTargetIsCreated)
{
    EXPECT_FALSE(replaceFileContent(path("new.cfg"), "abc"));
    EXPECT_EQ(read(path("new.cfg")), "abc");
}

// Permission bits and symbolic links, as POSIX systems have them.
#ifndef _WIN32
TEST_F(AtomicFile, ReplacesContentKeepsPermissionBitsAndLeavesNoTemporary)
{
    // Longer than the new content, so a tail left by writing in place would show.
    write(path("t.cfg"), "old content that is longer");
    ::chmod(path("t.cfg").c_str(), 0640);
    EXPECT_FALSE(replaceFileContent(path("t.cfg"), "new"));
    EXPECT_EQ(read(path("t.cfg")), "new");
    // The new content arrives in a new file, which has these bits only if they are carried over
    // from the old one.
    EXPECT_EQ(modeOf(path("t.cfg")), 0640u);
    EXPECT_EQ(namesIn(root()), std::vector<std::string>{"t.cfg"});
}

TEST_F(AtomicFile, TemporaryIsNamedBesideTheTargetAndNeverWiderThanIt)
{
    write(path("t.cfg"), "old");
    ::chmod(path("t.cfg").c_str(), 0600);
    // Left open and never committed, so that the temporary can be looked at while it exists.
    AtomicFileWriter writer(path("t.cfg"));
    ASSERT_FALSE(writer.open());
    const auto names = namesIn(root());
    ASSERT_EQ(names.size(), 2u);
    // The names are sorted and a dot comes before letters, so the temporary is the first.
    EXPECT_TRUE(core::isTemporaryFileOf(names[0], "t.cfg")) << names[0];
    // The temporary holds the same content as the target, so wider bits would let other users read
    // it during the write.
    EXPECT_EQ(modeOf(path(names[0])), 0600u);
}

TEST_F(AtomicFile, SymbolicLinksAreWrittenThroughEvenWhenDangling)
{
    write(path("real.cfg"), "old");
    ::chmod(path("real.cfg").c_str(), 0604);
    ASSERT_EQ(::symlink("real.cfg", path("link.cfg").c_str()), 0);
    // later.cfg does not exist yet: the write has to create it where the link points, not replace
    // the link.
    ASSERT_EQ(::symlink("later.cfg", path("dangling.cfg").c_str()), 0);

    EXPECT_FALSE(replaceFileContent(path("link.cfg"), "new"));
    EXPECT_FALSE(replaceFileContent(path("dangling.cfg"), "made"));

    EXPECT_TRUE(std::filesystem::is_symlink(path("link.cfg")));
    EXPECT_TRUE(std::filesystem::is_symlink(path("dangling.cfg")));
    EXPECT_EQ(read(path("real.cfg")), "new");
    EXPECT_EQ(modeOf(path("real.cfg")), 0604u);
    EXPECT_EQ(read(path("later.cfg")), "made");
}
#endif

#ifdef _WIN32
// Windows replaces no read-only file. Whether the attribute was set before the
// write began or while it ran, the file keeps its content and its attribute,
// and no temporary file is left.
TEST_F(AtomicFile, ReadOnlyTargetIsKeptAndLeavesNoTemporary)
{
    write(path("before.cfg"), "old");
    setReadOnly(path("before.cfg"));
    const auto refused = replaceFileContent(path("before.cfg"), "new");
    ASSERT_TRUE(refused);
    EXPECT_EQ(*refused, (core::FileError{path("before.cfg"), "the file is read-only"}));

    write(path("during.cfg"), "old");
    {
        AtomicFileWriter writer(path("during.cfg"));
        ASSERT_FALSE(writer.open());
        ASSERT_FALSE(writer.write("new"));
        // Set after open and write have succeeded, so only commit can meet it.
        setReadOnly(path("during.cfg"));
        const auto failed = writer.commit();
        ASSERT_TRUE(failed);
        EXPECT_EQ(*failed, (core::FileError{path("during.cfg"), "the file is read-only"}));
        // Looked at while the writer still exists: commit itself has removed the temporary,
        // without waiting for the destructor.
        EXPECT_EQ(namesIn(root()), (std::vector<std::string>{"before.cfg", "during.cfg"}));
    }

    for (const char* name : {"before.cfg", "during.cfg"}) {
        EXPECT_EQ(read(path(name)), "old") << name;
        EXPECT_TRUE(isReadOnly(path(name))) << name;
    }
    EXPECT_EQ(namesIn(root()), (std::vector<std::string>{"before.cfg", "during.cfg"}));
}
#endif

TEST_F(AtomicFile, AbandonedOrFailedWriteKeepsTheOldFileAndNoTemporary)
{
    write(path("t.cfg"), "old");
    {
        // Goes out of scope without a commit, which has to drop the half-written temporary and
        // leave the target alone.
        AtomicFileWriter writer(path("t.cfg"));
        ASSERT_FALSE(writer.open());
        ASSERT_FALSE(writer.write("half"));
    }
    EXPECT_EQ(read(path("t.cfg")), "old");

    std::filesystem::create_directory(path("dir.cfg"));
    // Shows afterwards whether the folder in the way was emptied or replaced.
    write(path("dir.cfg/inside"), "kept");
    const auto failure = replaceFileContent(path("dir.cfg"), "new");
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->path, path("dir.cfg"));
    EXPECT_EQ(read(path("dir.cfg/inside")), "kept");
    EXPECT_EQ(namesIn(root()), (std::vector<std::string>{"dir.cfg", "t.cfg"}));
}

TEST_F(AtomicFile, OpeningRemovesLeftoversOfThatTargetOnly)
{
    // Near misses that have to stay: another target's temporary, a suffix of five characters, a
    // name without the leading dot, and an ordinary copy.
    const std::vector<std::string> others{".other.cfg.quillet-abc123", ".t.cfg.quillet-abc12", "t.cfg.quillet-abc123",
                                          "t.cfg.bak"};
    for (const auto& name : others)
        write(path(name), "keep");
    write(path(".t.cfg.quillet-abc123"), "left by a killed run");
    // A second suffix, so removing a single leftover is not enough.
    write(path(".t.cfg.quillet-ZZZ999"), "left by a killed run");

    EXPECT_FALSE(replaceFileContent(path("t.cfg"), "new"));

    std::vector<std::string> expected = others;
    expected.push_back("t.cfg");
    // The listing is sorted, and t.cfg belongs before t.cfg.bak, not at the end where it was
    // added.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(namesIn(root()), expected);
}

} // namespace
