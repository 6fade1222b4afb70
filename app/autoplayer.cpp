/*
 * Turns the state of the scene into queued pointer steps and plays them back one per frame. While
 * steps_ holds anything, Update feeds its front step to the input; once it is empty, Update lets
 * thinkSeconds pass and calls ChooseGesture, which tries the Try methods in order of priority
 * until one queues a gesture through Tap or Drag. The Try methods change no game state themselves.
 * They share the references cached by Pieces and check at each use that a piece still exists and
 * is active.
 */
#include "app/autoplayer.h"

#include <algorithm>
#include <string_view>

#include "game/app_manager.h"
#include "game/cell.h"
#include "game/events.h"
#include "game/game_manager.h"
#include "game/lato.h"
#include "game/lato_hanger.h"
#include "game/lato_hanger_group.h"
#include "game/lock_area.h"
#include "game/ui_welcome_back.h"
#include "platform/canvas/rect_transform.h"
#include "platform/core/facades.h"
#include "platform/core/world.h"
#include "platform/input/input_state.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "ui/ui_button.h"

namespace clackworks::app {
namespace {

constexpr int kDragMoveFrames = 8;

std::optional<glm::vec2> ScreenPointOf(glm::vec3 world) {
  platform::Camera* camera = platform::Camera::Main();
  if (!camera) return std::nullopt;
  const glm::vec3 p = camera->WorldToScreenPoint(world);
  if (p.z <= 0) return std::nullopt;
  return glm::vec2(p);
}

// Where a finger touches an object: the middle of its collider, else its position.
std::optional<glm::vec2> ScreenPointOf(const platform::Transform& t) {
  if (auto* collider = t.sceneObject().GetComponent<platform::Collider>())
    return ScreenPointOf(collider->bounds().center);
  return ScreenPointOf(t.Position());
}

// The centre of the active button that raises `eventName`.
std::optional<glm::vec2> ButtonFor(platform::World& world, std::string_view eventName) {
  std::optional<glm::vec2> centre;
  world.ForEachObjectOfType<UIButton>([&](UIButton& button) {
    // The callback cannot end the walk, so buttons after the first hit are skipped; a match
    // without a rect leaves the search open.
    if (centre || button.eventName != eventName) return;
    if (platform::RectTransform* rect = platform::RectTransformOf(button.sceneObject()))
      centre = rect->ScreenRect().Center();
  });
  return centre;
}

template <class T> std::vector<platform::Ref<T>> FindAll(platform::World& world) {
  std::vector<platform::Ref<T>> found;
  for (T* piece : world.FindObjectsOfType<T>(true)) found.emplace_back(piece);
  return found;
}

// The piece, when it still exists and is active in the scene now.
template <class T> T* Present(const platform::Ref<T>& piece) {
  T* live = piece.get();
  return live && live->sceneObject().ActiveInHierarchy() ? live : nullptr;
}

// Callers dereference cell.lato after this, so the flag alone is not enough. TryBuy looks at
// hasLato alone: a marked cell without a toy is not free there.
bool ShowsToy(const Cell& cell) { return cell.hasLato && cell.lato; }

bool HoldsToy(const LatoHanger& hanger) { return hanger.Lato && hanger.Lato->sceneObject().ActiveSelf(); }

}  // namespace

void Autoplayer::Update() {
  platform::InputState& input = world().Get<platform::InputState>();
  const float dt = platform::Time::UnscaledDeltaTime();
  sinceSpeedUp_ += dt;
  sinceRowTap_ += dt;
  // One step per frame lets the game see the press, each move and the release in separate frames.
  // idleSeconds_ stands still meanwhile, so the pause counts from the end of the gesture.
  if (!steps_.empty()) {
    const PointerStep step = steps_.front();
    steps_.pop_front();
    switch (step.kind) {
      case PointerStep::Kind::Press:
        input.PushPointerPress(step.at);
        break;
      case PointerStep::Kind::Move:
        input.PushPointerMove(step.at);
        break;
      case PointerStep::Kind::Release:
        input.PushPointerRelease(step.at);
        break;
      case PointerStep::Kind::Wait:
        break;
    }
    return;
  }
  idleSeconds_ += dt;
  if (idleSeconds_ < thinkSeconds) return;
  // Look again only after another pause, whether this look found a gesture or not.
  ChooseGesture();
  idleSeconds_ = 0;
}

// Built on the first call and kept, so a piece created afterwards is not in the lists. Toys are
// not cached; they are reached through their cell or hanger.
Autoplayer::Scene& Autoplayer::Pieces() {
  if (!scene_)
    scene_ = Scene{FindAll<Cell>(world()), FindAll<LatoHanger>(world()), FindAll<LockArea>(world()),
                   FindAll<LatoHangerGroup>(world())};
  return *scene_;
}

// The order is the priority, since a later method runs only when the earlier ones queued nothing.
// With two equal toys on the board, the merge goes ahead and a purchase waits for a later look.
bool Autoplayer::ChooseGesture() {
  if (TryCollect()) return true;
  return TryUnlock() || TryMerge() || TryMergeFromHanger() || TryFillHanger() || TryBuy() || TrySpeedUp() ||
         TryTapRow();
}

bool Autoplayer::TryCollect() {
  const UIWelcomeBack* welcome = world().FindObjectOfType<UIWelcomeBack>();
  if (!welcome || !welcome->IsOpen()) return false;
  if (auto at = ButtonFor(world(), UIWelcomeBack::kCollectEvent)) {
    Tap(*at);
    return true;
  }
  return false;
}

// Takes the first affordable lock in list order, not the cheapest; money equal to the cost is
// enough.
bool Autoplayer::TryUnlock() {
  const int money = AppManager::Instance()->Money();
  for (const auto& piece : Pieces().locks)
    if (LockArea* lock = Present(piece); lock && money >= lock->cost)
      if (auto at = ScreenPointOf(lock->transform())) {
        Tap(*at);
        return true;
      }
  return false;
}

bool Autoplayer::TryMerge() {
  const auto& cells = Pieces().cells;
  // Each pair is looked at once, with b after a, and the later toy is dragged onto the earlier
  // cell. Levels 1, 3, 2, 3 give a = 1 and b = 3, so the toy of the fourth cell goes to the
  // second.
  for (std::size_t a = 0; a < cells.size(); ++a) {
    Cell* first = Present(cells[a]);
    if (!first || !ShowsToy(*first)) continue;
    for (std::size_t b = a + 1; b < cells.size(); ++b) {
      Cell* second = Present(cells[b]);
      if (!second || !ShowsToy(*second) || second->GetItemLevel() != first->GetItemLevel()) continue;
      auto from = ScreenPointOf(second->lato->transform());
      auto to = ScreenPointOf(first->transform());
      if (!from || !to) continue;
      Drag(*from, *to);
      return true;
    }
  }
  return false;
}

bool Autoplayer::TryMergeFromHanger() {
  // A hanger toy that matches a board toy merges into it: toys keep climbing instead of
  // resting on their hangers, and the freed hanger takes the better toy next.
  for (const auto& hangerPiece : Pieces().hangers) {
    LatoHanger* hanger = Present(hangerPiece);
    if (!hanger || !HoldsToy(*hanger)) continue;
    for (const auto& cellPiece : Pieces().cells) {
      Cell* cell = Present(cellPiece);
      if (!cell || !ShowsToy(*cell) || cell->GetItemLevel() != hanger->Lato->Level()) continue;
      auto from = ScreenPointOf(hanger->Lato->transform());
      auto to = ScreenPointOf(cell->transform());
      if (!from || !to) continue;
      Drag(*from, *to);
      return true;
    }
  }
  return false;
}

bool Autoplayer::TryFillHanger() {
  // The best toy on the board goes to a free hanger of an open row.
  Cell* best = nullptr;
  // The strict comparison keeps the earliest of equal toys: levels 2, 5, 5 pick the second cell.
  for (const auto& piece : Pieces().cells)
    if (Cell* cell = Present(piece);
        cell && ShowsToy(*cell) && (!best || cell->GetItemLevel() > best->GetItemLevel()))
      best = cell;
  if (!best) return false;
  for (const auto& piece : Pieces().hangers) {
    LatoHanger* hanger = Present(piece);
    if (!hanger || HoldsToy(*hanger)) continue;
    auto from = ScreenPointOf(best->lato->transform());
    auto to = ScreenPointOf(hanger->transform());
    if (!from || !to) continue;
    Drag(*from, *to);
    return true;
  }
  return false;
}

bool Autoplayer::TryBuy() {
  GameManager* game = GameManager::instance.get();
  if (!game || AppManager::Instance()->Money() < game->costPrice) return false;
  bool freeCell = false;
  for (const auto& piece : Pieces().cells)
    if (Cell* cell = Present(piece)) freeCell = freeCell || !cell->hasLato;
  if (!freeCell) return false;
  if (auto at = ButtonFor(world(), Events::ADD_LATOITEM)) {
    Tap(*at);
    return true;
  }
  return false;
}

bool Autoplayer::TrySpeedUp() {
  // The timer starts at 1e9, so the first speed-up is due at once. It is reset only when a button
  // was found; otherwise the next look that gets this far tries again.
  if (sinceSpeedUp_ < speedUpEverySeconds) return false;
  if (auto at = ButtonFor(world(), Events::SPEED_UP)) {
    sinceSpeedUp_ = 0;
    Tap(*at);
    return true;
  }
  return false;
}

bool Autoplayer::TryTapRow() {
  if (sinceRowTap_ < tapRowEverySeconds) return false;
  openRows_.clear();
  for (const auto& piece : Pieces().rows)
    if (LatoHangerGroup* row = Present(piece)) openRows_.push_back(row);
  if (openRows_.empty()) return false;
  // The counter advances even when the chosen row is already sped up, so the next look tries
  // another row. With three open rows, counter values 0, 1, 2, 3 give rows 0, 1, 2, 0.
  LatoHangerGroup* row = openRows_[nextRow_++ % openRows_.size()];
  if (row->isSpeedUp) return false;
  if (auto at = ScreenPointOf(row->transform())) {
    sinceRowTap_ = 0;
    Tap(*at);
    return true;
  }
  return false;
}

void Autoplayer::Tap(glm::vec2 at) {
  steps_.push_back({PointerStep::Kind::Press, at});
  steps_.push_back({PointerStep::Kind::Release, at});
}

// Takes eleven frames: the press, eight moves, one held move and the release. From x = 100 to x =
// 260 the moves land at 120, 140 and so on up to 260.
void Autoplayer::Drag(glm::vec2 from, glm::vec2 to) {
  steps_.push_back({PointerStep::Kind::Press, from});
  for (int i = 1; i <= kDragMoveFrames; ++i)
    steps_.push_back({PointerStep::Kind::Move, glm::mix(from, to, static_cast<float>(i) / kDragMoveFrames)});
  // Hold still over the target so the token's trigger reports it before the release.
  steps_.push_back({PointerStep::Kind::Move, to});
  steps_.push_back({PointerStep::Kind::Release, to});
}

}  // namespace clackworks::app
