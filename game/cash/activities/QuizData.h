#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace game {

// The current quiz period.
struct QuizModule {
  int activityId = 0;
  std::string beginTime;
  std::string endTime;
  int activityStatus = 0;
  int prize = 0;
  int countLimit = 0;
  int allPlayersGuessCount = 0;
  int cumulAllPlayersRotateCount = 0;
  std::vector<int> numberDistriCountList;
  std::vector<int> numberList;
  bool hasNumberList = false;
};

// A winner or a guess of an earlier period.
struct QuizHistoryItemModule {
  int activityId = 0;
  int guessNumber = 0;
  int prize = 0;
  int playerId = 0;
  std::string nickname;
  std::string headImgUrl;
};

struct QuizHistoryModule {
  int totalPrize = 0;
  int totalRecordCount = 0;
  std::vector<QuizHistoryItemModule> recordList;
};

// The last settled period.
struct QuizSettlepreModule {
  int activityId = 0;
  int guessNumber = 0;
  int prize = 0;
  int playerId = 0;
  int guessCount = 0;
  std::string beginTime;
  std::string endTime;
  std::string nickname;
  std::string headImgUrl;
  std::vector<int> preNumberList;
};

// The number-guessing quiz's requests and its parsed replies. Each parser checks the whole reply first and
// changes nothing when a field is missing.
class QuizData {
 public:
  static inline QuizModule _QuizModule;
  static inline QuizHistoryModule _QuizHistoryModule;
  static inline QuizHistoryModule _QuizMyHistoryModule;
  static inline QuizSettlepreModule _QuizSettlepreModule;

  static void SendGetQuizRequest();
  static void SendGetHistoryRequest(bool isSelf);
  static void SendSettlepreguessRequest();
  static bool UpdateQuizData(const nlohmann::json& reply);
  static bool UpdateHistory(const nlohmann::json& reply);
  static bool UpdateMyHistory(const nlohmann::json& reply);
  static bool UpdateSetlepreData(const nlohmann::json& reply);
  static const QuizModule& GetQuizData() { return _QuizModule; }
  static const QuizHistoryModule& GetHistoryData() { return _QuizHistoryModule; }
  static const QuizHistoryModule& GetMyHistoryData() { return _QuizMyHistoryModule; }
  static const QuizSettlepreModule& GetQuizSettlepre() { return _QuizSettlepreModule; }
  static int GetLimitCount();
  static int GetAllPlayerQuizTimes() { return _QuizModule.cumulAllPlayersRotateCount; }
  static void Reset();
};

}  // namespace game
