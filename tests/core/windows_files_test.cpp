// Target files another program holds open, as the game or an editor may on
// Windows, where an open file can refuse to be written, replaced or even read.

#include "core/composer/append_bind.h"
#include "core/files/atomic_file.h"
#include "core/files/backup_store.h"
#include "core/files/synchronise.h"
#include "support/temp_folder_test.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace {

const std::string kBefore = "seta name Player\r\nbind F2 say old\r\n";
const std::string kMaster = "seta name Master\r\nbind F1 say hi\r\n";
const std::string kBind = "bind F1 say hello";

// Another program's handle on a file, opened for reading with the sharing it
// grants everyone else.
class HeldFile {
public:
    HeldFile(const std::string& file, DWORD sharing)
        : handle_(::CreateFileW(std::filesystem::path(file).wstring().c_str(), GENERIC_READ, sharing, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr))
    {
    }
    ~HeldFile() { release(); }
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;

    bool held() const { return handle_ != INVALID_HANDLE_VALUE; }
    void release()
    {
        if (held())
            ::CloseHandle(handle_);
        handle_ = INVALID_HANDLE_VALUE;
    }

private:
    HANDLE handle_;
};

// What the program does to a target: appending a bind, copying the master
// over it on leaving, replacing its whole content.
struct Operation {
    const char* name;
    core::FileErrors (*run)(const std::string& target, const std::filesystem::path& workFolder);
    std::string after; // the target's content when the operation succeeds
};

core::FileErrors appendBind(const std::string& target, const std::filesystem::path&)
{
    core::TargetList targets;
    targets.addrs = target;
    return core::appendBindLine(targets, kBind);
}

core::FileErrors copyMasterOver(const std::string& target, const std::filesystem::path& workFolder)
{
    core::TargetList targets;
    targets.addrs = (workFolder / "master.cfg").string();
    TempFolderTest::write(targets.addrs, kMaster);
    targets.filea = target;
    core::BackupStore backups(workFolder / "backups");
    return core::synchroniseTargets(targets, backups, true);
}

core::FileErrors replaceContent(const std::string& target, const std::filesystem::path&)
{
    const auto failure = core::replaceFileContent(target, kMaster);
    return failure ? core::FileErrors{*failure} : core::FileErrors{};
}

void PrintTo(const Operation& row, std::ostream* out) { *out << row.name; }

const Operation kOperations[] = {
    {"AppendBind", appendBind, kBefore + kBind + "\r\n"},
    {"CopyMasterOver", copyMasterOver, kMaster},
    {"ReplaceContent", replaceContent, kMaster},
};

// The sharing the holder grants. Without write sharing nothing may change the
// file; with more, whether Windows lets the change through is its own affair.
struct Sharing {
    const char* name;
    DWORD mode;
    bool mustFail;
};

void PrintTo(const Sharing& row, std::ostream* out) { *out << row.name; }

const Sharing kSharings[] = {
    {"Nothing", 0, true},
    {"Read", FILE_SHARE_READ, false},
    {"ReadWrite", FILE_SHARE_READ | FILE_SHARE_WRITE, false},
    {"ReadWriteDelete", FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, false},
};

class HeldTarget : public TempFolderTest, public ::testing::WithParamInterface<std::tuple<Operation, Sharing>> {};

TEST_P(HeldTarget, IsChangedWholeOrReportedAndLeftAsItWas)
{
    const Operation& operation = std::get<0>(GetParam());
    const Sharing& sharing = std::get<1>(GetParam());
    std::filesystem::create_directory(path("game"));
    std::filesystem::create_directory(path("work"));
    const std::string target = path("game/sof2mp.cfg");
    write(target, kBefore);

    HeldFile holder(target, sharing.mode);
    ASSERT_TRUE(holder.held());
    const core::FileErrors failures = operation.run(target, path("work"));
    holder.release();

    if (sharing.mustFail) {
        EXPECT_FALSE(failures.empty()) << "a file no one may write to was changed";
    }
    if (failures.empty()) {
        EXPECT_EQ(read(target), operation.after);
    } else {
        ASSERT_EQ(failures.size(), 1u);
        EXPECT_EQ(failures[0].path, target);
        EXPECT_NE(failures[0].reason.find("another program is using it"), std::string::npos) << failures[0].reason;
        EXPECT_EQ(read(target), kBefore);
    }
    EXPECT_EQ(namesIn(path("game")), std::vector<std::string>{"sof2mp.cfg"});
}

INSTANTIATE_TEST_SUITE_P(Table, HeldTarget,
                         ::testing::Combine(::testing::ValuesIn(kOperations), ::testing::ValuesIn(kSharings)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_SharingFor"
                                    + std::get<1>(info.param).name;
                         });

} // namespace
