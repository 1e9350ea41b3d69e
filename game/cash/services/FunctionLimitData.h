#pragma once
#include <map>
#include <optional>
#include <string>

namespace game {

// Limits the cash server sends. Only the per-network advertisement limits are here so far.
class FunctionLimitData {
 public:
  // Network key -> rewarded videos allowed on it; absent until the limited-conditions reply.
  static inline std::optional<std::map<std::string, int>> adpWatchCountLimitDic;
  static void SetAdWatchCountLimit(std::map<std::string, int> limits) { adpWatchCountLimitDic = std::move(limits); }
  // The network's limit; 100000 when the server named none.
  static int GetPerAdWatchTimes(const std::string& key) {
    if (!adpWatchCountLimitDic) return 100000;
    auto it = adpWatchCountLimitDic->find(key);
    return it == adpWatchCountLimitDic->end() ? 100000 : it->second;
  }
};

}  // namespace game
