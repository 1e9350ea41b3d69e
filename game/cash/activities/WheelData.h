#pragma once
#include <map>
#include <nlohmann/json.hpp>
#include <string>

namespace game {

// One prize of the lucky wheel.
struct WheelModule {
  int prizeId = 0;
  std::string descr;
  int prize = 0;
};

// The lucky wheel's prize table and counters, and the spin request with its check number.
class WheelData {
 public:
  // The constants the cash server shares for the spin's check number.
  static constexpr int kFactor = 7919;
  static constexpr int kSecret = 4271;

  static inline std::map<int, WheelModule> _wheelData;
  static inline int _rotateCount = 0;
  static inline int _dailyRotateCount = 0;
  static inline int _allPlayersRotateCount = 0;
  static inline int _maxRotateCount = 0;
  static inline bool _bInitData = false;

  static void SendGetWheelDataRequest();
  static void SendWheelRequest();
  // The spin's check number: at most four digits, from the total spins and the shared constant.
  static int SecCode(int rotateCount);
  static void UpdateData(const nlohmann::json& prizeList, int rotateCount, int dailyRotateCount, int allPlayersRotateCount);
  static void SetData(const nlohmann::json& prizeList);
  static void UpdateCount(int rotate, int daily, int all);
  static void SetMaxLotteryTime(int times);
  static int GetMaxLotteryTime() { return _maxRotateCount; }
  static int GetWheelRotateCount() { return _dailyRotateCount; }
  static int GetAllWheelRotateCount() { return _allPlayersRotateCount; }
  static const std::map<int, WheelModule>& GetWheelData() { return _wheelData; }
  static void SetInitData(bool flag) { _bInitData = flag; }
  static int GetPrizeIndex(int prizeId);
  static int GetPrizeById(int prizeId);
  static std::string GetPrizeDes(int prizeId);
  static bool IsValidPrizeList(const nlohmann::json& prizeList);
  static void Reset();
};

}  // namespace game
