#pragma once
// GameState: the record of a run's progress, kept beside "Player Data" under "Game State" and
// written in the same save: the toys on the board and on the hangers, the opened locked areas,
// the buy price, the run's counters and the wall-clock time of the save (for time away).
//
//   {"version": 1, "savedAt": 1766580000, "costPrice": 46,
//    "cells": [2, null, 0, ...],                 // board cell index -> level, null for empty
//    "hangers": [[0, null, ...], [...], ...],    // row -> slot -> level, null for empty
//    "openAreas": [0],                           // areaLevel of each opened locked area
//    "counters": {"clacks": 310, "purchases": 9, "merges": 5, "unlocks": 1}}
//
// A record holds only the parts it has: a part that is absent leaves the scene's own. A record
// of {"version": 1} alone is a cleared one (nothing kept). Reading checks every part against the
// scene's shape; what is wrong is repaired or dropped part by part and listed in `problems`.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace clackworks {

// What the scene has room for: what a record may name.
struct GameStateShape {
  struct Area {
    int32_t areaLevel = 0;
    int row = 0;  // the hanger row the area opens
    bool operator==(const Area&) const = default;
  };
  int cellCount = 0;
  std::vector<int> slotsPerRow;  // hangers of each row, top row first
  std::vector<Area> areas;       // rows not named here are open from the start
  int32_t lastLevel = 0;         // the level table's last entry
  int32_t startPrice = 0;        // the buy price of a fresh game

  bool operator==(const GameStateShape&) const = default;
};

struct GameState {
  static constexpr std::string_view kSaveKey = "Game State";
  static constexpr int64_t kVersion = 1;

  using Slot = std::optional<int32_t>;  // a toy's level, or empty
  struct Counters {
    int64_t clacks = 0;
    int64_t purchases = 0;
    int64_t merges = 0;
    int64_t unlocks = 0;
  };

  std::optional<std::vector<Slot>> cells;
  std::optional<std::vector<std::vector<Slot>>> hangers;
  std::optional<std::vector<int32_t>> openAreas;  // areaLevels
  std::optional<int32_t> costPrice;
  std::optional<Counters> counters;
  std::optional<int64_t> savedAt;  // UTC seconds

  // The record as stored: the parts that are present, and the version.
  nlohmann::json ToRecord() const;
};

struct GameStateRead {
  enum class Outcome { Read, Newer };
  Outcome outcome = Outcome::Read;
  int64_t version = GameState::kVersion;  // the record's own, when it names a newer one
  GameState state;
  std::vector<std::string> problems;  // each repair or drop, in record order
};

// Reads a stored record against the scene's shape. A newer version is not read at all.
// Toys on cells or slots the scene does not have, or on the hangers of a row that stays locked,
// move to free board cells (then free open slots); only a toy with no free place left is dropped.
GameStateRead ReadGameState(const nlohmann::json& record, const GameStateShape& shape);

// The save store's check of a "Game State" record: true when it reads with no problem (a newer
// version passes: it is not this program's to judge); else false with the problems in one line.
bool CheckGameStateRecord(const nlohmann::json& record, const GameStateShape& shape, std::string& problem);

// Problems as the one warning line: "game state: a; b; c".
std::string GameStateWarning(const std::vector<std::string>& problems);

}  // namespace clackworks
