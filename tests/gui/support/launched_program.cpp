// Stands in for a program the launcher starts: writes, beside itself, the
// window state it was asked to start in, so a test can see how it began.
#include <fstream>
#include <string>

#ifdef _WIN32
#include <windows.h>
#endif

int main(int, char* argv[])
{
    std::string shown = "any";
#ifdef _WIN32
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    GetStartupInfoW(&startup);
    if (startup.dwFlags & STARTF_USESHOWWINDOW)
        shown = startup.wShowWindow == SW_SHOWMINIMIZED ? "minimised" : "normal";
#endif
    const std::string self = argv[0];
    const std::string folder = self.substr(0, self.find_last_of("/\\") + 1);
    // Written aside and renamed, so the test never reads half a line.
    std::ofstream(folder + "launched.part", std::ios::binary) << shown << '\n';
    std::rename((folder + "launched.part").c_str(), (folder + "launched.txt").c_str());
    return 0;
}
