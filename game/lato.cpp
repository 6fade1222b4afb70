#include "game/lato.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "game/app_manager.h"
#include "game/data_manager.h"
#include "game/game_manager.h"
#include "game/game_stats.h"
#include "game/lato_hanger.h"
#include "game/ui_game.h"
#include "platform/core/facades.h"
#include "platform/core/space.h"
#include "platform/render/renderer.h"
#include "ui/ui_hud_area.h"

namespace clackworks {
namespace {

constexpr float kRadToDeg = 57.29578f;

void ApplyBlock(const platform::Ref<platform::Transform>& sphere,
                const platform::MaterialPropertyBlock& block) {
  if (!sphere) return;
  if (auto* renderer = sphere->GetComponent<platform::Renderer>()) renderer->SetPropertyBlock(block);
}

void SetLabel(const platform::Ref<platform::TextLabel>& label, const std::string& text) {
  if (label) label->SetText(text);
}

void SwitchTrail(const platform::Ref<platform::TrailRenderer>& trail, bool on) {
  if (!trail) return;
  if (on && !trail->emitting) trail->Clear();  // no stroke from where the last trail ended
  trail->emitting = on;
  trail->SetEnabled(on);
}

}  // namespace

void Lato::SetLevel(std::int32_t value) {
  level = value;
  const std::string text = "+" + std::to_string(Money());
  SetLabel(textL, text);
  SetLabel(textR, text);
  mpb.SetColor(platform::kBaseColorProperty, SphereColor());
  ApplyBlock(sphereL, mpb);
  ApplyBlock(sphereR, mpb);
}

void Lato::SetAccelerated(bool value) {
  // A repeated value leaves the trails untouched. Only the target range changes below; Update
  // moves the current range toward it, so the swing does not jump.
  if (value == accelerated) return;
  accelerated = value;
  const glm::vec2 range = DataManager::GlobalData().latoSphereAngleMaxRange;
  targetSphereAngleMaxRange = value ? range.y : range.x;
  SwitchTrail(trailL, value);
  SwitchTrail(trailR, value);
}

void Lato::SetSphereRadius(float value) {
  sphereRadius = value;
  const glm::vec3 scale(2 * value);
  if (sphereL) sphereL->SetLocalScale(scale);
  if (sphereR) sphereR->SetLocalScale(scale);
  // The string scale and the angle at which the spheres touch both depend on the radius, so the
  // whole pose is rebuilt.
  UpdateLato(0);
}

void Lato::SetLineRadius(float value) {
  lineRadius = value;
  UpdateLato(0);
}

std::int32_t Lato::Money() const {
  // Widened first so that adding one cannot overflow at the largest level. Level 0 pays 2 and
  // level 29 pays 1073741824; level 30 gives exponent 31, which no longer fits and takes the
  // maximum.
  const std::int64_t exponent = static_cast<std::int64_t>(level) + 1;
  if (exponent >= 31) return std::numeric_limits<std::int32_t>::max();
  if (exponent < 0) return 1;  // a fraction of one, rounded up
  return static_cast<std::int32_t>(std::int64_t{1} << exponent);
}

float Lato::SphereAngleOffset() const {
  // A string not longer than the radius has no angle at which the spheres just touch; it
  // poses at the limit (the spheres side by side) instead of producing NaN.
  if (!(lineLength > 0)) return 90;
  // With radius 0.5 and string length 1 this is 30 degrees. The clamp keeps the ratio inside the
  // arcsine's domain when the radius exceeds the length.
  return std::asin(std::clamp(sphereRadius / lineLength, -1.0f, 1.0f)) * kRadToDeg;
}

glm::vec4 Lato::SphereColor() const { return DataManager::LatoData()[level].color; }

clackworks::LatoHanger* Lato::LatoHanger() {
  if (!latoHanger) latoHanger = sceneObject().GetComponentInParent<clackworks::LatoHanger>(true);
  return latoHanger.get();
}

void Lato::UpdateLato(float t) {
  // Each part looked up once: a Ref checks its target is alive on every read. The parts lie
  // apart on the heap; asking for all of them first lets their memory arrive together: of a
  // transform the line of its local values (the second), of a label the first, which says where
  // its own transform is.
  platform::Transform* const left = lineL.get();
  platform::Transform* const right = lineR.get();
  platform::Transform* const sphereLeft = sphereL.get();
  platform::Transform* const sphereRight = sphereR.get();
  platform::TextLabel* const labelLeft = textL.get();
  platform::TextLabel* const labelRight = textR.get();
  for (const platform::Transform* part : {left, right, sphereLeft, sphereRight})
    if (part) __builtin_prefetch(reinterpret_cast<const char*>(part) + 64);
  for (const platform::TextLabel* label : {labelLeft, labelRight})
    if (label) __builtin_prefetch(label);
  if (!left || !right) return;
  lineLength = lineLengthCurve.Evaluate(t) * lineLengthMax;
  const float s = SphereScale();
  if (s != 0) {
    const glm::vec3 lineScale(lineRadius / s, lineLength / s, lineRadius / s);
    left->SetLocalScale(lineScale);
    right->SetLocalScale(lineScale);
  }

  if (!sphereLeft || !sphereRight) return;
  const float a = DataManager::GlobalData().latoSphereAngleCurve.Evaluate(t);
  const float theta = glm::radians(a * curSphereAngleMaxRange - 90 + SphereAngleOffset());
  spherePos = glm::vec2(lineLength * std::cos(theta), lineLength * std::sin(theta));
  spherePosL = glm::vec3(spherePos.x, spherePos.y, 0);
  spherePosR = glm::vec3(-spherePos.x, spherePos.y, 0);

  sphereLeft->SetLocalPosition(spherePosL);
  sphereRight->SetLocalPosition(spherePosR);
  sphereLeft->SetLocalRotation(platform::LookRotation(-spherePosL, platform::kUp));
  sphereRight->SetLocalRotation(platform::LookRotation(-spherePosR, platform::kUp));

  if (labelLeft) labelLeft->transform().SetLocalPosition({spherePosL.x, spherePosL.y, -sphereRadius});
  if (labelRight) labelRight->transform().SetLocalPosition({spherePosR.x, spherePosR.y, -sphereRadius});
}

void Lato::OnSphereCollide(glm::vec3 point) {
  const GlobalData& data = DataManager::GlobalData();
  if (audioCollide) audioCollide->Play(accelerated ? data.volumeCollideAcc : data.volumeCollide);
  // Without an app manager the money is skipped, but the clack is still counted and its effect
  // still spawned.
  if (AppManager* app = AppManager::Instance()) app->AddMoney(Money());
  ++world().Get<GameStats>().clacks;
  GameManager::SpawnEffect(DataManager::PrefabCategory().latoCollideFxPrefab, point);
  // The floating "+ $" amount at the clack point, on the game screen's HUD.
  if (UIGame::instance && UIGame::instance->areaHud)
    UIGame::instance->areaHud->Add(Money(), glm::vec2(point.x, point.y), UIHudArea::Type::AddPoint);
}

void Lato::Start() {
  // Applies the level already held in the field, so labels and colour match it before the first
  // frame.
  SetLevel(level);
  const GlobalData& data = DataManager::GlobalData();
  curSphereAngleMaxRange = data.latoSphereAngleMaxRange.x;
  // A slot accelerated by its hanger before it was first shown keeps easing toward the
  // accelerated range.
  targetSphereAngleMaxRange = accelerated ? data.latoSphereAngleMaxRange.y : data.latoSphereAngleMaxRange.x;
  animPercentOffset = platform::Random::Range(-data.latoAnimCycleOffsetMax, data.latoAnimCycleOffsetMax);
}

void Lato::Update() {
  if (!isLatoPlay) return;
  clackworks::LatoHanger* hanger = LatoHanger();
  if (!hanger) return;

  curSphereAngleMaxRange =
      EaseToward(curSphereAngleMaxRange, targetSphereAngleMaxRange, platform::Time::DeltaTime());
  const float p = WrapPercent(animPercentOffset + hanger->AnimPercent());
  curAnimPercent = p;

  // With the default length 1 and offset -0.6 the clack point lies 0.4 from the pivot. The maximum
  // length is used, not the current curve value.
  const glm::vec3 reach(0, lineLengthMax + collideOffset, 0);
  // A position lower than the last one means the cycle wrapped: going from 0.98 to 0.03 clacks
  // below the pivot.
  if (prevAnimPercent > p) OnSphereCollide(transform().Position() - reach);
  // The accelerated toy also clacks above the pivot when it crosses the half, as from 0.48 to
  // 0.52.
  if (accelerated && prevAnimPercent < 0.5f && p > 0.5f) OnSphereCollide(transform().Position() + reach);

  UpdateLato(p);
  // Stored last, since both clack tests above need the previous frame's position.
  prevAnimPercent = p;
}

}  // namespace clackworks
