// The toys read on a phone: measured in the pixels of the 540 x 960 frame, each amount label is
// at least 11 pixels high and never wider than its sphere, and the toys on the end hangers stay
// inside their row's card however far they swing.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "content/data/toy_geometry.h"
#include "content/scene/scene_layout.h"
#include "game/data_manager.h"
#include "platform/render/camera.h"
#include "tests/content/picture_fixture.h"

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

struct PixelBox {
  int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1;
  void Add(int x, int y) {
    minX = std::min(minX, x), maxX = std::max(maxX, x);
    minY = std::min(minY, y), maxY = std::max(maxY, y);
  }
  bool Empty() const { return maxX < 0; }
  int Width() const { return maxX - minX + 1; }
  int Height() const { return maxY - minY + 1; }
};

float Luminance(glm::u8vec4 p) { return (0.2126f * p.r + 0.7152f * p.g + 0.0722f * p.b) / 255.0f; }

class ReadableToys : public content_fixture::PictureTest {
 protected:
  void SetUp() override { Open(kWidth, kHeight); }
  clackworks::LatoHanger& Hanger(int index) {
    return *world->Groups().front()->hangers[static_cast<std::size_t>(index)];
  }
  // Puts a toy of `level` on the hanger and lets a frame fit its labels; then the toy and its
  // hanger stand still wherever a test poses them.
  clackworks::Lato& Hold(int index, int level) {
    clackworks::Lato& toy = *Hanger(index).Lato;
    toy.SetLevel(level);
    toy.sceneObject().SetActive(true);
    view->Frame(*world);
    toy.SetEnabled(false);
    Hanger(index).SetEnabled(false);
    return toy;
  }
  // The pixels (top-left origin) where `after` differs from `before`, within `area`.
  template <class Differs>
  static PixelBox Changed(const platform::RgbaImage& before, const platform::RgbaImage& after,
                          Differs differs) {
    PixelBox box;
    for (int y = 0; y < before.height; ++y)
      for (int x = 0; x < before.width; ++x)
        if (differs(before.At(x, y), after.At(x, y), x, y)) box.Add(x, y);
    return box;
  }
  // A world point in top-left pixels.
  glm::vec2 Pixel(glm::vec3 at) {
    const glm::vec2 p = world->ScreenPoint(at);
    return {p.x, static_cast<float>(kHeight) - p.y};
  }
  float PixelsPerUnit() { return glm::distance(Pixel({0, 0, 0}), Pixel({1, 0, 0})); }
};

TEST_F(ReadableToys, AmountLabelsAreElevenPixelsHighAndNoWiderThanTheirSphere) {
  struct Case {
    int level;
    const char* text;
  };
  const Case cases[] = {{0, "+2"}, {8, "+512"}, {11, "+4096"}, {14, "+32768"}};
  for (int i = 0; i < 4; ++i) Hold(i, cases[i].level);
  for (int i = 0; i < 4; ++i) Hanger(i).Lato->UpdateLato(0.25f);  // the spheres well apart
  const platform::RgbaImage labelled = Picture();
  std::vector<platform::SceneObject*> labels;
  for (int i = 0; i < 4; ++i)
    for (const auto* text : {Hanger(i).Lato->textL.get(), Hanger(i).Lato->textR.get()})
      labels.push_back(&text->sceneObject());
  for (auto* label : labels) label->SetActive(false);
  const platform::RgbaImage bare = Picture();

  const float radius = clackworks::content::kSphereRadius * PixelsPerUnit();
  for (int i = 0; i < 4; ++i) {
    const clackworks::Lato& toy = *Hanger(i).Lato;
    ASSERT_EQ(toy.textL->Text(), cases[i].text);
    for (const auto& sphere : {toy.sphereL, toy.sphereR}) {
      SCOPED_TRACE(std::string(cases[i].text) + (sphere == toy.sphereL ? " left" : " right"));
      const glm::vec2 centre = Pixel(sphere->Position());
      // The white ink of the label: brighter than the bare sphere, on this sphere.
      const PixelBox ink = Changed(bare, labelled, [&](glm::u8vec4 b, glm::u8vec4 l, int x, int y) {
        return glm::distance(glm::vec2(x, y), centre) < radius && Luminance(l) > Luminance(b) + 0.25f;
      });
      ASSERT_FALSE(ink.Empty());
      EXPECT_GE(ink.Height(), 11);
      EXPECT_LE(ink.Width(), 2 * radius);
      // No digit hangs off the sphere's edge.
      EXPECT_GE(ink.minX, centre.x - radius);
      EXPECT_LE(ink.maxX, centre.x + radius);
    }
  }
}

TEST_F(ReadableToys, TheEndToysStayInsideTheirRowCardAtEverySwingAngle) {
  namespace layout = clackworks::content::layout;
  const auto& data = clackworks::DataManager::GlobalData();
  const float bob = 0.5f * data.latoMovementMaxRange.y;  // the hanger's dip and rise, accelerated
  const float rowY = layout::kRowY[0];
  const glm::vec2 cardMin = Pixel({-layout::kRowCardWidth / 2, rowY + layout::kRowCardTop, 0});
  const glm::vec2 cardMax = Pixel({layout::kRowCardWidth / 2, rowY - layout::kRowCardBottom, 0});
  for (int index : {0, 3}) {
    clackworks::Lato& toy = Hold(index, 3);
    toy.curSphereAngleMaxRange = data.latoSphereAngleMaxRange.y;  // the accelerated swing
    const glm::vec3 origin = Hanger(index).transform().LocalPosition();
    // The wrap (spheres below), the moment they fly out sideways (t = 1/6), the half (above).
    for (float dip : {-bob, bob})
      for (float t : {0.0f, 0.1f, 1 / 6.0f, 0.25f, 0.35f, 0.5f}) {
        SCOPED_TRACE("hanger " + std::to_string(index) + " at " + std::to_string(t) + " dip " +
                     std::to_string(dip));
        Hanger(index).transform().SetLocalPosition(origin + glm::vec3(0, dip, 0));
        toy.UpdateLato(t);
        toy.sceneObject().SetActive(true);
        const platform::RgbaImage shown = Picture();
        toy.sceneObject().SetActive(false);
        const platform::RgbaImage hidden = Picture();
        const PixelBox drawn = Changed(hidden, shown, [](glm::u8vec4 h, glm::u8vec4 s, int, int) {
          return std::abs(Luminance(h) - Luminance(s)) > 0.04f;
        });
        ASSERT_FALSE(drawn.Empty());
        EXPECT_GE(drawn.minX, cardMin.x);
        EXPECT_LE(drawn.maxX, cardMax.x);
        EXPECT_GE(drawn.minY, cardMin.y);
        EXPECT_LE(drawn.maxY, cardMax.y);
      }
    Hanger(index).transform().SetLocalPosition(origin);
  }
}

}  // namespace
