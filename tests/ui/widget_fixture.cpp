/*
 * Builds the shared world for the widget tests and the helpers that drive and observe it. The
 * constructor registers the app-wide holders and places the camera, so a test can add widgets
 * straight away. The other methods make raycast targets and sounds, or read back what the widgets
 * did through haptics, bus events and audio voices.
 */
#include "tests/ui/widget_fixture.h"

#include "audio/audio_manager.h"
#include "audio/audio_unit.h"
#include "game/app_manager.h"
#include "game/data_manager.h"
#include "game/haptic_manager.h"
#include "platform/audio/audio_mixer.h"
#include "platform/audio/synth.h"
#include "platform/canvas/image.h"
#include "platform/packages/haptics.h"
#include "tests/support/game_test_support.h"

namespace ui_widgets {

WidgetWorld::WidgetWorld() : mixer(std::make_shared<platform::AudioMixer>()) {
  testing_support::RegisterTestHolder<clackworks::DataManager>(*this, clackworks::DataManager::kTemplateName);
  testing_support::RegisterTestHolder<clackworks::AppManager>(*this, clackworks::AppManager::kTemplateName);
  testing_support::RegisterTestHolder<clackworks::HapticManager>(*this,
                                                                 clackworks::HapticManager::kTemplateName);
  // The mixer is created in the initializer list because it has to exist before it is handed over
  // here.
  testing_support::RegisterTestAudioManager(*this, mixer);
  SceneObject* eye = Create("Main Camera");
  eye->SetTag("MainCamera");
  eye->transform().SetPosition({0, 0, -10});
  camera = eye->AddComponent<platform::Camera>();
}

SceneObject& WidgetWorld::Target(std::string name, Transform* parent, glm::vec2 position, glm::vec2 size) {
  platform::RectTransform& rect = Rect(std::move(name), parent, position, size);
  rect.sceneObject().AddComponent<platform::Image>();
  return rect.sceneObject();
}

const std::vector<platform::HapticPreset>& WidgetWorld::HapticsPlayed() {
  return Get<platform::Haptics>().Played();
}

std::shared_ptr<int> WidgetWorld::CountEvents(std::string_view name) {
  // The count is shared between the caller and the handler, so it stays valid whichever of them
  // goes first.
  auto count = std::make_shared<int>(0);
  Bus().Subscribe(
      name, [count] { ++*count; }, "");
  return count;
}

Ref<clackworks::AudioData> WidgetWorld::Sound() {
  auto samples = platform::synth::Tone(platform::synth::Wave::Sine, 1.0f, 440, 8000);
  auto sound = std::make_unique<clackworks::AudioData>();
  sound->clips = {platform::synth::ToClip("tone", samples, 8000)};
  sound->spatialBlend = 0;
  // The world owns the sound and the caller gets a reference. Growth of the vector moves the
  // pointers but not the sounds, so references handed out earlier still point at the same objects.
  sounds.push_back(std::move(sound));
  return sounds.back().get();
}

int WidgetWorld::VoicesPlaying() { return static_cast<int>(testing_support::PlayingVoices().size()); }

}  // namespace ui_widgets
