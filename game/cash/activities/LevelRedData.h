#pragma once
#include <map>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/cash/activities/LevelRedModule.h"
#include "game/cash/services/RefreshViewHandle.h"

namespace game {

// The level red packets the cash server sent, by type and in filing order, with the questions the level end,
// the world map and the cash entry bar ask of them.
class LevelRedData : public engine::Component {
 public:
  const char* typeName() const override { return "LevelRedData"; }
  static inline engine::Ref<LevelRedData> Instance;

  // A type's prizes, each id once, in the order they were first filed.
  using Bucket = std::vector<LevelRedModule>;
  std::map<int, Bucket> _LevelRedData;
  RefreshViewHandle ViewRefresh;

  void SendGetLevePrizeRequest(int type);
  void SendClaimLevelPrizeRequest(int prizeId, int type);
  // Files a reply's prizes: the first prize's type is replaced whole; raises ViewRefresh.
  void UpdateLevelRedData(const nlohmann::json& prizeList);
  const LevelRedModule* GetLevelRedModule(int type, int level) const;
  // The prize id of the first claimable packet of that type, else -1.
  int GetLevelRedprizeId(int type) const;
  int GetPrize(int type, int prizeId) const;
  // Whether every entry of a prize list reads whole.
  static bool IsValidPrizeList(const nlohmann::json& prizeList);

 protected:
  void awake() override;
  void onDestroy() override;
};

}  // namespace game
