/*
 * Fills a world with the game's templates and its one scene, in an order where each lookup finds
 * what an earlier step registered.
 */
#include "content/game_content.h"

#include <string>

#include "content/content_assets.h"
#include "content/game_layers.h"
#include "content/scene/game_scene.h"
#include "content/templates/effect_templates.h"
#include "content/templates/screen_templates.h"
#include "content/templates/system_templates.h"
#include "content/templates/template_names.h"
#include "platform/core/world.h"

namespace clackworks::content {

void RegisterGame(platform::World& world) {
  // The data manager's template serves as the mark that this world is already registered.
  if (world.FindTemplate(names::kDataManager)) return;
  DefineGameLayers(world);
  GameAssets& assets = Assets(world);
  RegisterSystemTemplates(world, assets);

  for (platform::Template effect : {ClackEffectTemplate(assets), MergeEffectTemplate(assets)})
    world.RegisterTemplate(effect.name, effect.build);
  // Both lookups are dereferenced unchecked, so the loop above must have registered the effects
  // under these names first.
  assets.prefabCategory->latoCollideFxPrefab = *world.FindTemplate(names::kClackEffect);
  assets.prefabCategory->mergeFxPrefab = *world.FindTemplate(names::kMergeEffect);
  RegisterScreenTemplates(world, assets);

  world.RegisterScene(std::string(kGameScene), [](platform::World& w) { BuildGameScene(w); });
}

}  // namespace clackworks::content
