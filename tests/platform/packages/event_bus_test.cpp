/*
 * Checks a bus that calls handlers by event name and holds one data value per name. Subscribing
 * adds a handler to a name's list, and raising runs that list in order. The harder cases change
 * the list while it is running, by subscribing, raising again or unsubscribing from inside a
 * handler. The last two tests cover the data slots: a handler takes no arguments, so a sender
 * stores a value first and then raises, and the handler reads it back by name.
 */
#include "platform/packages/event_bus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

TEST(EventBus, RunsHandlersInSubscriptionOrderWithoutDuplicateCheck) {
  EventBus bus;
  std::vector<std::string> calls;
  auto a = [&] { calls.push_back("a"); };
  bus.Subscribe("tick", a, "");
  bus.Subscribe(
      "tick", [&] { calls.push_back("b"); }, "");
  // The same callable a second time is a second subscription, so "a" runs twice in one raise.
  bus.Subscribe("tick", a, "");
  bus.Subscribe("other", [&] { calls.push_back("other"); });

  bus.Raise("tick");
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "a"}));

  calls.clear();
  bus.Raise("never_subscribed");
  bus.Raise("");
  EXPECT_TRUE(calls.empty());
}

TEST(EventBus, HandlerSubscribedDuringRaiseRunsFromTheNextRaise) {
  EventBus bus;
  int late = 0;
  int first = 0;
  bus.Subscribe("tick", [&] {
    ++first;
    // Each raise adds one more handler. The first leaves two in the list and runs one; the second
    // runs those two and leaves three.
    bus.Subscribe("tick", [&] { ++late; });
    // A new name while the raise holds its own channel: other channels may move around.
    for (int i = 0; i < 64; ++i)
      bus.Subscribe("filler_" + std::to_string(first) + "_" + std::to_string(i), [] {});
  });

  bus.Raise("tick");
  EXPECT_EQ(first, 1);
  EXPECT_EQ(late, 0);

  bus.Raise("tick");
  EXPECT_EQ(first, 2);
  EXPECT_EQ(late, 1);  // the handler added by the first raise; the second raise's waits
  EXPECT_EQ(bus.HandlerCount("tick"), 3u);
}

TEST(EventBus, RaiseInsideAHandlerIsSafe) {
  EventBus bus;
  std::vector<std::string> calls;
  int depth = 0;
  bus.Subscribe("outer", [&] {
    calls.push_back("outer");
    bus.Raise("inner");
    // depth++ lets only the first call raise again; without that limit the handler would recurse
    // without end.
    if (depth++ == 0) bus.Raise("outer");  // the same name, once more, from inside itself
  });
  bus.Subscribe("inner", [&] { calls.push_back("inner"); });
  bus.Subscribe("outer", [&] { calls.push_back("outer2"); });

  bus.Raise("outer");
  // The inner raise of "outer" runs its whole list, up to the first "outer2", before the outer
  // raise goes on to its own "outer2".
  EXPECT_EQ(calls, (std::vector<std::string>{"outer", "inner", "outer", "inner", "outer2", "outer2"}));
}

TEST(EventBus, UnsubscribeStopsHandlersAtOnceEvenFromInsideOne) {
  EventBus bus;
  std::vector<std::string> calls;
  bus.Subscribe(
      "tick",
      [&] {
        // This handler removes itself while it is running, and also one whose turn has not come
        // yet. "later" must not run even in this raise, while "kept", behind both, must not be
        // skipped.
        calls.push_back("self");
        bus.Unsubscribe("tick", "self");
        bus.Unsubscribe("tick", "later");
      },
      "self");
  bus.Subscribe(
      "tick", [&] { calls.push_back("later"); }, "later");
  bus.Subscribe(
      "tick", [&] { calls.push_back("kept"); }, "kept");

  bus.Raise("tick");
  bus.Raise("tick");
  EXPECT_EQ(calls, (std::vector<std::string>{"self", "kept", "kept"}));
  EXPECT_EQ(bus.HandlerCount("tick"), 1u);
  bus.Unsubscribe("unknown", "x");  // harmless
}

// Readers do not convert between types: an int 7 read as a float gives 0, and the bool true read
// as an int gives 0, not 1.
TEST(EventBus, DataSlotReadersFallBackOnEmptyOrOtherType) {
  struct Case {
    const char* what;
    Value stored;
    bool asBool;
    int32_t asInt;
    float asFloat;
    std::string asString;
    glm::vec2 asVector2;
  };
  const glm::vec2 zero(0.0f);
  const std::vector<Case> cases = {
      {"empty", Value{}, false, 0, 0.0f, "", zero},
      {"bool true", true, true, 0, 0.0f, "", zero},
      {"int", int32_t{7}, false, 7, 0.0f, "", zero},
      {"float", 0.5f, false, 0, 0.5f, "", zero},
      {"string", std::string("High"), false, 0, 0.0f, "High", zero},
      {"string 'true' is not a bool", std::string("true"), false, 0, 0.0f, "true", zero},
      {"vector2", glm::vec2(0.25f, -1.0f), false, 0, 0.0f, "", glm::vec2(0.25f, -1.0f)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EventBus bus;
    // Index 0 is the variant's empty alternative. That case stores nothing, so it tests a slot
    // that was never set.
    if (c.stored.index() != 0) bus.SetData("slot", c.stored);
    EXPECT_EQ(bus.GetDataBool("slot"), c.asBool);
    EXPECT_EQ(bus.GetDataInt("slot"), c.asInt);
    EXPECT_EQ(bus.GetDataFloat("slot"), c.asFloat);
    EXPECT_EQ(bus.GetDataString("slot"), c.asString);
    EXPECT_EQ(bus.GetDataVector2("slot"), c.asVector2);
  }
}

TEST(EventBus, SetDataReplacesTheOneSlotOfThatNameOnly) {
  EventBus bus;
  bool seen = false;
  bus.Subscribe("ui_button_switch_audio", [&] { seen = bus.GetDataBool("ui_button_switch_audio"); });

  bus.SetData("ui_button_switch_audio", true);
  bus.SetData("ui_button_selector_quality", std::string("Ultra"));
  bus.Raise("ui_button_switch_audio");
  EXPECT_TRUE(seen);
  bus.Raise("ui_button_switch_audio");  // a raise leaves the slot as it was
  // Had the raise emptied the slot, the second run would have read the false fallback and cleared
  // seen.
  EXPECT_TRUE(seen);

  bus.SetData("ui_button_switch_audio", std::string("on"));  // replaced, with another type
  bus.Raise("ui_button_switch_audio");
  // The text "on" is not a bool, so the handler reads false; seen turning false also shows that
  // the handler ran again.
  EXPECT_FALSE(seen);
  EXPECT_EQ(bus.GetDataString("ui_button_selector_quality"), "Ultra");
  EXPECT_EQ(bus.GetDataString("never_set"), "");
}

}  // namespace
}  // namespace platform
