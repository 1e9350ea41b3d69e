#pragma once
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/cash/services/RecordItem.h"
#include "game/cash/services/RefreshViewHandle.h"
#include "game/cash/services/TableData.h"

namespace game {

// One card kind within a section: kind 1, 2 or 3, cards issued and cards left.
struct ScratchCard {
  int mType = 0;
  int count = 0;
  int leftCount = 0;
};

enum class ScratchStatus { LOCKED = 0, PENDING = 1, TIMEOUT = 2 };

// One section of the scratch-card day.
struct ScratchSection {
  int scratchId = 0;
  int beginHour = 0;
  int intervalHour = 0;
  std::vector<ScratchCard> cardCountList;
  ScratchStatus status = ScratchStatus::LOCKED;
  std::string timeStr;

  int GetSendNum() const;
  int GetLoseNum() const;
  bool IsOnDoing() const { return status == ScratchStatus::PENDING; }
};

// One schedule row.
struct ScratchItem {
  std::string timeStr;
  int sendNum = 0;
  int loseNum = 0;
  bool isRun = false;
  bool isNext = false;
  bool isWait = false;
};

// One ranking row of the ranking table.
struct ScratchRankItem : TableData {
  int rankIndex = 0;
  std::string rankName;
  std::string headUrl;
  std::string money;
  int firecracker = 0;
};

// The scratch-card activity's data: the sections of the day and their schedule, the rankings, the scratch
// money and its withdrawal records, and the won-card lines of the announcements.
class ScratchCardData {
 public:
  static constexpr const char* MATCH_HORSE = "获得刮卡";

  static inline std::vector<ScratchSection> scratchSectionList;
  static inline std::vector<ScratchItem> itemList;
  static inline std::map<int, std::vector<ScratchRankItem>> scratchRankItemDic;
  static inline std::vector<RecordItem> scratchRecordList;
  static inline std::vector<std::string> hourseList;
  static inline RefreshViewHandle ScratchRefresh;
  static inline bool scratchEnabled = false;
  static inline float moneyAmount = 0;

  // A scratch-data reply (isReward: the reply of a card request); nothing changes when it is incomplete.
  static bool AnalysisData(const nlohmann::json& reply, bool isReward);
  static void ShowScratchViewReward(const nlohmann::json& reply, int scratchId, int type);
  static void SetScratchRankItem(int type);
  static const std::vector<ScratchRankItem>* GetScratchRankData(int type);
  static std::string GetRewardString(int rankIndex);
  static const std::vector<ScratchItem>& GetScratchItemList() { return itemList; }
  static const std::vector<RecordItem>& GetRecordItems() { return scratchRecordList; }
  static void SetRecordList(std::vector<RecordItem> list) { scratchRecordList = std::move(list); }
  static int GetCurScratchID();
  static bool CheckRemainTimes(int type);
  static int GetTotalSeconds(const std::string& timeStr);
  static int GetNextRoundTime();
  static int UpdateScore(double newAp, int index, const nlohmann::json& list, bool isflag);
  // Moves the won-card notices into hourseList and answers the others in their order.
  static nlohmann::json FilterStratch(const nlohmann::json& list);
  static void Reset();

 private:
  static void RebuildItems();
};

}  // namespace game
