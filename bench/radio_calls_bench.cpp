// Reading the game's radio calls from a game of about 1 GB of archives with
// many entries each: the voice files lie in the middle of an archive of
// base/mp and of one of base, so the search opens eleven of the sixteen
// archives. Target: under 200 ms, and the bytes read well under 1 % of the
// archives'. The floor is what any zip reader must read of those eleven
// archives, their end records and central directories, with bare pread.
// The game is made once, in $QUILLET_BENCH_DIR (the temporary folder when
// unset), and kept for later runs.

#include "core/game/radio_calls.h"

#include "bench_support.h"

#include <zip.h> // minizip's writer

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <random>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kBaseArchives = 12;
constexpr int kMpArchives = 4;
constexpr int kEntries = 2000;
constexpr int kRuns = 21;
constexpr int kColdRuns = 5;
constexpr double kTargetMs = 200.0;
constexpr double kTargetShare = 1.0; // percent

fs::path gameFolder()
{
    const char* base = std::getenv("QUILLET_BENCH_DIR");
    return ((base && *base) ? fs::path(base) : fs::temp_directory_path()) / "quillet-radio-calls-game-1";
}

std::vector<fs::path> archivesIn(const fs::path& game)
{
    std::vector<fs::path> archives;
    for (int at = 0; at < kBaseArchives; ++at)
        archives.push_back(game / "base" / ("pak" + std::to_string(at + 10) + ".pk3"));
    for (int at = 0; at < kMpArchives; ++at)
        archives.push_back(game / "base" / "mp" / ("mp" + std::to_string(at + 10) + ".pk3"));
    return archives;
}

// kEntries stored entries of 16 to 48 KB (about 64 MB an archive), with
// `voiceName` holding `voice` halfway through when it is given.
void writeArchive(const fs::path& path, const std::string& pool, const std::string& voiceName, const std::string& voice)
{
    zipFile archive = zipOpen64(path.string().c_str(), APPEND_STATUS_CREATE);
    if (!archive)
        throw std::runtime_error("cannot write " + path.string());
    std::mt19937 random(static_cast<unsigned>(std::hash<std::string>()(path.string())));
    for (int entry = 0; entry < kEntries; ++entry) {
        std::string name = "textures/set" + std::to_string(entry / 100) + "/surface_" + std::to_string(entry) + ".jpg";
        const char* bytes = pool.data() + random() % (pool.size() / 2);
        std::size_t size = 16384 + random() % 32768;
        if (entry == kEntries / 2 && !voiceName.empty()) {
            name = voiceName;
            bytes = voice.data();
            size = voice.size();
        }
        if (zipOpenNewFileInZip64(archive, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, 0, 0, 0) != ZIP_OK
            || zipWriteInFileInZip(archive, bytes, static_cast<unsigned>(size)) != ZIP_OK
            || zipCloseFileInZip(archive) != ZIP_OK)
            throw std::runtime_error("cannot add " + name);
    }
    if (zipClose(archive, nullptr) != ZIP_OK)
        throw std::runtime_error("cannot write " + path.string());
}

std::string voiceFile(const char* gender, int calls)
{
    std::string text = std::string(gender) + "\n";
    for (int call = 0; call < calls; ++call)
        text += "call_" + std::to_string(call) + " { \"sound/radio/" + gender + "/" + std::to_string(call)
                + ".mp3\" \"Radio call number " + std::to_string(call) + "\" }\n";
    return text;
}

// Makes the game unless a complete one is there already.
void makeGame(const fs::path& game)
{
    if (fs::exists(game / ".complete"))
        return;
    std::printf("making the game's archives in %s (once)\n", game.string().c_str());
    std::fflush(stdout);
    fs::create_directories(game / "base" / "mp");
    std::ofstream(game / "base" / "mp" / "sof2mp.cfg") << "bind x vsay_team call_1\n";
    std::string pool(1 << 17, '\0');
    std::mt19937 random(7);
    for (char& byte : pool)
        byte = static_cast<char>(random());
    const std::vector<fs::path> archives = archivesIn(game);
    for (std::size_t at = 0; at < archives.size(); ++at) {
        if (at == 5)
            writeArchive(archives[at], pool, "scripts/female1.voice", voiceFile("female", 40));
        else if (at == kBaseArchives + 1)
            writeArchive(archives[at], pool, "scripts/male1.voice", voiceFile("male", 40));
        else
            writeArchive(archives[at], pool, "", "");
    }
    std::ofstream(game / ".complete") << "done\n";
}

