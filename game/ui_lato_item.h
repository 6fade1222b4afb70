#pragma once
// UILatoItem: an interface image that shows the icon of a toy level. Level is held within the
// icon list (a level past the last icon shows the last one), and the image on the same object
// takes the level's sprite.
//
//   item.SetLevel(lato.Level());
#include <cstdint>
#include <vector>

#include "platform/canvas/image.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/render/sprite.h"

namespace clackworks {

class UILatoItem : public platform::Component {
 public:
  // ---- Fields, in declared order
  std::vector<platform::SpriteRef> latoIcons;  // authored; the icon of each level, level 0 first
  std::int32_t level = 0;                      // the level shown
  platform::Ref<platform::Image> image;        // the image on this object, found on first use

  std::int32_t Level() const { return level; }
  // Stores v clamped to 0 .. icon count - 1 and shows that icon. Without icons the level reads
  // 0 and the image is left as it is.
  void SetLevel(std::int32_t v);

 private:
  platform::Image* Image();
};

}  // namespace clackworks
