#pragma once

namespace game {

// Makes the bridges to the outside kits: they live for the whole run.
class PlatformBridges {
 public:
  // Once per run; a second call does nothing.
  static void Create();
};

}  // namespace game
