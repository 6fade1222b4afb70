/*
 * Makes the materials, sprites and sound definitions that a GameAssets holds, and gathers them
 * with the data assets in its constructor. Sprites and sound clips come from function-local
 * statics, built on first use and then copied into each later GameAssets. Materials and sound
 * definitions are made anew for each one, since the definitions are tied to the groups of that
 * instance's own mixer.
 */
#include "content/content_assets.h"

#include "content/data/economy.h"
#include "content/data/lato_palette.h"
#include "content/data/quality_profiles.h"
#include "content/data/swing_tuning.h"
#include "content/scene/scene_layout.h"
#include "content/sounds/game_sounds.h"
#include "content/sprites/sprite_shapes.h"
#include "platform/core/world.h"

namespace clackworks::content {
namespace {

platform::MaterialRef MakeMaterial(const char* name, glm::vec4 color, float smoothness) {
  auto material = std::make_shared<platform::Material>();
  material->name = name;
  material->baseColor = color;
  material->smoothness = smoothness;
  return material;
}

// The values fill GameMaterials by position (toy, string, rope, brass), so this order must follow
// the order of the struct's fields.
GameMaterials MakeMaterials() {
  return {MakeMaterial("Toy", {1, 1, 1, 1}, 0.9f), MakeMaterial("String", {0.93f, 0.93f, 0.96f, 1}, 0.3f),
          MakeMaterial("Rope", {0.86f, 0.72f, 0.52f, 1}, 0.45f),
          MakeMaterial("Brass", {0.96f, 0.76f, 0.36f, 1}, 0.85f)};
}

// Takes the size and radius in layout units and turns them into pixels. The radius in the given
// style is overwritten, so whatever a caller puts there has no effect.
platform::SpriteRef Panel(glm::vec2 units, float radiusUnits, PanelStyle style) {
  style.radiusPixels = static_cast<float>(layout::SpritePixels(radiusUnits));
  return PanelSprite(layout::SpritePixels(units.x), layout::SpritePixels(units.y), style);
}

// Sprites and clips never change once made: one set serves every world of the process.
GameSprites MakeSprites() {
  GameSprites s;
  s.background = GradientSprite({0.16f, 0.20f, 0.34f, 1}, {0.06f, 0.07f, 0.13f, 1});
  s.rowCard = Panel({layout::kRowCardWidth, layout::kRowCardTop + layout::kRowCardBottom}, 0.7f,
                    {{0.20f, 0.25f, 0.40f, 0.55f}, {0.55f, 0.65f, 0.95f, 0.35f}, 3, 0, 0.8f});
  s.board = Panel(layout::kBoardPanelSize, 0.8f,
                  {{0.10f, 0.12f, 0.22f, 0.85f}, {0.45f, 0.55f, 0.85f, 0.4f}, 3, 0, 1});
  s.cell = Panel({layout::kCellSize, layout::kCellSize}, 0.5f,
                 {{0.22f, 0.27f, 0.43f, 1}, {0.36f, 0.43f, 0.65f, 1}, 3, 0, 0.82f});
  // Same size and corner radius as rowCard, so that the cover matches the card's outline; change
  // the two together.
  s.lock = Panel({layout::kRowCardWidth, layout::kRowCardTop + layout::kRowCardBottom}, 0.7f,
                 {{0.13f, 0.15f, 0.28f, 0.94f}, {1.0f, 0.8f, 0.35f, 0.8f}, 4, 0, 0.7f});
  s.glow = GlowSprite();
  s.coin = CoinSprite();
  s.hand = HandSprite();
  s.bolt = BoltSprite();
  // Sized in pixels directly instead of through Panel, so the radius in this style is kept.
  s.pill = PanelSprite(256, 128, {{1, 1, 1, 1}, {0, 0, 0, 0}, 0, 64, 1});
  return s;
}

std::unique_ptr<AudioData> Sound(const SoundClips& clips, const platform::AudioMixer& mixer,
                                 const char* group, float volume, float volumeVariant, float pitchVariant) {
  auto sound = std::make_unique<AudioData>();
  sound->clips = clips;
  sound->volume = volume;
  sound->volumeVariant = volumeVariant;
  sound->pitchVariant = pitchVariant;
  sound->mixerGroup = mixer.Group(group);
  sound->spatialBlend = 0;  // heard flat: the listener is 47 units from the play plane
  return sound;
}

const GameSoundClips& SharedClips() {
  static const GameSoundClips clips = MakeGameSounds();
  return clips;
}

GameSounds MakeSounds(const platform::AudioMixer& mixer) {
  const GameSoundClips& clips = SharedClips();
  GameSounds s;
  s.clack = Sound(clips.clack, mixer, "SoundFX", 0.85f, 0.1f, 0.06f);
  s.coin = Sound(clips.coin, mixer, "UI", 0.12f, 0.04f, 0.05f);
  // A full board clacks 40 times a second, and the counter dings with each: a few voices of
  // each at once are enough.
  s.clack->maxVoices = 4;
  s.coin->maxVoices = 2;
  s.click = Sound(clips.buttonClick, mixer, "UI", 0.7f, 0.05f, 0.04f);
  s.pop = Sound(clips.mergePop, mixer, "SoundFX", 0.7f, 0.05f, 0.05f);
  s.whoosh = Sound(clips.pageWhoosh, mixer, "UI", 0.45f, 0.05f, 0.04f);
  s.unlock = Sound(clips.unlockJingle, mixer, "UI", 0.7f, 0, 0);
  // front() needs at least one clip in the list.
  s.unlockJingle = clips.unlockJingle.front();
  s.popClips = clips.mergePop;
  s.music = clips.musicLoop;
  s.category = std::make_unique<AudioCategory>();
  // The category only borrows the definitions: its pointers lead into the unique_ptrs of this same
  // GameSounds. Moving the struct keeps them valid, because the definitions stay where they are on
  // the heap, but replacing a definition later would leave the category pointing at a deleted one.
  s.category->hitMarker = s.clack.get();
  s.category->killMarker = s.pop.get();
  // The first entry spells out std::pair so that the list's element type can be deduced; the plain
  // braces after it are then converted to that type.
  for (auto [name, sound] : {std::pair{"clack", s.clack.get()},
                             {"coin", s.coin.get()},
                             {"click", s.click.get()},
                             {"pop", s.pop.get()},
                             {"whoosh", s.whoosh.get()},
                             {"unlock", s.unlock.get()}}) {
    s.category->audioDataList.push_back(sound);
    s.category->audioDataDictionary[name] = sound;
  }
  return s;
}

}  // namespace

// The mixer is missing from this list because its default member initializer makes it. Members are
// initialized in the order they are declared, and mixer is declared before sounds, so it exists
// when MakeSounds dereferences it. Declaring sounds first would break that.
GameAssets::GameAssets()
    : globalData(MakeGlobalData()),
      playerData(MakePlayerData()),
      qualityData(MakeQualityData()),
      latoData(MakeLatoData()),
      materials(MakeMaterials()),
      sprites([] {
        static const GameSprites shared = MakeSprites();
        return shared;
      }()),
      sounds(MakeSounds(*mixer)) {}

const platform::PostProcessProfileRef& GameAssets::AuthoredProfile() const {
  // Indexes by the enum's numeric value, so qualityInfos must be ordered like QualityLevelType and
  // reach at least Medium. The returned reference points into qualityData and lasts no longer than
  // that entry.
  return qualityData->qualityInfos[static_cast<std::size_t>(QualityLevelType::Medium)].profile;
}

GameAssets& Assets(platform::World& world) { return world.Get<GameAssets>(); }

}  // namespace clackworks::content
