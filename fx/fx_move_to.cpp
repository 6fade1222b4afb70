/*
 * Moves an object towards a destination frame by frame and reports its arrival. OnEnable records
 * the start point and distance that the Bezier path and the scale progress are measured from. Each
 * Update then refreshes p, takes the next position from Moved, and stores the remaining distance
 * in d. That order matters, because Moved reads p and Progress reads d as members.
 */
#include "fx/fx_move_to.h"

#include <algorithm>
#include <string>

#include "platform/core/facades.h"
#include "platform/core/inspector.h"
#include "platform/core/space.h"
#include "util/bezier.h"

namespace clackworks {

glm::vec3 FXMoveTo::Destination() const { return target ? target->Position() : targetPos; }

void FXMoveTo::OnEnable() {
  reached = false;
  bezier_t = 0;
  p = Destination();
  startPos = transform().Position();
  startDistance = glm::distance(startPos, p);
}

glm::vec3 FXMoveTo::Moved(glm::vec3 current, float deltaTime) {
  switch (moveType) {
    case MoveType::Linear:
      return platform::MoveTowards(current, p, linearSpeed * deltaTime);
    case MoveType::Lerp:
      // A lerpSpeed of 5 and a 0.1 s frame cover half the remaining gap; the upper limit keeps a
      // long frame from overshooting.
      return current + (p - current) * std::clamp(lerpSpeed * deltaTime, 0.0f, 1.0f);
    case MoveType::Bezier:
      bezier_t += bezierSpeed * deltaTime;
      // Worked out again each frame because p shifts when the target moves, and the whole curve
      // bends with it.
      m = (startPos + p) * 0.5f;
      return Bezier::Quad(startPos, m + bezierOffset, p, bezier_t);
  }
  return current;  // an unknown move type does not move
}

// A move that started at its destination has nothing left to cover: progress 1.
float FXMoveTo::Progress() const {
  if (!(startDistance > 0)) return 1.0f;
  // Starting 10 units away with 4 left gives 0.6; being further away than at the start gives 0.
  return 1.0f - std::clamp(d / startDistance, 0.0f, 1.0f);
}

void FXMoveTo::Update() {
  if (reached) return;
  p = Destination();
  const glm::vec3 position = Moved(transform().Position(), platform::Time::DeltaTime());
  transform().SetPosition(position);
  d = glm::distance(position, p);
  if (enableScaleCurve) {
    t = Progress();
    s = scaleCurve.Evaluate(t);
    transform().SetLocalScale(glm::vec3(s));
  }
  if (d <= threshold) {
    reached = true;
    // Disabling comes before the event so that a listener can enable the component again for a new
    // move; in the other order this line would switch that move off.
    SetEnabled(false);
    onReachTarget.Invoke();
  }
}

void FXMoveTo::Describe(platform::Inspector& inspector) {
  inspector.Enum("moveType", moveType, {"Linear", "Lerp", "Bezier"});
  inspector.Field("linearSpeed", linearSpeed);
  inspector.Field("lerpSpeed", lerpSpeed);
  inspector.Field("bezierOffset", bezierOffset);
  inspector.Field("bezierSpeed", bezierSpeed);
  inspector.Field("threshold", threshold);
  inspector.Field("enableScaleCurve", enableScaleCurve);
  inspector.Note("scaleCurve", std::to_string(scaleCurve.KeyCount()) + " keys");
  inspector.Note("onReachTarget", std::to_string(onReachTarget.ListenerCount()) + " listeners");
  inspector.Note("target", target ? target->sceneObject().Name() : "none");
  inspector.Field("targetPos", targetPos);
}

}  // namespace clackworks
