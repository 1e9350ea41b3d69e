#pragma once
#include <algorithm>
#include <vector>

namespace game {

// Level-rating options: after which levels a rating may be asked, and which were asked already.
struct RealTimeOptionData {
  bool IsEnableUserLevelRating = false;
  std::vector<int> ListRatingLevel;
  std::vector<int> listUserRatedLevel;

  // True once per listed level, when rating is on.
  bool AskLevelRating(int level) {
    auto has = [](const std::vector<int>& list, int v) { return std::find(list.begin(), list.end(), v) != list.end(); };
    if (!IsEnableUserLevelRating || !has(ListRatingLevel, level) || has(listUserRatedLevel, level)) return false;
    listUserRatedLevel.push_back(level);
    return true;
  }
};

}  // namespace game
