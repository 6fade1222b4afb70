#pragma once
// Autoplayer: a player that only uses the pointer. Each time its hand is free and it has looked
// for thinkSeconds (after a gesture, and after a look that found nothing to do) it reads the
// scene to choose one gesture — collect the welcome-back earnings, unlock a row it can afford,
// merge two equal toys on the board, merge a hanger toy into an equal board toy, move the best
// board toy onto a free hanger, buy a toy, use the speed-up, or tap a row — and then performs it
// over the next frames exactly as a finger would: press, move, release. It pushes pointer events
// into the world's input, so everything goes through the same UI events, collider notifications
// and drag controller as a person's touches.
#include <deque>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace clackworks {
class Cell;
class LatoHanger;
class LatoHangerGroup;
class LockArea;
}  // namespace clackworks

namespace clackworks::app {

class Autoplayer : public platform::Component {
 public:
  float thinkSeconds = 0.15f;      // pause between gestures, like a person looking
  float speedUpEverySeconds = 16;  // the speed-up is free; use it whenever it has run out
  float tapRowEverySeconds = 0.6f;

  void Update() override;

 private:
  struct PointerStep {
    enum class Kind { Press, Move, Release, Wait } kind;
    glm::vec2 at{0};
  };
  // The scene's lasting pieces, found once (inactive ones too: locked rows open later); those
  // destroyed since, or inactive now, are passed over where they are read.
  struct Scene {
    std::vector<platform::Ref<Cell>> cells;
    std::vector<platform::Ref<LatoHanger>> hangers;
    std::vector<platform::Ref<LockArea>> locks;
    std::vector<platform::Ref<LatoHangerGroup>> rows;
  };
  Scene& Pieces();
  bool ChooseGesture();
  bool TryCollect();
  bool TryUnlock();
  bool TryMerge();
  bool TryMergeFromHanger();
  bool TryFillHanger();
  bool TryBuy();
  bool TrySpeedUp();
  bool TryTapRow();
  void Tap(glm::vec2 at);
  void Drag(glm::vec2 from, glm::vec2 to);

  std::deque<PointerStep> steps_;
  std::optional<Scene> scene_;
  std::vector<LatoHangerGroup*> openRows_;  // scratch of TryTapRow
  float idleSeconds_ = 0;
  float sinceSpeedUp_ = 1e9f;
  float sinceRowTap_ = 0;
  std::size_t nextRow_ = 0;
};

}  // namespace clackworks::app
