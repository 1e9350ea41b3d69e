#pragma once
#include <string>

namespace game {

// Daily counters kept on the device: shakes, firecrackers and the flying reward boxes. A day ends at the
// device's local midnight.
class BeastMgr {
 public:
  static constexpr const char* TOTAL_CLICK_GET_FIRECRACKER = "TOTAL_CLICK_GET_FIRECRACKER";
  static constexpr const char* TOTAL_CLICK_GET_FIRECRACKER_TIME = "TOTAL_CLICK_GET_FIRECRACKER_TIME";
  static constexpr const char* CLICK_SHAKE_COUNT = "CLICK_SHAKE_COUNT";
  static constexpr const char* CLICK_SHAKE_COUNT_TIME = "CLICK_SHAKE_COUNT_TIME";
  static constexpr int BOX_MAX_COUNT = 50;
  static constexpr const char* FLY_RES_BOX_KEY = "FLY_RES_BOX_KEY";
  static inline int FLY_RES_BOX_COUNT = 0;

  static int GetTodayClickShakeCount();
  static void UpdateTodayClickShakeCount();
  static int GetTodayReceiveFirecrackerCount();
  static void UpdateTodayReceiveFirecrackerCount();
  static int GetBoxTimes();
  static void UpdateBoxTimes();

 private:
  static int TodayCount(const std::string& countKey);
  static void CountOneMore(const std::string& countKey);
};

}  // namespace game
