#pragma once

#include "core/registry/registry.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {

// Where the system has no registry: a read-only one holding a single value,
// "PATH" under "SOFTWARE\Microsoft\Shared Tools\MSINFO" of the local machine,
// which names the first system-information program found on the search path.
// The program is looked for when the value is read, so a program installed
// while Quillet runs is found.
class StandInRegistry final : public core::Registry {
public:
    // Tells whether a path names a program this user may start.
    using ProgramTest = std::function<bool(const std::string& path)>;

    // `searchPath` is ':'-separated like $PATH; `programs` in order of preference.
    StandInRegistry(std::string searchPath, std::vector<std::string> programs, ProgramTest isProgram);

    // Searches $PATH, as the shell would, for the usual desktop tools.
    static StandInRegistry fromEnvironment();

    Status openKey(Root root, const std::string& path, AccessMask access, Key& key) override;
    Status queryValue(Key key, const std::string& name, ValueType& type, unsigned char* data,
                      std::uint32_t& size) override;
    void closeKey(Key key) override;

    // The full path of the first program found, or empty.
    std::string findProgram() const;

private:
    std::string searchPath_;
    std::vector<std::string> programs_;
    ProgramTest isProgram_;
};

} // namespace platform
