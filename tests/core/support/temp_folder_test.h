#pragma once

#include "temp_folder.h"
#include "windows_api.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>
#ifndef _WIN32
#include <sys/stat.h>
#endif

// A fixture with a fresh folder per test, removed afterwards, and small file
// helpers. The folder exists before derived fixtures' members are made, so
// they can use path().
class TempFolderTest : public ::testing::Test {
protected:
    std::string path(const std::string& name) const { return folder_.file(name); }
    const std::filesystem::path& root() const { return folder_.path(); }

public:
    static void write(const std::string& file, const std::string& bytes)
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << bytes;
        ASSERT_TRUE(out.good()) << file;
    }

    // Empty when there is no regular file to read (reading a FIFO would hang).
    static std::optional<std::string> read(const std::string& file)
    {
        std::error_code error;
        if (!std::filesystem::is_regular_file(file, error))
            return std::nullopt;
        std::ifstream in(file, std::ios::binary);
        if (!in)
            return std::nullopt;
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

#ifdef _WIN32
    // The read-only attribute: what a Windows player sets to protect a file.
    static void setReadOnly(const std::string& file)
    {
        const std::wstring name = std::filesystem::path(file).wstring();
        const DWORD attributes = ::GetFileAttributesW(name.c_str());
        ASSERT_NE(attributes, INVALID_FILE_ATTRIBUTES) << file;
        ASSERT_TRUE(::SetFileAttributesW(name.c_str(), attributes | FILE_ATTRIBUTE_READONLY)) << file;
    }

    static bool isReadOnly(const std::string& file)
    {
        const DWORD attributes = ::GetFileAttributesW(std::filesystem::path(file).wstring().c_str());
        EXPECT_NE(attributes, INVALID_FILE_ATTRIBUTES) << file;
        return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0;
    }

    // The volume and file index: they change when a file is replaced by
    // another one, not when it is left alone.
    static std::pair<std::uint64_t, std::uint64_t> fileIdentity(const std::string& file)
    {
        const HANDLE handle = ::CreateFileW(std::filesystem::path(file).wstring().c_str(), 0,
                                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                            OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
        BY_HANDLE_FILE_INFORMATION information{};
        const bool known = handle != INVALID_HANDLE_VALUE && ::GetFileInformationByHandle(handle, &information);
        if (handle != INVALID_HANDLE_VALUE)
            ::CloseHandle(handle);
        EXPECT_TRUE(known) << file;
        return {information.dwVolumeSerialNumber,
                (std::uint64_t{information.nFileIndexHigh} << 32) | information.nFileIndexLow};
    }
#else
    // No write permission for anyone: what a player sets to protect a file.
    static void setReadOnly(const std::string& file) { ASSERT_EQ(::chmod(file.c_str(), 0444), 0) << file; }

    static bool isReadOnly(const std::string& file) { return modeOf(file) == 0444u; }

    static unsigned modeOf(const std::string& file)
    {
        struct stat status {};
        EXPECT_EQ(::lstat(file.c_str(), &status), 0) << file;
        return status.st_mode & 07777;
    }

    // The device and inode: they change when a file is replaced by another
    // one, not when it is left alone.
    static std::pair<std::uint64_t, std::uint64_t> fileIdentity(const std::string& file)
    {
        struct stat status {};
        EXPECT_EQ(::stat(file.c_str(), &status), 0) << file;
        return {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino)};
    }
#endif

    // Names in the folder, sorted, so leftovers show up in a comparison.
    static std::vector<std::string> namesIn(const std::filesystem::path& folder)
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    TempFolder folder_;
};
