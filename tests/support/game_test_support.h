#pragma once
// Shared pieces of the game's test fixtures: holders made from bare templates, the game's audio
// manager over a test mixer, and the voices it has handed out.
#include <memory>
#include <vector>

#include "platform/core/world.h"

namespace platform {
class AudioMixer;
}
namespace clackworks {
class AudioData;
class AudioUnit;
}  // namespace clackworks

namespace testing_support {

// A resource template `name` that makes a bare object with the holder component T.
template <class T> void RegisterTestHolder(platform::World& world, const char* name) {
  world.RegisterTemplate(name, [name](platform::World& w, platform::Transform* parent) {
    platform::SceneObject* root = w.Create(name, parent);
    root->AddComponent<T>();
    return root;
  });
}

// Registers the voice template "Audio Unit" and the resource template "SYS Audio Manager" (with
// its "Playing" and "Idle" children) over `mixer`.
void RegisterTestAudioManager(platform::World& world, std::shared_ptr<platform::AudioMixer> mixer);

// The voices the audio manager has handed out and not yet taken back; only those of `sound`
// when one is given.
std::vector<clackworks::AudioUnit*> PlayingVoices(const clackworks::AudioData* sound = nullptr);

}  // namespace testing_support
