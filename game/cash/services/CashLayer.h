#pragma once

namespace game {

// Makes the cash layer's objects for a run: the cash client, the level red packets and the launcher of the
// cash screens, each kept across scene changes.
class CashLayer {
 public:
  // Does nothing when the client exists already.
  static void Create();
};

}  // namespace game
