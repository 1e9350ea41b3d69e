#pragma once

namespace game {

// The progress of one cash sign-in.
struct SignInfo {
  int signId = 0;
  int finishSignCount = 0;
  int signCount = 0;
};

}  // namespace game
