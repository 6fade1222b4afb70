#pragma once
// Static facades over the current world, so game code reads like the description of the game:
//   Time::DeltaTime(), Random::Range(0.f, 1.f), Quality::SetLevel(2), Application::Quit(),
//   Screen::Width(), Resources::Load("SYS Data Manager"). The pointer and keys: Input, in
//   platform/input/input_facade.h.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/random_generator.h"
#include "platform/core/world.h"

namespace platform {

struct Time {
  static float DeltaTime() { return static_cast<float>(Clock().deltaTime); }
  static float UnscaledDeltaTime() { return static_cast<float>(Clock().unscaledDeltaTime); }
  static float TimeScale() { return static_cast<float>(Clock().timeScale); }
  static void SetTimeScale(float scale) { World::Current().SetTimeScale(scale); }
  static float Elapsed() { return static_cast<float>(Clock().time); }
  static float UnscaledElapsed() { return static_cast<float>(Clock().unscaledTime); }
  static double RealtimeSinceStartup() { return Clock().realtime; }
  static std::uint64_t FrameCount() { return Clock().frameCount; }

 private:
  static const FrameTime& Clock() { return World::Current().Clock(); }
};

struct Random {
  static void InitState(std::uint64_t seed) { Generator() = RandomGenerator(seed); }
  static float Value() { return Generator().Value(); }
  // Floats include both ends; integers exclude the upper one.
  static float Range(float a, float b) { return Generator().Range(a, b); }
  static int Range(int a, int b) { return Generator().Range(a, b); }
  static glm::vec2 InsideUnitCircle() { return Generator().InsideUnitCircle(); }
  static glm::vec3 InsideUnitSphere() { return Generator().InsideUnitSphere(); }
  static glm::vec3 OnUnitSphere() { return Generator().OnUnitSphere(); }
  static RandomGenerator& Generator() { return World::Current().Get<RandomGenerator>(); }
};

struct Quality {
  static int Level() { return App().qualityLevel; }
  // An index outside the levels is ignored.
  static void SetLevel(int level) {
    if (level >= 0 && level < static_cast<int>(App().qualityNames.size())) App().qualityLevel = level;
  }
  static const std::vector<std::string>& Names() { return App().qualityNames; }

 private:
  static ApplicationState& App() { return World::Current().App(); }
};

struct Application {
  static int TargetFrameRate() { return World::Current().App().targetFrameRate; }
  static void SetTargetFrameRate(int fps) { World::Current().App().targetFrameRate = fps; }
  static void Quit() { World::Current().Quit(); }
  static bool IsQuitting() { return World::Current().App().quitting; }
  static bool IsFocused() { return World::Current().App().focused; }
};

struct Screen {
  static int Width() { return World::Current().App().screenWidth; }
  static int Height() { return World::Current().App().screenHeight; }
  static float Dpi() { return World::Current().App().screenDpi; }
  static void SetSize(int width, int height) {
    World::Current().App().screenWidth = width;
    World::Current().App().screenHeight = height;
  }
};

struct Resources {
  // The resource template of that name, or nullptr.
  static const Template* Load(std::string_view name) { return World::Current().FindTemplate(name); }
};

}  // namespace platform
