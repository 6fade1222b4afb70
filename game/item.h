#pragma once
// Item: a collectible pickup (money or diamonds). Before its first frame it pops in with the
// scale tween on its object and faces a random direction about the vertical; each frame its
// visible part turns on the spot at 100 degrees a second. For REJECT_TIME seconds after it
// appears it reports IsRejecting. Nothing in the game collects it yet.
#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace clackworks {

class Item : public platform::Component {
 public:
  // Stored as int32; the values are 2 and 4.
  enum class Type : std::int32_t { Money = 2, Diamond = 4 };

  static constexpr float REJECT_TIME = 1;   // seconds after appearing during which it rejects
  static constexpr float kTurnSpeed = 100;  // degrees a second about meshArea's own up axis

  // ---- Fields, in declared order
  platform::Ref<platform::Transform> meshArea;  // the visible part that turns
  Type type = Type::Money;
  std::int32_t amount = 0;
  float rejectTimer = 0;  // seconds since it appeared, counted up to REJECT_TIME
  bool collected = false;

  bool IsRejecting() const { return rejectTimer < REJECT_TIME; }
  bool Collected() const { return collected; }
  // Stores only a changed value.
  void SetCollected(bool value);

  void Start() override;
  void Update() override;
};

}  // namespace clackworks
