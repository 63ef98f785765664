#pragma once

#include "temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <vector>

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

    static unsigned modeOf(const std::string& file)
    {
        struct stat status {};
        EXPECT_EQ(::lstat(file.c_str(), &status), 0) << file;
        return status.st_mode & 07777;
    }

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
