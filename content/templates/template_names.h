#pragma once
// The names under which the game's templates are registered with the world.
namespace clackworks::content::names {

// Resource templates loaded by name.
inline constexpr const char* kDataManager = "SYS Data Manager";
inline constexpr const char* kAppManager = "SYS App Manager";
inline constexpr const char* kHapticManager = "SYS Haptic Manager";
inline constexpr const char* kAudioManager = "SYS Audio Manager";
inline constexpr const char* kPoolManager = "SYS Pool Manager";
inline constexpr const char* kAudioUnit = "Audio Unit";

// Effects (PrefabCategory).
inline constexpr const char* kClackEffect = "FX Lato Collide";
inline constexpr const char* kMergeEffect = "FX Merge";

// Screen items.
inline constexpr const char* kHudItem = "UI Hud Item";
inline constexpr const char* kPopTipItem = "UI Pop Tip Item";
inline constexpr const char* kDamageNum = "UI Damage Num";
inline constexpr const char* kHealthBar = "UI Health Bar";

}  // namespace clackworks::content::names
