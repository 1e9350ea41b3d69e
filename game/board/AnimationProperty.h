#pragma once

namespace game {

// One idle-animation entry's settings, shared by the pieces that play it.
struct AnimationProperty {
  int aniCount = 0;      // pieces of the entry that have started their turn (the stagger index)
  bool isLoop = false;   // the entry is on the loop queue
  int numOfAni = 1;      // plays per chosen piece
  int numOfAniObj = -1;  // pieces that play; -1 is all
  float time = 0;        // seconds the cycle waits after the entry
};

}  // namespace game
