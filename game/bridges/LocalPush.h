#pragma once
#include <string>
#include <vector>

namespace game {

// Local notifications. This edition shows and clears none: every operation is empty.
class LocalPush {
 public:
  static inline bool isInit = false;
  static inline std::vector<int> ID;
  static void Init_Notification() {}
  static void SetNotification(int /*id*/, const std::string& /*ticker*/, const std::string& /*title*/,
                              const std::string& /*body*/, int /*delaySeconds*/) {}
  static void DeleteNotification(int /*id*/) {}
  static void DeleteAllNotification() {}
  static void CheckLocalPushOpend() {}
};

}  // namespace game
