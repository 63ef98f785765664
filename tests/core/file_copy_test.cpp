#include "core/files/file_copy.h"

#include "core/files/file_handle.h"
#include "support/temp_folder_test.h"

#include <gtest/gtest.h>

#include <random>

namespace {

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

class CopySizes : public TempFolderTest, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(CopySizes, ArriveWholeAndLeaveNoTemporary)
{
    const std::size_t size = GetParam();
    const std::string source = path("sof2mp.cfg");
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
    EXPECT_EQ(namesIn(root()), (std::vector<std::string>{"copy.cfg", "sof2mp.cfg"}));
}

// Around the edges of the pieces that pass through the program.
constexpr std::size_t kPiece = core::kFileBufferSize;
INSTANTIATE_TEST_SUITE_P(Edges, CopySizes,
                         ::testing::Values(std::size_t{0}, std::size_t{1}, kPiece - 1, kPiece, kPiece + 1,
                                           3 * kPiece + 17, 16 * kMiB + 3),
                         [](const auto& info) { return std::to_string(info.param); });

#ifdef __linux__
class CopyFile : public TempFolderTest {};

// Such files say they are empty; reading them gives their bytes.
TEST_F(CopyFile, FileTheSystemMakesUpAsItIsReadIsCopiedAsRead)
{
    const std::optional<std::string> expected = read("/proc/version");
    ASSERT_TRUE(expected && !expected->empty());

    ASSERT_EQ(core::copyFile("/proc/version", path("version")), std::nullopt);

    EXPECT_EQ(read(path("version")), expected);
}
#endif

} // namespace
