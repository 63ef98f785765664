/*
 * Tries the names the process list gives against the game's program file.
 */
#include "core/game/running_game.h"

#include "core/console/console_text.h"

namespace core {

bool isGameProgram(std::string_view program)
{
    // Either slash ends a folder: C:\Games\sof2mp.exe and /games/sof2mp.exe both match.
    const std::size_t folderEnd = program.find_last_of("/\\");
    const std::string_view file = folderEnd == std::string_view::npos ? program : program.substr(folderEnd + 1);
    return console::sameName(file, "sof2mp.exe");
}

bool gameIsRunning(const ProcessList& processes) { return processes.anyProcessNamed(isGameProgram); }

} // namespace core
