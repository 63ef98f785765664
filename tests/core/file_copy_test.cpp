#include "core/files/file_copy.h"

#include "support/temp_folder_test.h"

#include <gtest/gtest.h>

#include <random>
#include <tuple>

#ifdef __linux__
#include <cstdlib>
#include <sys/stat.h>
#endif

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kKiB = 1024;
constexpr std::size_t kMiB = 1024 * kKiB;

// Bytes no two places of which are alike for long, so a piece copied twice,
// left out or put in the wrong place shows.
std::string noise(std::size_t size)
{
    std::mt19937 generator(static_cast<std::mt19937::result_type>(size));
    std::string bytes(size, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(generator());
    return bytes;
}

// Where the first target lies: beside the copy, where the system copies the
// bytes by itself, or on another file system, where it will not and the
// bytes pass through the program instead.
enum class Source { SameFolder, OtherFileSystem };

void PrintTo(Source source, std::ostream* out)
{
    *out << (source == Source::SameFolder ? "SameFolder" : "OtherFileSystem");
}

#ifdef __linux__
// A folder in the memory file system, which is never the test folder's.
class MemoryFolder {
public:
    MemoryFolder()
    {
        std::string pattern = "/dev/shm/quillet-test-XXXXXX";
        if (::mkdtemp(pattern.data()))
            path_ = pattern;
    }
    ~MemoryFolder()
    {
        std::error_code ignored;
        if (!path_.empty())
            fs::remove_all(path_, ignored);
    }
    MemoryFolder(const MemoryFolder&) = delete;
    MemoryFolder& operator=(const MemoryFolder&) = delete;

    // Empty when there is no such folder, or it shares a file system with `other`.
    fs::path apartFrom(const fs::path& other) const
    {
        struct stat mine {};
        struct stat theirs {};
        if (path_.empty() || ::stat(path_.c_str(), &mine) != 0 || ::stat(other.c_str(), &theirs) != 0
            || mine.st_dev == theirs.st_dev)
            return {};
        return path_;
    }

private:
    fs::path path_;
};
#endif

class CopySizes : public TempFolderTest, public ::testing::WithParamInterface<std::tuple<std::size_t, Source>> {};

TEST_P(CopySizes, ArriveWholeAndLeaveNoTemporary)
{
    const auto [size, where] = GetParam();
    fs::path sourceFolder = where == Source::SameFolder ? root() : fs::path();
#ifdef __linux__
    MemoryFolder memory;
    if (where == Source::OtherFileSystem)
        sourceFolder = memory.apartFrom(root());
#endif
    if (sourceFolder.empty())
        GTEST_SKIP() << "no second file system to copy from";

    const std::string source = (sourceFolder / "sof2mp.cfg").string();
    const std::string target = path("copy.cfg");
    const std::string bytes = noise(size);
    write(source, bytes);
    write(target, std::string(300 * kKiB, 'o'));

    ASSERT_EQ(core::copyFile(source, target), std::nullopt);

    const std::optional<std::string> copied = read(target);
    ASSERT_TRUE(copied);
    ASSERT_EQ(copied->size(), size);
    EXPECT_TRUE(*copied == bytes) << "same size, other bytes";
    EXPECT_EQ(read(source), bytes);
    EXPECT_EQ(namesIn(root()), where == Source::SameFolder ? (std::vector<std::string>{"copy.cfg", "sof2mp.cfg"})
                                                           : std::vector<std::string>{"copy.cfg"});
}

// Around the edges of the 256 KiB pieces that pass through the program and
// of the 8 MiB steps in which the system copies and starts writing to disk.
INSTANTIATE_TEST_SUITE_P(
    Edges, CopySizes,
    ::testing::Combine(::testing::Values(std::size_t{0}, std::size_t{1}, 256 * kKiB - 1, 256 * kKiB, 256 * kKiB + 1,
                                         8 * kMiB - 1, 8 * kMiB, 8 * kMiB + 1, 16 * kMiB + 3),
                       ::testing::Values(Source::SameFolder, Source::OtherFileSystem)),
    [](const auto& info) {
        return std::to_string(std::get<0>(info.param))
            + (std::get<1>(info.param) == Source::SameFolder ? "_SameFolder" : "_OtherFileSystem");
    });

#ifdef __linux__
class CopyFile : public TempFolderTest {};

// Such files say they are empty, and the system's own copy finds nothing in
// them; reading them gives their bytes.
TEST_F(CopyFile, FileTheSystemMakesUpAsItIsReadIsCopiedAsRead)
{
    const std::optional<std::string> expected = read("/proc/version");
    ASSERT_TRUE(expected && !expected->empty());

    ASSERT_EQ(core::copyFile("/proc/version", path("version")), std::nullopt);

    EXPECT_EQ(read(path("version")), expected);
}
#endif

} // namespace
