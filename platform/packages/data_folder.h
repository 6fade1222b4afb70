#pragma once
// The folder where the game keeps what it writes (save file, analytics): $XDG_DATA_HOME/clackworks
// when XDG_DATA_HOME is an absolute path, else ~/.local/share/clackworks, else ./clackworks-data
// when there is no home either. Nothing is created here; writers create the folder when needed.
#include <filesystem>
#include <string>

namespace platform {

std::filesystem::path DefaultDataFolder();

// Why the game cannot keep its files in `folder`, or "" when it can: the folder is made when
// missing, must be a folder, and must take a small test file (written, flushed and removed),
// which also finds a full disk.
std::string DataFolderProblem(const std::filesystem::path& folder);

}  // namespace platform
