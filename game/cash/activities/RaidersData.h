/*
 * Declares the treasure lottery's data and the static class that requests it, parses it and hands
 * it out. All state is static, so callers share one current period, one settlement and two
 * histories, and the getters return references that show later updates. An accepted reply
 * overwrites its module or list, a refused one changes nothing, and Reset empties them all.
 */
#pragma once
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace game {

// The current treasure-lottery period; numberList maps a starting number to a count (count + 1 numbers).
struct RaidersDataModule {
  int activityId = 0;
  std::string displayActivityId;
  std::string firstCatchTime;
  int activityStatus = 0;
  int catchNumberLimit = 0;
  int allPlayersCatchCount = 0;
  int prize = 0;
  int countLimit = 0;
  std::map<int, int> numberList;
};

// A drawn period.
struct RaidersSettlepreModule {
  int activityId = 0;
  int catchNumber = 0;
  int prize = 0;
  int playerId = 0;
  int catchCount = 0;
  std::string displayActivityId;
  std::string beginTime;
  std::string endTime;
  std::string firstCatchTime;
  std::string nickname;
  std::string headImgUrl;
  // Filled for the settlement and for the period in _MyHistoryList; the records in
  // _AllPlayerHistoryList leave it empty.
  std::map<int, int> preNumberList;
};

// The treasure lottery's requests, its parsed replies and the text of how a winning number was found.
class RaidersData {
 public:
  static inline RaidersDataModule _RaidersDataModule;
  static inline RaidersSettlepreModule _RaidersSettlepreModule;
  static inline std::vector<RaidersSettlepreModule> _AllPlayerHistoryList;
  static inline std::vector<RaidersSettlepreModule> _MyHistoryList;

  static void SendGetTreasureDataRequest();
  static void SendExchangerChatchNumRequest(int count);
  static void SendGetCatchWinRecordRequest(bool isSelf);
  static void SendGetPreCatchRequest();
  // The four parsers answer false, after logging a warning, when the reply lacks a needed field.
  static bool UpdateRaidersData(const nlohmann::json& reply);
  static bool UpdateSetlepreData(const nlohmann::json& reply);
  static bool UpdateAllPlayerHistory(const nlohmann::json& recordList);
  static bool UpdateMyHistory(const nlohmann::json& reply);
  static const RaidersDataModule& GetRaidersData() { return _RaidersDataModule; }
  static const RaidersSettlepreModule& GetSettlepreData() { return _RaidersSettlepreModule; }
  static const std::vector<RaidersSettlepreModule>& GetAllPlayerHistoryData() { return _AllPlayerHistoryList; }
  static const std::vector<RaidersSettlepreModule>& GetMyHistoryData() { return _MyHistoryList; }
  static int GetTotalCount(const std::map<int, int>& numberMap);
  // "00:01:05" is 105.
  static long long ChangeRaidersTimeToInteger(const std::string& time);
  // Takes two clock texts, turns each into an integer and highlights the thousands group of their
  // product.
  static std::string GetRaidersResultDetail(const std::string& begin, const std::string& end);
  static void Reset();
};

}  // namespace game
