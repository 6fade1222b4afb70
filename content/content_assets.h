#pragma once
// GameAssets: everything the templates and the scene share, made once per world and kept as a
// world service (world.Get<GameAssets>()): the five data assets held by the "SYS Data Manager",
// the materials, the sprites, the audio mixer and the sound definitions. Templates capture the
// service, so every instance they build shares one material per look and one definition per
// sound. The sprites and the sound clips never change once made, so one set of them serves every
// world of the process (tests make many worlds).
#include <memory>

#include "audio/audio_category.h"
#include "audio/audio_data.h"
#include "game/global_data.h"
#include "game/lato_data.h"
#include "game/player_data.h"
#include "game/prefab_category.h"
#include "game/quality_data.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_mixer.h"
#include "platform/render/material.h"
#include "platform/render/sprite.h"

namespace platform {
class World;
}

namespace clackworks::content {

struct GameMaterials {
  platform::MaterialRef toy;     // the spheres: glossy; the level colour comes per toy
  platform::MaterialRef string;  // the strings
  platform::MaterialRef rope;    // the group lines
  platform::MaterialRef brass;   // the hanger knobs and the padlocks
};

struct GameSprites {
  platform::SpriteRef background;  // the sky behind the scene
  platform::SpriteRef glow;        // soft lights in the sky
  platform::SpriteRef rowCard;     // behind a row of hangers
  platform::SpriteRef board;       // behind the merge board
  platform::SpriteRef cell;        // one cell of the board
  platform::SpriteRef lock;        // the cover of a locked row
  platform::SpriteRef coin;        // the money counter's icon
  platform::SpriteRef hand;        // the pointer hand
  platform::SpriteRef bolt;        // the speed-up icon
  platform::SpriteRef pill;        // a white pill (switch tracks)
};

struct GameSounds {
  std::unique_ptr<AudioData> clack;              // a toy's clack
  std::unique_ptr<AudioData> coin;               // the counter rising
  std::unique_ptr<AudioData> click;              // buttons
  std::unique_ptr<AudioData> pop;                // the merge pop, by name ("pop")
  std::unique_ptr<AudioData> whoosh;             // pages coming and going
  std::unique_ptr<AudioData> unlock;             // the notification banner
  platform::AudioClipRef unlockJingle;           // a row unlocked (played by the row itself)
  std::vector<platform::AudioClipRef> popClips;  // played by the merge effect itself
  platform::AudioClipRef music;                  // the quiet loop
  std::unique_ptr<AudioCategory> category;       // every definition by name
};

struct GameAssets {
  GameAssets();

  std::shared_ptr<PrefabCategory> prefabCategory = std::make_shared<PrefabCategory>();
  std::shared_ptr<GlobalData> globalData;
  std::shared_ptr<PlayerData> playerData;
  std::shared_ptr<QualityData> qualityData;
  std::shared_ptr<LatoData> latoData;

  GameMaterials materials;
  GameSprites sprites;
  std::shared_ptr<platform::AudioMixer> mixer = std::make_shared<platform::AudioMixer>();
  GameSounds sounds;

  // The profile the camera's volume is authored with: Medium's.
  const platform::PostProcessProfileRef& AuthoredProfile() const;
};

// The world's assets, made on first use.
GameAssets& Assets(platform::World& world);

}  // namespace clackworks::content
