#pragma once
// The authored numbers of the game's economy: what a fresh install starts with, the price of the
// first toy and the prices of the locked rows.
//
// A fresh install starts with 20, the price of the first toy, so a toy can be bought at once; the
// first hanger already holds a level-0 toy, so the game clacks from the first second. A player
// who buys whenever the price is there, merges equal toys and keeps the hangers full opens the
// second row after about 2.5 minutes without ever accelerating (1 clack a second per toy) and
// after 35 to 75 seconds when the rows are accelerated half to all of the time (up to 4 clacks a
// second); the third row takes about 11 minutes calm and 2.5 to 5.5 minutes accelerated.
#include <cstdint>
#include <memory>

#include "game/player_data.h"

namespace clackworks::content {

inline constexpr std::int32_t kStartMoney = 20;
inline constexpr std::int32_t kFirstToyPrice = 20;
inline constexpr std::int32_t kRowUnlockCost[] = {500, 5000};  // rows 2 and 3

// The PlayerData of a fresh install: kStartMoney, level 0, sound and haptics on, Medium.
std::shared_ptr<PlayerData> MakePlayerData();

}  // namespace clackworks::content
