#pragma once
// The folder where the game keeps what it writes (save file, analytics): $XDG_DATA_HOME/clackworks
// when XDG_DATA_HOME is an absolute path, else ~/.local/share/clackworks, else ./clackworks-data
// when there is no home either. Nothing is created here; writers create the folder when needed.
#include <filesystem>

namespace platform {

std::filesystem::path DefaultDataFolder();

}  // namespace platform
