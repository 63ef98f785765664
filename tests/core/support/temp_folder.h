/*
 * Gives a test a directory of its own on disk and moves whole files to and from disk as raw bytes.
 * One object owns the directory: its constructor makes it and its destructor deletes it, so the
 * paths it hands out are useful only while it lives.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

// A fresh folder under the system's temporary folder, removed with its
// content when the test ends.
class TempFolder {
public:
    TempFolder()
    {
        std::random_device random;
        do {
            // create_directory returns false when the name is already taken, so another number is
            // drawn until this object has made the folder itself.
            path_ = std::filesystem::temp_directory_path() / ("quillet-test-" + std::to_string(random()));
        } while (!std::filesystem::create_directory(path_));
    }
    ~TempFolder()
    {
        std::error_code ignored;
#ifdef _WIN32
        // Windows deletes no read-only file: give each its write bit back first.
        for (std::filesystem::recursive_directory_iterator entry(path_, ignored), end; !ignored && entry != end;
             entry.increment(ignored)) {
            std::error_code unchanged;
            std::filesystem::permissions(entry->path(), std::filesystem::perms::owner_write,
                                         std::filesystem::perm_options::add, unchanged);
        }
        ignored.clear();
#endif
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

inline void writeBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

inline std::string readBytes(const std::string& path)
{
    // Binary mode keeps \r\n as two characters on Windows. A file that cannot be opened reads as
    // an empty string.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
