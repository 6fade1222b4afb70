#pragma once
// Autoplayer: a player that only uses the pointer. Each time its hand is free it reads the scene
// to choose one gesture — collect the welcome-back earnings, unlock a row it can afford, merge two
// equal toys on the board, merge a hanger toy into an equal board toy, move the best board toy
// onto a free hanger, buy a toy, use the speed-up, or tap a row — and then performs it over the
// next frames exactly as a finger would: press, move, release. It pushes pointer events into the
// world's input, so everything goes through the same UI events, collider notifications and drag
// controller as a person's touches.
#include <deque>
#include <optional>

#include <glm/glm.hpp>

#include "platform/core/component.h"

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
  float idleSeconds_ = 0;
  float sinceSpeedUp_ = 1e9f;
  float sinceRowTap_ = 0;
  std::size_t nextRow_ = 0;
};

}  // namespace clackworks::app
