#pragma once

#include "core/finder/search_environment.h"
#include "temp_folder.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

// A home folder of made-up game installs, and a search environment that
// looks only there.
class MadeUpHome {
public:
    const std::filesystem::path& path() const { return folder_.path(); }

    // Creates `folder`/base/mp/sof2mp.cfg; returns its path, spelled with
    // the system's own separators as the search spells what it finds.
    std::string install(const std::string& folder) const
    {
        const std::filesystem::path mp = folder_.path() / folder / "base" / "mp";
        std::filesystem::create_directories(mp);
        const std::filesystem::path config = mp / "sof2mp.cfg";
        std::ofstream(config) << "bind F1 \"say hello\"\n";
        return std::filesystem::path(config).make_preferred().string();
    }

    void makeFolder(const std::string& folder) const { std::filesystem::create_directories(folder_.path() / folder); }

    void write(const std::string& file, const std::string& text) const
    {
        std::filesystem::create_directories((folder_.path() / file).parent_path());
        std::ofstream(folder_.path() / file) << text;
    }

#ifndef _WIN32
    // A link at `link` to `target`; both inside the home. Not on Windows,
    // where making one takes a right a player's account seldom has.
    void link(const std::string& link, const std::string& target) const
    {
        std::filesystem::create_directories((folder_.path() / link).parent_path());
        std::filesystem::create_directory_symlink(folder_.path() / target, folder_.path() / link);
    }
#endif

    std::string at(const std::string& relative) const { return (folder_.path() / relative).make_preferred().string(); }

    // A Linux environment: HOME is this folder, other variables as given.
    finder::SearchEnvironment environment(std::map<std::string, std::string> variables = {}) const
    {
        variables.emplace("HOME", folder_.path().string());
        return environment(core::System::Posix, std::move(variables));
    }

    static finder::SearchEnvironment environment(core::System system, std::map<std::string, std::string> variables)
    {
        finder::SearchEnvironment environment;
        environment.user.system = system;
        environment.user.variable = [variables](const std::string& name) {
            const auto found = variables.find(name);
            return found == variables.end() ? std::string() : found->second;
        };
        environment.user.fileExists = [](const std::string&) { return false; };
        environment.readFolder = finder::readFolderFromDisk;
        environment.clock = [] { return std::chrono::steady_clock::now(); };
        return environment;
    }

private:
    TempFolder folder_;
};
