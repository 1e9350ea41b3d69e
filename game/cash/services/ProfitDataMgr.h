#pragma once
#include <map>
#include <nlohmann/json.hpp>

#include "game/cash/services/RankItem.h"
#include "game/cash/services/RefreshViewHandle.h"

namespace game {

enum class PieceType { PICECETYPE_1 = 1, PICECETYPE_2, PICECETYPE_3, PICECETYPE_4, PICECETYPE_5 };

// The player's dividend state and the rankings as the cash server last reported them.
class ProfitDataMgr {
 public:
  static ProfitDataMgr& getInstance();
  static void Reset();

  RefreshViewHandle ViewRefresh;
  bool isPointClaimed = false;
  float activeProgress = 0;
  int point = 0;
  float amount = 0;
  int totalPoint = 0;
  int todayProduceCount = 0;
  int preProduceCount = 0;
  float gainsPerPoint = 0;
  float platformGains = 0;
  float totalPlatformGains = 0;
  std::map<PieceType, int> pieceList;
  int myRanking = 0;
  int myScore = 0;
  std::map<int, int> myRankingDic;
  std::map<int, int> myScoreDic;
  std::map<int, std::map<int, RankItem>> rankListDic;
  std::map<int, RankItem> rankList;
  // A point claim is on its way: no second one goes out until it is answered.
  bool pointClaimInFlight = false;

  // The dividend state of a reply. A claim is sent when the progress is complete and the point not claimed,
  // but never in answer to a claim's own reply: a server that keeps the point unclaimed is asked again at the
  // next dividend-data reply, not in a loop.
  void AnalysisData(const nlohmann::json& reply, bool fromPointClaim = false);
  void OnPointClaimAnswered() { pointClaimInFlight = false; }
  void AnalysisRank(const nlohmann::json& reply, int type);
  const RankItem* GetRankItem(int ranking) const;
  RankItem GetMyRank() const;
  int GetMyScore(int type) const;
  bool IsCountEnough() const;
};

}  // namespace game
