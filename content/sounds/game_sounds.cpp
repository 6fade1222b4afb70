/*
 * Makes all the game's sounds in one call; the list is positional, so its order must match
 * GameSoundClips' fields.
 */
#include "content/sounds/game_sounds.h"

namespace clackworks {

GameSoundClips MakeGameSounds() {
  return {MakeClackClips(),        MakeCoinClips(),       MakeButtonClickClips(), MakeMergePopClips(),
          MakeUnlockJingleClips(), MakePageWhooshClips(), MakeMusicLoop()};
}

}  // namespace clackworks
