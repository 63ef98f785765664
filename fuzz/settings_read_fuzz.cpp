// Any bytes in the settings file give seven texts that hold no line end or
// NUL, and that read the same again once written back.

#include "core/settings/settings_file.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void require(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string content(reinterpret_cast<const char*>(data), size);
    const core::TargetList targets = core::parseSettingsText(content);

    std::string writtenBack;
    std::size_t textBytes = 0;
    for (const std::string& text : targets.texts()) {
        require(text.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos,
                "a text holds a line end or a NUL");
        textBytes += text.size();
        writtenBack += text + "\r\n";
    }
    require(textBytes <= size, "the texts hold more bytes than the file");
    require(core::parseSettingsText(writtenBack) == targets, "the list reads differently once written back");
    return 0;
}
