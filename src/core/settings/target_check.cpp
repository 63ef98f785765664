#include "core/settings/target_check.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace core {

TargetCheck checkTargets(const TargetList::Texts& texts)
{
    TargetCheck check;
    for (const std::string& text : texts) {
        if (text.empty())
            continue;
        std::error_code error;
        const fs::path path(text);
        if (fs::is_directory(path, error)) {
            check.folders.push_back(text);
            continue;
        }
        const fs::path folder = path.parent_path();
        if (!folder.empty() && !fs::is_directory(folder, error))
            check.missingFolder.push_back(text);
    }
    return check;
}

} // namespace core