// rchar (bytes asked of read calls) and read_bytes (bytes the disk gave).
struct ReadCounts {
    std::uint64_t asked = 0;
    std::uint64_t fromDisk = 0;
};

ReadCounts readCounts()
{
    ReadCounts counts;
    std::ifstream io("/proc/self/io");
    std::string key;
    std::uint64_t value = 0;
    while (io >> key >> value) {
        if (key == "rchar:")
            counts.asked = value;
        else if (key == "read_bytes:")
            counts.fromDisk = value;
    }
    return counts;
}

void evict(const std::vector<fs::path>& archives)
{
    for (const fs::path& path : archives) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd >= 0) {
            ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
            ::close(fd);
        }
    }
}

std::uint16_t le16(const unsigned char* at) { return static_cast<std::uint16_t>(at[0] | at[1] << 8); }

std::uint32_t le32(const unsigned char* at)
{
    return static_cast<std::uint32_t>(le16(at) | static_cast<std::uint32_t>(le16(at + 2)) << 16);
}

// The floor: each archive's end record (no comment) and central directory,
// read with pread.
std::uint64_t readDirectories(const std::vector<fs::path>& archives)
{
    std::uint64_t total = 0;
    std::vector<unsigned char> directory;
    for (const fs::path& path : archives) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        unsigned char end[22];
        const off_t size = ::lseek(fd, 0, SEEK_END);
        if (fd < 0 || ::pread(fd, end, sizeof end, size - 22) != 22 || le32(end) != 0x06054b50)
            throw std::runtime_error("no end record in " + path.string());
        directory.resize(le32(end + 12));
        if (::pread(fd, directory.data(), directory.size(), le32(end + 16)) != static_cast<ssize_t>(directory.size()))
            throw std::runtime_error("no central directory in " + path.string());
        total += directory.size() + sizeof end;
        ::close(fd);
    }
    return total;
}

double millisecondsOf(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

int main()
{
    const fs::path game = gameFolder();
    makeGame(game);
    const std::vector<fs::path> archives = archivesIn(game);
    std::uint64_t archiveBytes = 0;
    for (const fs::path& path : archives)
        archiveBytes += fs::file_size(path);
    // Searched from the last: base/mp's four, then base's from pak21 down to pak15.
    const std::vector<fs::path> opened(archives.begin() + 5, archives.end());
    const std::string target = (game / "base" / "mp" / "sof2mp.cfg").string();

    core::RadioCallsRead read;
    const ReadCounts before = readCounts();
    read = core::readRadioCalls(target);
    const ReadCounts after = readCounts();
    if (read.problem || read.calls.male.calls.size() != 40 || read.calls.female.calls.size() != 40)
        throw std::runtime_error("the radio calls were not read");

    std::vector<double> warm, floor, cold, coldFloor;
    for (int run = 0; run < kRuns; ++run) {
        warm.push_back(millisecondsOf([&] { read = core::readRadioCalls(target); }));
        floor.push_back(millisecondsOf([&] { readDirectories(opened); }));
    }
    std::uint64_t coldFromDisk = 0;
    for (int run = 0; run < kColdRuns; ++run) {
        evict(archives);
        const ReadCounts start = readCounts();
        cold.push_back(millisecondsOf([&] { read = core::readRadioCalls(target); }));
        coldFromDisk = readCounts().fromDisk - start.fromDisk;
        evict(archives);
        coldFloor.push_back(millisecondsOf([&] { readDirectories(opened); }));
    }

    const double asked = static_cast<double>(after.asked - before.asked);
    const double floorBytes = static_cast<double>(readDirectories(opened));
    const double share = 100.0 * asked / static_cast<double>(archiveBytes);
    std::printf("%zu archives, %.1f MB, %d entries each; the search opens %zu\n", archives.size(),
                static_cast<double>(archiveBytes) / 1e6, kEntries, opened.size());
    bench::report("radio calls, warm", bench::median(warm), bench::median(floor), "ms", "central directories, pread",
                  "< 200 ms", bench::median(warm) < kTargetMs);
    bench::report("radio calls, cold", bench::median(cold), bench::median(coldFloor), "ms",
                  "central directories, pread", "< 200 ms", bench::median(cold) < kTargetMs);
    bench::report("radio calls, bytes read", asked / 1e3, floorBytes / 1e3, "kB", "central directories, pread",
                  "< 1 % of the archives", share < kTargetShare);
    std::printf("bytes read: %.4f %% of the archives' %.1f MB (%.1f kB from the disk when cold)\n", share,
                static_cast<double>(archiveBytes) / 1e6, static_cast<double>(coldFromDisk) / 1e3);
    return 0;
}
