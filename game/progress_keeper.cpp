#include "game/progress_keeper.h"

#include <algorithm>
#include <string>

#include "game/app_manager.h"
#include "game/cell.h"
#include "game/data_manager.h"
#include "game/drag_manger.h"
#include "game/game_manager.h"
#include "game/game_stats.h"
#include "game/lato.h"
#include "game/lato_hanger.h"
#include "game/lato_hanger_group.h"
#include "game/lato_item.h"
#include "game/lock_area.h"
#include "game/merge_area.h"
#include "game/ui_welcome_back.h"
#include "game/wall_clock.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/packages/event_bus.h"
#include "platform/packages/save_store.h"

namespace clackworks {
namespace {

bool SlotShown(const LatoHanger& hanger) { return hanger.Lato && hanger.Lato->sceneObject().ActiveSelf(); }

// The toy in the drag token and the cell or hanger it was picked from, while a drag runs.
struct Dragged {
  const platform::SceneObject* origin = nullptr;
  int32_t level = 0;
};
Dragged DraggedToy() {
  DragManger* drag = DragManger::instance.get();
  if (!drag || !drag->isDragItem || !drag->latoItem) return {};
  const LatoItem* item = drag->latoItem->GetComponent<LatoItem>();
  const Lato* token = drag->latoItem->GetComponent<Lato>();
  if (!item || !token || !item->lastObj) return {};
  return {item->lastObj.get(), token->Level()};
}

// Shows a group as an unlock does, but quietly: its appearance sound is for a real unlock.
void OpenQuietly(LockArea& lock) {
  if (lock.latoHangerGroup) {
    lock.latoHangerGroup->SetActive(true);
    for (platform::AudioSource* source : lock.latoHangerGroup->GetComponents<platform::AudioSource>())
      source->Stop();
  }
  lock.sceneObject().SetActive(false);
}

}  // namespace

platform::Ref<ProgressKeeper> ProgressKeeper::instance;

void ProgressKeeper::Awake() {
  instance = this;
  if (GameManager* game = GameManager::instance.get()) startPrice_ = game->costPrice;
  const platform::Ref<ProgressKeeper> self = this;
  world().Get<platform::EventBus>().Subscribe(
      UIWelcomeBack::kCollectEvent,
      [self] {
        if (self) self->Collect();
      },
      "");
  // Registered before the app's first read of the save file: a bad game state makes the file
  // damaged, so a good backup stands in for both records together.
  world().Get<platform::SaveStore>().SetRecordCheck(
      std::string(GameState::kSaveKey), [self](const nlohmann::json& record, std::string& problem) {
        return !self || CheckGameStateRecord(record, self->Shape(), problem);
      });
}

void ProgressKeeper::Update() {
  // The first frame's Update comes after every component's Start: the board has its cells and
  // the game its stored money.
  if (restored_ || cleared_) return;
  LoadAndRestore();
  restored_ = true;
}

// ---- The scene's shape and progress

std::vector<LockArea*> ProgressKeeper::Locks() const { return world().FindObjectsOfType<LockArea>(true); }

GameStateShape ProgressKeeper::Shape() const {
  GameStateShape shape;
  shape.startPrice = startPrice_;
  shape.lastLevel =
      std::max<int32_t>(0, static_cast<int32_t>(DataManager::LatoData().levelConfigs.size()) - 1);
  const GameManager* game = GameManager::instance.get();
  if (!game) return shape;
  // The board's cells are its children (also before the board has collected them).
  if (game->mergeArea)
    for (const platform::Transform* child : game->mergeArea->transform().Children())
      shape.cellCount += child->sceneObject().GetComponent<Cell>() != nullptr;
  for (const platform::Ref<LatoHangerGroup>& group : game->latoHangerGroupList)
    shape.slotsPerRow.push_back(group ? static_cast<int>(group->hangers.size()) : 0);
  for (const LockArea* lock : Locks()) {
    for (std::size_t row = 0; row < game->latoHangerGroupList.size(); ++row) {
      const LatoHangerGroup* group = game->latoHangerGroupList[row].get();
      if (group && lock->latoHangerGroup.get() == &group->sceneObject())
        shape.areas.push_back({lock->areaLevel, static_cast<int>(row)});
    }
  }
  return shape;
}

GameState ProgressKeeper::Capture() const {
  GameState state;
  const GameStats& stats = world().Get<GameStats>();
  state.counters = GameState::Counters{stats.clacks, stats.purchases, stats.merges, stats.unlocks};
  state.savedAt = world().Get<WallClock>().Now();
  std::vector<int32_t> open;
  for (const LockArea* lock : Locks())
    if (!lock->sceneObject().ActiveSelf()) open.push_back(lock->areaLevel);
  std::sort(open.begin(), open.end());
  state.openAreas = open;

  const GameManager* game = GameManager::instance.get();
  if (!game) return state;
  state.costPrice = game->costPrice;
  const Dragged dragged = DraggedToy();
  // Merges have no top level, the level table has: a toy past it (some 2^15 bought toys away)
  // is kept as the table's last, so that the record always passes its check and is written.
  const int32_t lastLevel = Shape().lastLevel;
  auto slotOf = [&](const platform::SceneObject& place, bool shown, int32_t level) -> GameState::Slot {
    if (&place == dragged.origin) level = dragged.level;
    else if (!shown) return std::nullopt;
    return std::clamp(level, 0, lastLevel);
  };
  std::vector<GameState::Slot> cells;
  if (game->mergeArea)
    for (const platform::Ref<Cell>& cell : game->mergeArea->cellList)
      cells.push_back(cell ? slotOf(cell->sceneObject(), cell->hasLato, cell->GetItemLevel()) : std::nullopt);
  state.cells = cells;
  std::vector<std::vector<GameState::Slot>> rows;
  for (const platform::Ref<LatoHangerGroup>& group : game->latoHangerGroupList) {
    std::vector<GameState::Slot>& row = rows.emplace_back();
    if (!group) continue;
    for (const platform::Ref<LatoHanger>& hanger : group->hangers)
      row.push_back(
          hanger ? slotOf(hanger->sceneObject(), SlotShown(*hanger), hanger->Lato ? hanger->Lato->Level() : 0)
                 : std::nullopt);
  }
  state.hangers = rows;
  return state;
}

void ProgressKeeper::Restore(const GameState& state) {
  if (state.counters) {
    GameStats& stats = world().Get<GameStats>();
    stats.clacks += state.counters->clacks;
    stats.purchases += state.counters->purchases;
    stats.merges += state.counters->merges;
    stats.unlocks += state.counters->unlocks;
  }
  if (state.openAreas)
    for (LockArea* lock : Locks())
      if (std::find(state.openAreas->begin(), state.openAreas->end(), lock->areaLevel) !=
          state.openAreas->end())
        OpenQuietly(*lock);

  GameManager* game = GameManager::instance.get();
  if (!game) return;
  if (state.costPrice) game->costPrice = *state.costPrice;
  if (state.cells && game->mergeArea) {
    const std::vector<platform::Ref<Cell>>& cells = game->mergeArea->cellList;
    for (std::size_t i = 0; i < cells.size() && i < state.cells->size(); ++i) {
      if (!cells[i]) continue;
      if (const GameState::Slot& slot = (*state.cells)[i]) cells[i]->ShowLevel(*slot);
      else cells[i]->HideItem();
    }
  }
  if (state.hangers) {
    for (std::size_t r = 0; r < game->latoHangerGroupList.size() && r < state.hangers->size(); ++r) {
      const LatoHangerGroup* group = game->latoHangerGroupList[r].get();
      if (!group) continue;
      const std::vector<GameState::Slot>& row = (*state.hangers)[r];
      for (std::size_t s = 0; s < group->hangers.size() && s < row.size(); ++s) {
        LatoHanger* hanger = group->hangers[s].get();
        if (!hanger || !hanger->Lato) continue;
        if (row[s]) hanger->Lato->SetLevel(*row[s]);  // as a drop does: the level, then shown
        hanger->Lato->sceneObject().SetActive(row[s].has_value());
      }
    }
  }
}

void ProgressKeeper::LoadAndRestore() {
  platform::SaveStore& store = world().Get<platform::SaveStore>();
  nlohmann::json record;
  // A damaged file with no good backup: its record is repaired part by part, and the store has
  // already said what is wrong with it. No record at all: a first start, or a save from before
  // game states.
  const bool damaged = !store.LoadInto(GameState::kSaveKey, record);
  if (damaged) {
    record = store.DamagedRecord(GameState::kSaveKey);
    if (!record.is_object()) return;
  }
  const GameStateRead read = ReadGameState(record, Shape());
  if (read.outcome == GameStateRead::Outcome::Newer) {
    keepOnDisk_ = true;
    platform::Log::Warning("game state: saved by a newer version of the game (record version " +
                           std::to_string(read.version) + ", this one reads " +
                           std::to_string(GameState::kVersion) +
                           "); left on disk as it is and not overwritten; playing without it");
    return;
  }
  if (!read.problems.empty() && !damaged) platform::Log::Warning(GameStateWarning(read.problems));
  Restore(read.state);
  if (read.state.savedAt) OfferTimeAway(*read.state.savedAt);
}

// ---- Time away

double ProgressKeeper::CalmMoneyPerSecond() const {
  const GameManager* game = GameManager::instance.get();
  const float cycle = DataManager::GlobalData().latoAnimTimeRange.x;
  if (!game || !(cycle > 0)) return 0;
  double perCycle = 0;
  for (const platform::Ref<LatoHangerGroup>& group : game->latoHangerGroupList) {
    if (!group || !group->sceneObject().ActiveSelf()) continue;
    for (const platform::Ref<LatoHanger>& hanger : group->hangers)
      if (hanger && SlotShown(*hanger)) perCycle += hanger->Lato->Money();
  }
  return perCycle / cycle;
}

void ProgressKeeper::OfferTimeAway(int64_t savedAt) {
  lastTimeAway_ = ComputeTimeAway(savedAt, world().Get<WallClock>().Now(), CalmMoneyPerSecond(), timeAway);
  pending_ = lastTimeAway_.earnings;
  if (pending_ > 0 && welcomeBack)
    welcomeBack->Open(lastTimeAway_.seconds, std::min(lastTimeAway_.seconds, timeAway.offlineMaxSeconds),
                      pending_);
}

void ProgressKeeper::Collect() {
  if (welcomeBack) welcomeBack->Close();
  if (pending_ <= 0) return;
  AppManager* app = AppManager::Instance();
  const int32_t amount = pending_;
  pending_ = 0;
  app->AddMoney(amount);
  app->SaveStatis();
}

// ---- Saving and starting over

void ProgressKeeper::SaveWith(clackworks::PlayerData& record) {
  record.money = AppManager::SaturatingAdd(record.money, pending_);
  nlohmann::json records = {{std::string(clackworks::PlayerData::kSaveKey), record.ToRecord()}};
  if (restored_ && !keepOnDisk_ && !cleared_)
    records[std::string(GameState::kSaveKey)] = Capture().ToRecord();
  platform::SaveStore& store = world().Get<platform::SaveStore>();
  clackworks::PlayerData::RegisterRecordCheck(store);
  store.StoreAll(records);
}

void ProgressKeeper::ResetProgress() {
  cleared_ = true;
  pending_ = 0;
  clackworks::PlayerData& record = DataManager::PlayerData();
  record.ResetFields();
  // The reset player record and a game state of {"version": 1} alone (nothing of this run is
  // kept) in one write, so a crash never leaves a fresh record beside the old board. A newer
  // game state stays as it is.
  nlohmann::json records = {{std::string(clackworks::PlayerData::kSaveKey), record.ToRecord()}};
  if (!keepOnDisk_) records[std::string(GameState::kSaveKey)] = GameState{}.ToRecord();
  platform::SaveStore& store = world().Get<platform::SaveStore>();
  clackworks::PlayerData::RegisterRecordCheck(store);
  store.StoreAll(records);
  world().Get<GameStats>() = GameStats{};
  AppManager* app = AppManager::Instance();
  app->SetMoney(record.money);
  app->ReapplySettings();
  world().LoadScene(world().SceneName());  // a fresh board; inside a frame, at its end
}

}  // namespace clackworks
