// The "Game State" record: what a save writes reads back the same, and a damaged record is
// repaired or dropped part by part, never losing a toy that still has a place.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/game_state.h"

using clackworks::GameState;
using clackworks::GameStateRead;
using clackworks::GameStateShape;
using clackworks::ReadGameState;
using nlohmann::json;

namespace {

// Four cells, two rows of two hangers; row 1 waits behind area 0. Levels 0..9, price from 20.
GameStateShape SmallShape() {
  // The cases below lean on these limits: level 99 becomes 9, price 0 becomes 20, and a fifth cell
  // entry has no cell to go to.
  GameStateShape shape;
  shape.cellCount = 4;
  shape.slotsPerRow = {2, 2};
  shape.areas = {{0, 1}};
  shape.lastLevel = 9;
  shape.startPrice = 20;
  return shape;
}

// Every part fits SmallShape: levels up to 9, price 46 above 20, and area 0 open so that the
// level-1 toy in row 1 is legal. Keep it that way, since any repair would break the round trip.
// Cells 1 and 3 are left free as landing places for displaced toys.
json GoodRecord() {
  return json::parse(R"({"version": 1, "savedAt": 1766580000, "costPrice": 46,
    "cells": [2, null, 0, null], "hangers": [[3, null], [null, 1]], "openAreas": [0],
    "counters": {"clacks": 310, "purchases": 9, "merges": 5, "unlocks": 1}})");
}

// Reads the record into a state and writes it back. The comparison is between JSON values, so
// layout and key order do not matter, but a lost or added key does.
TEST(GameStateRecord, WhatASaveWritesReadsBackTheSame) {
  const GameStateRead read = ReadGameState(GoodRecord(), SmallShape());
  ASSERT_EQ(read.outcome, GameStateRead::Outcome::Read);
  EXPECT_TRUE(read.problems.empty());
  EXPECT_EQ(read.state.ToRecord(), GoodRecord());
  std::string problem;
  EXPECT_TRUE(clackworks::CheckGameStateRecord(GoodRecord(), SmallShape(), problem)) << problem;
  // A cleared record (after a reset) holds nothing and is no problem either.
  const GameStateRead cleared = ReadGameState(GameState{}.ToRecord(), SmallShape());
  // False here means that the record held no such part, which is different from a board that is
  // present with four empty cells.
  EXPECT_TRUE(cleared.problems.empty());
  EXPECT_FALSE(cleared.state.cells || cleared.state.hangers || cleared.state.savedAt);
}

