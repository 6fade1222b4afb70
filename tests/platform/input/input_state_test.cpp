#include <gtest/gtest.h>

#include "platform/input/input_state.h"

using platform::InputState;

// A slow frame may gather a press and the first moves of a drag: the frame of the press still
// sees the pointer where it went down, and the moves follow in the next frame.
TEST(InputStateTest, AFrameSeesWhereThePointerWentDownAndTheMovesFollow) {
  InputState input;
  input.PushPointerMove({5, 5});
  input.PushPointerPress({10, 20});
  input.PushPointerMove({40, 20});
  input.PushPointerMove({80, 20});
  input.Snapshot();
  EXPECT_TRUE(input.PointerWentDown());
  EXPECT_EQ(input.PointerPosition(), glm::vec2(10, 20));
  input.Snapshot();
  EXPECT_FALSE(input.PointerWentDown());
  EXPECT_TRUE(input.PointerHeld());
  EXPECT_EQ(input.PointerPosition(), glm::vec2(80, 20));
  input.PushPointerRelease({90, 20});
  input.PushPointerMove({200, 200});  // a hover after lifting the finger
  input.Snapshot();
  EXPECT_TRUE(input.PointerWentUp());
  EXPECT_EQ(input.PointerPosition(), glm::vec2(90, 20));
  input.Snapshot();
  EXPECT_FALSE(input.PointerWentUp());
  EXPECT_EQ(input.PointerPosition(), glm::vec2(200, 200));
}
