#pragma once

namespace game {

// Makes the cash layer's objects for a run: the cash client, the level red packets and the launcher of the
// cash screens, each kept across scene changes.
class CashLayer {
 public:
  // Makes only the ones that are not there yet.
  static void Create();
};

}  // namespace game
