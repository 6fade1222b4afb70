#pragma once
// The widgets' test world: a screen canvas (1080 x 1920, one canvas unit a pixel), a main camera
// at (0, 0, -10) looking +z, and the app-wide holders the widgets reach ("SYS Data Manager",
// "SYS App Manager", "SYS Haptic Manager", "SYS Audio Manager" with a voice template).
//
//   WidgetWorld world;
//   auto& button = world.Target("Button", {0, 0}, {200, 100}).AddComponent<UIButton>(...);
//   world.UiTap(world.Centre(button));   // real pointer input at the widget's screen rect
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "audio/audio_data.h"
#include "platform/canvas/rect_transform.h"
#include "platform/packages/event_bus.h"
#include "platform/packages/haptic_preset.h"
#include "platform/render/camera.h"
#include "tests/platform/canvas/ui_fixture.h"

namespace platform {
class AudioMixer;
}

namespace ui_widgets {

using platform::Ref;
using platform::SceneObject;
using platform::Transform;

class WidgetWorld : public ui_test::UiWorld {
 public:
  std::shared_ptr<platform::AudioMixer> mixer;
  std::vector<std::unique_ptr<clackworks::AudioData>> sounds;
  Ref<platform::Camera> camera;

  WidgetWorld();

  // A UI rectangle under `parent` that takes pointer events (an image as raycast target).
  SceneObject& Target(std::string name, Transform* parent, glm::vec2 position, glm::vec2 size);
  SceneObject& Target(std::string name, glm::vec2 position, glm::vec2 size) {
    return Target(std::move(name), &canvas->transform(), position, size);
  }
  // The screen pixel at the centre of an object's rectangle.
  static glm::vec2 Centre(const SceneObject& object) {
    return platform::RectTransformOf(object)->ScreenRect().Center();
  }
  static glm::vec2 Anchored(const SceneObject& object) {
    return platform::RectTransformOf(object)->AnchoredPosition();
  }

  platform::EventBus& Bus() { return Get<platform::EventBus>(); }
  const std::vector<platform::HapticPreset>& HapticsPlayed();

  // A counter of the raises of `name` from now on.
  std::shared_ptr<int> CountEvents(std::string_view name);

  // A one-second tone played flat; voices in use hang under the audio manager's "Playing".
  Ref<clackworks::AudioData> Sound();
  int VoicesPlaying();
};

// Records the order in which authored events were raised.
struct EventLog {
  std::vector<std::string> entries;
  std::function<void()> Note(std::string name) {
    return [this, name = std::move(name)] { entries.push_back(name); };
  }
  int Count(std::string_view name) const {
    int n = 0;
    for (const auto& entry : entries) n += entry == name ? 1 : 0;
    return n;
  }
};

}  // namespace ui_widgets
