#pragma once
// CameraManager: the scene's camera, its rig and the post-processing volume. Before the first
// frame it widens the rig's field of view on screens taller than 16:9, and again whenever the
// screen changes size (a browser window resized, a phone turned); the quality level swaps the
// volume's profile (QualityData).
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/render/camera.h"
#include "platform/render/camera_rig.h"
#include "platform/render/post_process_volume.h"

namespace clackworks {

class CameraManager : public platform::Component {
 public:
  static platform::Ref<CameraManager> instance;

  platform::Ref<platform::Camera> main;                          // renders the game
  platform::Ref<platform::CameraRig> vc;                         // its lens field of view adapts
  platform::Ref<platform::PostProcessVolume> postProcessVolume;  // profile follows the quality

  // The field of view for a screen of that size: (r - 1.7778) * 4 / 0.3858 + 45 degrees when
  // r = height / width is above 1.7778, else `authored`.
  static float FieldOfViewFor(int width, int height, float authored);

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void FitFieldOfView();

  float authoredFieldOfView_ = 0;
  int fittedWidth_ = 0;
  int fittedHeight_ = 0;
};

}  // namespace clackworks
