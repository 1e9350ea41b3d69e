#pragma once
#include <map>
#include <optional>
#include <string>

namespace game {

// Limits the cash server sends: per-network advertisement watch limits, cool-downs, the wheel's daily
// maximum and the appearance interval of the level red packet.
class FunctionLimitData {
 public:
  using WatchLimits = std::map<std::string, int>;

  static const std::optional<WatchLimits>& GetadpWatchCountLimitDic() { return adpWatchCountLimitDic; }
  static void SetAdWatchCountLimit(WatchLimits limits) { adpWatchCountLimitDic = std::move(limits); }
  // The limit of one network; 100000 when the server named none.
  static int GetPerAdWatchTimes(const std::string& network);

  static int GetRedpackSignCooling() { return RedpackSignCooling; }
  static void SetRedpackSignCooling(int seconds);
  static int GetAutoSynthesisCooling() { return AutoSynthesisCooling; }
  static void SetAutoSynthesisCooling(int v) { AutoSynthesisCooling = v; }
  static int GetAutoSynthesisMax() { return AutoSynthesisMax; }
  static void SetAutoSynthesisMax(int v) { AutoSynthesisMax = v; }
  static int GetSpeedUpCooling() { return SpeedUpCooling; }
  static void SetSpeedUpCooling(int v) { SpeedUpCooling = v; }
  static int GetSpeedUpMaxTime() { return SpeedUpMaxTime; }
  static void SetSpeedUpMaxTime(int v) { SpeedUpMaxTime = v; }
  static int GetIllustrationCooling() { return IllustrationCooling; }
  static void SetIllustrationCooling(int v) { IllustrationCooling = v; }
  static int GetRedpackDialMaxTimes() { return RedpackDialMaxTimes; }
  static void SetRedpackDialMaxTimes(int v) { RedpackDialMaxTimes = v; }
  static int GetMinLevelUpRedTime() { return MinLevelUpRedTime; }
  static void SetMinLevelUpRedTime(int v) { MinLevelUpRedTime = v; }
  static int GetMaxLevelUpRedTime() { return MaxLevelUpRedTime; }
  static void SetMaxLevelUpRedTime(int v) { MaxLevelUpRedTime = v; }

  // Seconds from the minimum (inclusive) to the maximum (exclusive); a minimum above the maximum is clamped
  // to it.
  static int GetLevelUpRedInterval();

  // Back to the start values (a new run).
  static void Reset();

  static inline std::optional<WatchLimits> adpWatchCountLimitDic;
  static inline int RedpackSignCooling = -1;
  static inline int AutoSynthesisCooling = 0;
  static inline int AutoSynthesisMax = 0;
  static inline int SpeedUpCooling = 0;
  static inline int SpeedUpMaxTime = 0;
  static inline int IllustrationCooling = 0;
  static inline int RedpackDialMaxTimes = -1;
  static inline int MinLevelUpRedTime = 60;
  static inline int MaxLevelUpRedTime = 60;
};

}  // namespace game
