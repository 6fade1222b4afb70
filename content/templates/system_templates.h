#pragma once
// The resource templates the game loads by name:
//   "SYS Data Manager"    the DataManager holding the five data assets of GameAssets
//   "SYS App Manager"     the AppManager
//   "SYS Haptic Manager"  the HapticManager
//   "SYS Audio Manager"   the AudioManager with its children "Playing" and "Idle", the game's
//                         mixer, the sound category and the voice template "Audio Unit" (an
//                         AudioSource and an AudioUnit); pooled voices, 8 to 32 kept idle, a
//                         play queue 0.05 s apart of at most 8 waiting requests
//   "SYS Pool Manager"    the object pool's manager
namespace platform {
class World;
}

namespace clackworks::content {

struct GameAssets;

void RegisterSystemTemplates(platform::World& world, GameAssets& assets);

}  // namespace clackworks::content
