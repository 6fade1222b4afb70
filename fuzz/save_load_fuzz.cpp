// The save file's load path with every record's loader (the player record and the game state): the bytes are
// the main file, or, split at the first "\n--backup--\n", the main file and its backup. Whatever they hold,
// loading never throws or crashes, leaves only usable values in the records, and a save afterwards writes a
// file the next start reads back as the same record.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "game/game_state.h"
#include "game/player_data.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/packages/save_store.h"

namespace {

using clackworks::GameState;
using clackworks::GameStateShape;
using clackworks::PlayerData;

// A scene like the game's: a board, three rows of hangers, two of them behind locks.
const GameStateShape kShape{12, {4, 4, 4}, {{0, 1}, {1, 2}}, 14, 20};

constexpr std::string_view kBackupMark = "\n--backup--\n";

std::filesystem::path Folder() {
  // Under /dev/shm when there is one: every save flushes to disk, which tmpfs makes cheap.
  static const std::filesystem::path folder = [] {
    std::filesystem::path base =
        std::filesystem::exists("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
    std::string pattern = (base / "clackworks-fuzz-XXXXXX").string();
    return std::filesystem::path(::mkdtemp(pattern.data()));
  }();
  static const bool removedAtExit = std::atexit([] {
                                      std::error_code ignored;
                                      std::filesystem::remove_all(Folder(), ignored);
                                    }) == 0;
  (void)removedAtExit;
  return folder;
}

void Write(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void Check(bool holds, const char* what) {
  if (holds) return;
  platform::Log::Error(std::string("save_load_fuzz: ") + what);
  std::abort();
}

bool Usable(const PlayerData& data) {
  const int quality = static_cast<int>(data.qualityLevel);
  return data.money >= 0 && quality >= 0 && quality <= 3;
}

bool UsableSlot(const GameState::Slot& slot) { return !slot || (*slot >= 0 && *slot <= kShape.lastLevel); }

// A read game state names only what the scene has, and reads back as itself with no problem.
void CheckGameState(const GameState& state) {
  if (state.cells) {
    Check(state.cells->size() == static_cast<std::size_t>(kShape.cellCount),
          "the board does not fit the scene");
    for (const GameState::Slot& slot : *state.cells) Check(UsableSlot(slot), "a board toy of no level");
  }
  if (state.hangers) {
    Check(state.hangers->size() == kShape.slotsPerRow.size(), "the rows do not fit the scene");
    for (std::size_t row = 0; row < state.hangers->size(); ++row) {
      const auto& slots = (*state.hangers)[row];
      Check(slots.size() == static_cast<std::size_t>(kShape.slotsPerRow[row]),
            "a row does not fit the scene");
      for (const GameState::Slot& slot : slots) Check(UsableSlot(slot), "a hanger toy of no level");
    }
  }
  if (state.costPrice) Check(*state.costPrice >= kShape.startPrice, "a price below the starting price");
  const clackworks::GameStateRead again = clackworks::ReadGameState(state.ToRecord(), kShape);
  Check(again.problems.empty(), "a repaired game state does not read back clean");
}

bool Same(const PlayerData& a, const PlayerData& b) {
  return a.money == b.money && a.level == b.level && a.enableSound == b.enableSound &&
         a.enableHaptic == b.enableHaptic && a.qualityLevel == b.qualityLevel;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static platform::World* world = new platform::World();  // kept: one world for every input
  platform::SaveStore& store = world->Get<platform::SaveStore>();
  store.SetFolder(Folder());
  store.SetRecordCheck(std::string(GameState::kSaveKey),
                       [](const nlohmann::json& record, std::string& problem) {
                         return clackworks::CheckGameStateRecord(record, kShape, problem);
                       });
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(Folder(), ec))
    std::filesystem::remove_all(entry, ec);

  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::size_t mark = bytes.find(kBackupMark);
  Write(store.FilePath(), bytes.substr(0, mark));
  if (mark != std::string_view::npos) Write(store.BackupPath(), bytes.substr(mark + kBackupMark.size()));

  platform::ScopedLogCapture quiet;
  PlayerData loaded{20, 0, true, true, clackworks::QualityLevelType::Medium};
  loaded.Load();
  Check(Usable(loaded), "a loaded record holds a value the game cannot use");

  // The game state as the game reads it: the record that loaded, else the damaged one repaired.
  nlohmann::json state = nlohmann::json::object();
  if (!store.LoadInto(GameState::kSaveKey, state)) state = store.DamagedRecord(GameState::kSaveKey);
  if (state.is_object()) {
    const clackworks::GameStateRead read = clackworks::ReadGameState(state, kShape);
    if (read.outcome == clackworks::GameStateRead::Outcome::Read) CheckGameState(read.state);
  }

  // Saved and loaded again, the record comes back as it was.
  Check(loaded.Save(), "the loaded record could not be saved");
  PlayerData again{};
  again.Load();
  Check(Same(loaded, again), "a saved record did not load back the same");
  return 0;
}
