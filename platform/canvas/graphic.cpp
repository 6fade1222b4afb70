/*
 * Answers a graphic's questions about its surroundings by looking them up from its object on each
 * call, so re-parenting needs no notification here.
 */
#include "platform/canvas/graphic.h"

#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/rect_transform.h"
#include "platform/core/scene_object.h"

namespace platform {

RectTransform* Graphic::rectTransform() const { return RectTransformOf(sceneObject()); }

Canvas* Graphic::canvas() const { return RootCanvasOf(sceneObject()); }

float Graphic::EffectiveAlpha() const { return color_.a * GroupAlpha(sceneObject()); }

}  // namespace platform
