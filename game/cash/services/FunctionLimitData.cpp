/*
 * Answers from the limits the setters stored, falling back to values that keep callers working
 * before the server has sent any.
 */
#include "game/cash/services/FunctionLimitData.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace game {

int FunctionLimitData::GetPerAdWatchTimes(const std::string& network) {
  if (!adpWatchCountLimitDic) return 100000;
  auto it = adpWatchCountLimitDic->find(network);
  return it == adpWatchCountLimitDic->end() ? 100000 : it->second;
}

void FunctionLimitData::SetRedpackSignCooling(int seconds) {
  engine::Log::debug("cooling:" + std::to_string(seconds));
  RedpackSignCooling = seconds;
}

int FunctionLimitData::GetLevelUpRedInterval() {
  // Equal bounds, as at the start with 60 and 60, return here without a draw. With 30 and 60 the
  // draw below gives 30 to 59.
  if (MinLevelUpRedTime >= MaxLevelUpRedTime) return MaxLevelUpRedTime;
  return engine::Random::range(MinLevelUpRedTime, MaxLevelUpRedTime);
}

void FunctionLimitData::Reset() {
  // These values repeat the initialisers in the class, where -1 and 0 are different start values;
  // change both places together.
  adpWatchCountLimitDic.reset();
  RedpackSignCooling = -1;
  AutoSynthesisCooling = AutoSynthesisMax = SpeedUpCooling = SpeedUpMaxTime = IllustrationCooling = 0;
  RedpackDialMaxTimes = -1;
  MinLevelUpRedTime = MaxLevelUpRedTime = 60;
}

}  // namespace game
