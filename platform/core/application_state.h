#pragma once
// Application-wide settings of one world: quality levels, target frame rate, screen size, focus
// and quitting. Read through the facades Quality, Application and Screen.
#include <string>
#include <vector>

namespace platform {

struct ApplicationState {
  std::vector<std::string> qualityNames{"Low", "Medium", "High", "Ultra"};
  int qualityLevel = 1;      // the engine starts at "Medium"
  int targetFrameRate = -1;  // -1: the platform's default
  int screenWidth = 1080;
  int screenHeight = 1920;
  float screenDpi = 96;
  bool focused = true;
  bool quitting = false;
};

}  // namespace platform
