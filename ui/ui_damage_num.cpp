/*
 * Starts pooled numbers and moves them in canvas units. The area spawns an object and calls Set,
 * which rewrites its position and velocity, so a recycled number does not continue its last
 * flight. Update then carries the motion on until the pool takes the object back.
 */
#include "ui/ui_damage_num.h"

#include <algorithm>
#include <string>

#include "platform/core/facades.h"
#include "platform/core/space.h"
#include "platform/packages/pool_manager.h"
#include "ui/world_to_canvas.h"

namespace clackworks {

namespace {

// A random point in the circle also has a random length; normalizing keeps just the direction, so
// that the distance and speed ranges hold.
glm::vec2 RandomDirection() { return platform::NormalizeOrZero(platform::Random::InsideUnitCircle()); }

}  // namespace

void UIDamageNum::Set(int damage, glm::vec3 worldPos, bool critical) {
  if (text) text->SetText(std::to_string(damage));
  const glm::vec2 p = WorldToCanvas(worldPos, sceneObject());
  const glm::vec2 d1 = RandomDirection();
  const float distance = platform::Random::Range(radius.x, radius.y);
  uiPos = p + d1 * distance;
  const glm::vec2 d2 = RandomDirection();
  curSpeedEmit = d2 * platform::Random::Range(emitSpeed.x, emitSpeed.y);
  rectTransform = platform::RectTransformOf(sceneObject());
  if (rectTransform) rectTransform->SetAnchoredPosition(uiPos);
  if (text) text->SetColor(critical ? colorCritical : colorNormal);
  platform::PoolManager::Instance().Despawn(sceneObject(), 1.0f);
}

void UIDamageNum::Update() {
  const float dt = platform::Time::DeltaTime();
  // The clamp stops a long frame from reversing the velocity: drag 5 removes half of it at dt 0.1,
  // and at dt 0.3 the 1.5 becomes 1, which stops the number.
  const float k = std::clamp(drag * dt, 0.0f, 1.0f);
  curSpeedEmit += (glm::vec2(0) - curSpeedEmit) * k;
  uiPos += curSpeedEmit * dt;
  if (rectTransform) rectTransform->SetAnchoredPosition(uiPos);
}

int UIDamageNumArea::JitterOffset(int damage, float jitter, float r) {
  // Maps r onto -1..1: damage 50 with jitter 0.1 gives -5 at r = 0, 0 at r = 0.5 and 5 at r = 1.
  const float offset = static_cast<float>(damage) * jitter * 2.0f * (r - 0.5f);
  return platform::RoundToEvenInt(offset);
}

UIDamageNum* UIDamageNumArea::Add(int damage, glm::vec3 worldPos, bool critical) {
  if (!damageNumPrefab.build) return nullptr;
  platform::SceneObject* made = platform::PoolManager::Instance().Spawn(damageNumPrefab, &transform());
  UIDamageNum* number = made ? made->GetComponent<UIDamageNum>() : nullptr;
  if (number) number->Set(damage, worldPos, critical);
  return number;
}

UIDamageNum* UIDamageNumArea::Add(int damage, float jitter, glm::vec3 worldPos, bool critical) {
  return Add(damage + JitterOffset(damage, jitter, platform::Random::Value()), worldPos, critical);
}

}  // namespace clackworks
