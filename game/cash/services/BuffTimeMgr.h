#pragma once
#include <vector>

namespace game {

// The cash layer's timed buffs. Only what the advertisement facade asks is here so far.
class BuffTimeMgr {
 public:
  enum class BuffTimeEnum { BuadAdCooldown = 23, GDTAdCooldown = 24 };
  static BuffTimeMgr& GetInstance() {
    static BuffTimeMgr instance;
    return instance;
  }
  // Restores the buffs after an absence; the buffs come with the cash layer.
  void InitWorking(bool /*isInit*/) {}
  // The shortest cool-down left among the kinds whose advertisement count is not used up; that count
  // is never left for these kinds, so the answer is -1.
  int GetAdCoolDown(const std::vector<BuffTimeEnum>& /*kinds*/) const { return -1; }
};

}  // namespace game
