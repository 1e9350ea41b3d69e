#pragma once

namespace game {

// Whether the system's auto-rotation setting allows rotation: never on this edition.
class AndroidRotationLockUtil {
 public:
  static bool AllowAutorotation() { return false; }
};

// An empty holder of phone helpers.
class AndroidNativeUtils {};

}  // namespace game
