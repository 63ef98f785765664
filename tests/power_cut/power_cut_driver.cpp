// Performs one writing operation of the core on the paths it is given, as
// the program would, so a test can cut the power under it. Exit status 0
// when the operation reported success, 1 when it reported a failure, 2 on
// wrong arguments.
//
//   append LINE RECORD TARGET...       the line added to each target; what
//                                      each got is written to RECORD
//   synchronise BACKUPS TARGET...      the first target copied over the others
//   undo BACKUPS RECORD                the append RECORD describes taken back
//   restore BACKUPS TARGET             the oldest copy kept of TARGET put back
//   settings FILE TEXT...              the settings file holds the seven texts
//   cleanup BACKUPS FILE...            what a next run clears beside each file
//                                      and in the backup folder

#include "core/composer/append_bind.h"
#include "core/composer/undo_append.h"
#include "core/files/atomic_file.h"
#include "core/files/backup_store.h"
#include "core/files/synchronise.h"
#include "core/settings/settings_file.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Arguments = std::vector<std::string>;

int reported(const core::FileErrors& failures)
{
    for (const core::FileError& failure : failures)
        std::cerr << failure.path << ": " << failure.reason << '\n';
    return failures.empty() ? 0 : 1;
}

core::TargetList targetList(Arguments::const_iterator first, Arguments::const_iterator last)
{
    core::TargetList::Texts texts;
    for (std::size_t slot = 0; first != last && slot < texts.size(); ++first, ++slot)
        texts[slot] = *first;
    return core::TargetList::fromTexts(texts);
}

// One append per line: path, size before, hash before, the bytes in hex.
// Tabs and hex keep any path or line end intact.
std::string hex(const std::string& bytes)
{
    std::string out;
    char pair[3];
    for (unsigned char c : bytes) {
        std::snprintf(pair, sizeof pair, "%02x", c);
        out += pair;
    }
    return out;
}

std::string unhex(const std::string& text)
{
    std::string out;
    for (std::size_t at = 0; at + 1 < text.size(); at += 2)
        out += static_cast<char>(std::stoi(text.substr(at, 2), nullptr, 16));
    return out;
}

bool writeRecord(const std::string& path, const std::vector<core::AppendedBytes>& written)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    for (const core::AppendedBytes& appended : written)
        out << appended.path << '\t' << appended.sizeBefore << '\t' << appended.hashBefore << '\t'
            << hex(appended.bytes) << '\n';
    return static_cast<bool>(out.flush());
}

std::vector<core::AppendedBytes> readRecord(const std::string& path)
{
    std::vector<core::AppendedBytes> written;
    std::ifstream in(path, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        core::AppendedBytes appended;
        std::string bytes;
        std::getline(fields, appended.path, '\t');
        fields >> appended.sizeBefore >> appended.hashBefore >> bytes;
        appended.bytes = unhex(bytes);
        written.push_back(std::move(appended));
    }
    return written;
}

int append(const Arguments& arguments)
{
    std::vector<core::AppendedBytes> written;
    const int status =
        reported(core::appendBindLine(targetList(arguments.begin() + 2, arguments.end()), arguments[0], &written));
    return writeRecord(arguments[1], written) ? status : 1;
}

int synchronise(const Arguments& arguments)
{
    core::BackupStore backups(arguments[0]);
    // The first target held the player's settings as the run started.
    return reported(core::synchroniseTargets(targetList(arguments.begin() + 1, arguments.end()), backups, true));
}

int undo(const Arguments& arguments)
{
    core::BackupStore backups(arguments[0]);
    return reported(core::undoAppend(readRecord(arguments[1]), backups));
}

int restore(const Arguments& arguments)
{
    core::BackupStore backups(arguments[0]);
    const std::string target = fs::absolute(arguments[1]).lexically_normal().string();
    for (const core::BackupTarget& kept : backups.list()) {
        if (kept.path != target)
            continue;
        // The list is newest first.
        const auto failure = core::restoreBackup(kept.copies.back(), backups);
        return reported(failure ? core::FileErrors{*failure} : core::FileErrors{});
    }
    std::cerr << target << ": no copy of it is kept\n";
    return 1;
}

int settings(const Arguments& arguments)
{
    const auto failure = core::writeSettingsFile(arguments[0], targetList(arguments.begin() + 1, arguments.end()));
    return reported(failure ? core::FileErrors{*failure} : core::FileErrors{});
}

int cleanup(const Arguments& arguments)
{
    core::BackupStore(arguments[0]).removeLeftovers();
    for (auto file = arguments.begin() + 1; file != arguments.end(); ++file) {
        const fs::path path(*file);
        core::removeLeftoverTemporaries(path.parent_path(), path.filename().string());
    }
    return 0;
}

struct Operation {
    const char* name;
    std::size_t leastArguments;
    int (*run)(const Arguments&);
};

constexpr Operation kOperations[] = {
    {"append", 3, append},   {"synchronise", 2, synchronise}, {"undo", 2, undo},
    {"restore", 2, restore}, {"settings", 1, settings},       {"cleanup", 1, cleanup},
};

} // namespace

int main(int argc, char** argv)
{
    if (argc >= 2) {
        const std::string name = argv[1];
        const Arguments arguments(argv + 2, argv + argc);
        for (const Operation& operation : kOperations)
            if (name == operation.name && arguments.size() >= operation.leastArguments)
                return operation.run(arguments);
    }
    std::cerr << "usage: power_cut_driver append|synchronise|undo|restore|settings|cleanup ARGUMENTS...\n";
    return 2;
}