// Each case damages a fresh copy of the good record, then asks two things of it: ReadGameState
// must still return a usable state and list problems, and CheckGameStateRecord must refuse the
// very same record.
TEST(GameStateRecord, DamagedPartsAreRepairedOrDroppedOneByOne) {
  struct Case {
    const char* what;
    // A merge patch replaces arrays whole but merges objects key by key, so a patch for `counters`
    // leaves the counters it does not name as they were.
    json patch;  // merged over the good record
    std::function<void(const GameState&)> expect;
  };
  using Slots = std::vector<GameState::Slot>;
  const Case cases[] = {
      {"level -1 and 99 are clamped into the table", json::parse(R"({"cells": [-1, null, 99, null]})"),
       [](const GameState& s) {
         EXPECT_EQ(*s.cells, (Slots{0, {}, 9, {}}));
       }},
      {"a price below the start is the start", json::parse(R"({"costPrice": 0})"),
       [](const GameState& s) { EXPECT_EQ(s.costPrice, 20); }},
      {"a price of the wrong type keeps the scene's", json::parse(R"({"costPrice": "46"})"),
       [](const GameState& s) { EXPECT_FALSE(s.costPrice); }},
      {"a toy on a cell the board does not have moves to a free cell",
       json::parse(R"({"cells": [2, null, 0, null, null, 4]})"),
       [](const GameState& s) {
         // The level-4 toy sits at index 5 of a four-cell board and lands in cell 1, the first
         // free one. The toys already placed keep their cells.
         EXPECT_EQ(*s.cells, (Slots{2, 4, 0, {}}));
       }},
      {"a toy on a slot of a row that stays locked moves to the board",
       json::parse(R"({"openAreas": [], "hangers": [[3, null], [null, 1]]})"),
       [](const GameState& s) {
         // With no open area, row 1 is locked and its level-1 toy must leave. It goes to free cell
         // 1, although slot 1 of the open row 0 is free too.
         EXPECT_EQ(*s.cells, (Slots{2, 1, 0, {}}));
         EXPECT_EQ((*s.hangers)[1], (Slots{{}, {}}));
       }},
      {"an unknown area is dropped, the known one kept", json::parse(R"({"openAreas": [7, 0, "x"]})"),
       [](const GameState& s) { EXPECT_EQ(*s.openAreas, std::vector<int32_t>{0}); }},
      {"a wrong-typed board keeps the rest", json::parse(R"({"cells": {"0": 2}})"),
       [](const GameState& s) {
         // The whole part is absent rather than an empty board, so a reader can tell "not known"
         // from "nothing there".
         EXPECT_FALSE(s.cells);
         EXPECT_EQ(s.costPrice, 46);
         EXPECT_EQ((*s.hangers)[0][0], 3);
       }},
      {"a wrong-typed toy is dropped, its neighbours kept", json::parse(R"({"hangers": [["3", 5], "row"]})"),
       [](const GameState& s) {
         // The 5 stays in slot 1 and does not slide into the gap left by "3". The second row is
         // not an array at all, so it reads as two empty slots.
         EXPECT_EQ(*s.hangers, (std::vector<Slots>{{{}, 5}, {{}, {}}}));
       }},
      {"wrong-typed counters and time",
       json::parse(R"({"counters": {"clacks": -4, "merges": "5"}, "savedAt": 1.5})"),
       [](const GameState& s) {
         // Bad counters fall back to 0 one at a time. Purchases keeps 9 because the patch never
         // touched it, and a fractional time is dropped, not rounded.
         EXPECT_EQ(s.counters->clacks, 0);
         EXPECT_EQ(s.counters->merges, 0);
         EXPECT_EQ(s.counters->purchases, 9);
         EXPECT_FALSE(s.savedAt);
       }},
      {"a missing version reads as this one", json::parse(R"({"version": null})"),
       [](const GameState& s) { EXPECT_EQ(s.costPrice, 46); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    json record = GoodRecord();
    record.merge_patch(c.patch);
    // The merge has removed the key by now. Putting it back stores an explicit null, and cases
    // that do not patch the version skip this.
    if (c.patch.contains("version")) record["version"] = c.patch["version"];  // merge_patch drops nulls
    const GameStateRead read = ReadGameState(record, SmallShape());
    ASSERT_EQ(read.outcome, GameStateRead::Outcome::Read);
    EXPECT_FALSE(read.problems.empty());
    c.expect(read.state);
    std::string problem;
    EXPECT_FALSE(clackworks::CheckGameStateRecord(record, SmallShape(), problem));
    // Searching backwards from position 0 can match only at the start, so this tests that the
    // message begins with the prefix.
    EXPECT_EQ(problem.rfind("game state: ", 0), 0u) << problem;
  }
}

TEST(GameStateRecord, AToyWithNoFreePlaceLeftIsTheOnlyOneDropped) {
  json record = GoodRecord();
  record["cells"] = {1, 1, 1, 1, 7};  // a full board and one toy past its end
  // All four hanger slots are taken as well, and area 0 is open so row 1 counts. The level-7 toy
  // therefore has nowhere to go on the board or on the hangers.
  record["hangers"] = {{3, 3}, {3, 3}};
  const GameStateRead read = ReadGameState(record, SmallShape());
  // Exactly one problem shows that the eight toys with valid places were not reported or moved to
  // make room.
  ASSERT_EQ(read.problems.size(), 1u);
  EXPECT_NE(read.problems[0].find("dropped"), std::string::npos) << read.problems[0];
  EXPECT_EQ(*read.state.cells, (std::vector<GameState::Slot>{1, 1, 1, 1}));
}

TEST(GameStateRecord, ANewerVersionIsNotReadAtAll) {
  json record = GoodRecord();
  record["version"] = 2;
  // A string here would be damage in a version 1 record. No problem may be listed for it, which
  // holds only if the version is judged before the parts.
  record["cells"] = "a layout of the future";
  const GameStateRead read = ReadGameState(record, SmallShape());
  EXPECT_EQ(read.outcome, GameStateRead::Outcome::Newer);
  EXPECT_EQ(read.version, 2);
  EXPECT_TRUE(read.problems.empty());
  std::string problem;
  EXPECT_TRUE(
      clackworks::CheckGameStateRecord(record, SmallShape(), problem));  // not damaged: not ours to judge
}

}  // namespace
