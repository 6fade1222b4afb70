#pragma once
// The post-processing profile of each quality level:
//   Low     none (a neutral profile; the renderer draws no post-processing at Low anyway)
//   Medium  light: a soft vignette, a touch of bloom on the brightest highlights
//   High    bloom, vignette and a light colour grading (more saturation and contrast)
//   Ultra   stronger bloom, vignette and colour grading, warmer
// The Medium profile is the one the camera's volume is authored with, so a saved Medium that is
// not applied at start looks the same as one that is.
#include <memory>

#include "game/quality_data.h"

namespace clackworks::content {

std::shared_ptr<QualityData> MakeQualityData();

}  // namespace clackworks::content
