/*
 * Shows the editable values of engine components by testing the component's type and passing its
 * fields to the inspector. Plain fields go in by reference and change in place; values behind
 * accessors are copied to a local, shown, then written back through the setter. Edits therefore
 * take effect during the walk itself.
 */
#include "platform/window/engine_describers.h"

#include "platform/canvas/canvas_group.h"
#include "platform/canvas/graphic.h"
#include "platform/canvas/text_label.h"
#include "platform/core/inspector.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/post_process_volume.h"
#include "platform/render/renderer.h"

namespace platform {
namespace {

void DescribeRenderer(Renderer& renderer, Inspector& in) {
  in.Group("Params");
  if (auto* mesh = dynamic_cast<MeshRenderer*>(&renderer))
    in.Enum("mesh", mesh->mesh, {"Sphere", "Cylinder", "Box", "Quad", "Capsule"});
  // Read-only, since the material is shared and an edit would reach every renderer holding it.
  in.Note("material", renderer.material ? renderer.material->name : "(default white)");
  // The colour as drawn; editing it writes the renderer's own override.
  glm::vec4 color = renderer.ColorValue(kBaseColorProperty);
  const glm::vec4 before = color;
  in.Field("_BaseColor", color);
  // Writes only on a real change. Otherwise just viewing a renderer would give it an override, and
  // it would stop following its material's colour.
  if (color != before) {
    MaterialPropertyBlock block;
    // Setting a block replaces the old one whole, so the current overrides are fetched first and
    // kept.
    renderer.GetPropertyBlock(block);
    block.SetColor(kBaseColorProperty, color);
    renderer.SetPropertyBlock(block);
  }
}

void DescribeGraphic(Graphic& graphic, Inspector& in) {
  in.Group("Params");
  if (auto* label = dynamic_cast<TextLabel*>(&graphic)) {
    std::string text = label->Text();
    in.Field("text", text);
    // The setter is called only when the text differs, unlike the colour below, which is written
    // back on every pass.
    if (text != label->Text()) label->SetText(text);
    in.Field("fontSize", label->fontSize);
    in.Enum("alignment", label->alignment,
            {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter", "MiddleRight",
             "LowerLeft", "LowerCenter", "LowerRight"});
    in.Field("richText", label->richText);
    in.Field("outlineColor", label->outline.color);
    in.Field("outlineOffset", label->outline.offset);
  }
  glm::vec4 color = graphic.Color();
  in.Field("color", color);
  graphic.SetColor(color);
  bool raycastTarget = graphic.raycastTarget;
  in.Field("raycastTarget", raycastTarget);
  graphic.raycastTarget = raycastTarget;
}

}  // namespace

// The first matching cast decides, and no group is opened before a match, so a false return leaves
// the inspector untouched.
bool DescribeEngineComponent(Component& component, Inspector& in) {
  if (auto* camera = dynamic_cast<Camera*>(&component)) {
    in.Group("Params");
    in.Field("fieldOfView", camera->fieldOfView);
    in.Field("nearClipPlane", camera->nearClipPlane);
    in.Field("farClipPlane", camera->farClipPlane);
    in.Field("backgroundColor", camera->backgroundColor);
  } else if (auto* light = dynamic_cast<Light*>(&component)) {
    in.Group("Params");
    in.Enum("type", light->type, {"Directional", "Point"});
    in.Field("color", light->color);
    in.Field("intensity", light->intensity);
    in.Field("range", light->range);
  } else if (auto* renderer = dynamic_cast<Renderer*>(&component)) {
    DescribeRenderer(*renderer, in);
  } else if (auto* graphic = dynamic_cast<Graphic*>(&component)) {
    DescribeGraphic(*graphic, in);
  } else if (auto* group = dynamic_cast<CanvasGroup*>(&component)) {
    in.Group("Params");
    float alpha = group->Alpha();
    in.Field("alpha", alpha);
    group->SetAlpha(alpha);
    in.Field("interactable", group->interactable);
    in.Field("blocksRaycasts", group->blocksRaycasts);
  } else if (auto* volume = dynamic_cast<PostProcessVolume*>(&component)) {
    in.Group("Params");
    in.Note("profile", volume->profile ? volume->profile->name : "(none: the quality level's own)");
    // This is the raw weight, not the clamped one: 1.3 shows as 1.3 although EffectiveWeight()
    // yields 1.
    in.Field("weight", volume->weight);
    in.Field("priority", volume->priority);
    in.Field("isGlobal", volume->isGlobal);
  } else {
    return false;
  }
  return true;
}

}  // namespace platform
