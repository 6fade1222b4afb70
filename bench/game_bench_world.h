#pragma once
// The game scene made for a benchmark (or the allocation test): saves and analytics in a scratch
// folder (emptied first: a new game), loaded and one frame run, so managers and screens are in
// place; and the busiest state the game has.
#include <unistd.h>

#include <filesystem>
#include <string>

#include "content/game_content.h"
#include "game/cell.h"
#include "game/game_manager.h"
#include "game/lato.h"
#include "game/lato_hanger.h"
#include "game/lato_hanger_group.h"
#include "game/lock_area.h"
#include "platform/core/facades.h"
#include "platform/core/world.h"
#include "platform/packages/publisher_sdk.h"
#include "platform/packages/save_store.h"

namespace bench_support {

// A scratch folder of this process's own, so that benchmark programs run side by side never
// empty each other's saves; removed when the program ends.
inline const std::filesystem::path& ScratchFolder() {
  struct Folder {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("clackworks-bench-" + std::to_string(::getpid()));
    ~Folder() {
      std::error_code ignored;
      std::filesystem::remove_all(path, ignored);
    }
  };
  static const Folder folder;
  return folder.path;
}

inline void LoadGame(platform::World& world, const std::filesystem::path& folder = ScratchFolder()) {
  // The same random numbers and a new game in every run, so a run's frames can be compared with
  // another's (a save left by an earlier run would bring its time-away page up, or not).
  platform::Random::InitState(1);
  std::filesystem::remove_all(folder);
  world.Get<platform::SaveStore>().SetFolder(folder);
  world.Get<platform::PublisherSdk>().SetFilePath(folder / "analytics.jsonl");
  clackworks::content::RegisterGame(world);
  world.LoadScene(clackworks::content::kGameScene);
  world.Step(1.0 / 60);
}

// Every row unlocked, every hanger holding a toy (levels 0..11 in turn), every cell a toy.
inline void FillGame(platform::World& world) {
  for (clackworks::LockArea* lock : world.FindObjectsOfType<clackworks::LockArea>())
    lock->UnlockLatoHangerGroup();
  int level = 0;
  for (clackworks::LatoHanger* hanger : world.FindObjectsOfType<clackworks::LatoHanger>()) {
    hanger->Lato->SetLevel(level++ % 12);
    hanger->Lato->sceneObject().SetActive(true);
  }
  for (clackworks::Cell* cell : world.FindObjectsOfType<clackworks::Cell>()) cell->AddItem();
}

// Keeps every row at the busiest speed: speeds up again before the last one runs out.
inline void KeepSpedUp() {
  if (clackworks::GameManager::instance->latoHangerGroupList.front()->accTimer < 1)
    clackworks::GameManager::instance->SpeedUp();
}

}  // namespace bench_support
