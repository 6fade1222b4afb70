#pragma once
// ProgressKeeper: keeps the run's progress across restarts. It lives in the game scene beside the
// game controller and
//   - restores the saved "Game State" (game_state.h) in its first frame, after every start-up
//     step: toys onto their cells and hangers, opened areas open (no mission report, no jingle),
//     the buy price and the run's counters; no merge or purchase effect plays;
//   - works out the time away (time_away.h) and opens the welcome-back page when it earned
//     something; COLLECT credits it through AppManager money and saves; a save before that
//     still credits it in the stored money, so quitting loses nothing;
//   - gives AppManager's saves the game state, so both records go to disk in one write;
//   - starts the game over on request (the options page's RESET PROGRESS).
// Its record check (registered with the save store at creation, before the app first reads the
// file) makes a save file with a bad game state damaged, so a good backup stands in for both
// records; with no good backup the damaged record is repaired part by part with one warning.
// A record saved by a newer version is left on disk as it is and never overwritten.
#include <cstdint>

#include <nlohmann/json.hpp>

#include "game/game_state.h"
#include "game/time_away.h"
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace clackworks {

class LockArea;
struct PlayerData;
class UIWelcomeBack;

class ProgressKeeper : public platform::Component {
 public:
  static platform::Ref<ProgressKeeper> instance;

  TimeAwayData timeAway;                     // authored
  platform::Ref<UIWelcomeBack> welcomeBack;  // the page that offers the earnings of time away

  // What the scene has room for, read from the game controller's board, rows and the locks.
  GameStateShape Shape() const;
  // The scene's progress now. A toy being dragged counts on the place it was picked from.
  GameState Capture() const;
  // Puts a read state into the scene (parts it does not have stay as they are).
  void Restore(const GameState& state);

  // Stores the player record (with uncollected earnings added to its money) and, once the saved
  // state is restored, the game state, in one write.
  void SaveWith(clackworks::PlayerData& record);

  // The earnings of time away not yet collected.
  int32_t Pending() const { return pending_; }
  const TimeAway& LastTimeAway() const { return lastTimeAway_; }
  // Credits the pending earnings (counter tween, coin sound), closes the page and saves.
  void Collect();
  // The player record reset (and its settings applied), the game state cleared, the scene
  // loaded anew.
  void ResetProgress();

  void Awake() override;
  void Update() override;

 private:
  void LoadAndRestore();
  void OfferTimeAway(int64_t savedAt);
  double CalmMoneyPerSecond() const;
  std::vector<LockArea*> Locks() const;

  int32_t startPrice_ = 0;
  bool restored_ = false;    // the saved state is in the scene: saves may write the game state
  bool keepOnDisk_ = false;  // the stored record is newer than this program: never overwrite it
  bool cleared_ = false;     // reset: this scene's progress is not saved again
  int32_t pending_ = 0;
  TimeAway lastTimeAway_;
};

}  // namespace clackworks
