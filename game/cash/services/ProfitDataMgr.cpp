/*
 * Merges the cash server's replies into one shared object that the screens read. AnalysisData
 * updates the dividend fields, may send a point claim and then tells the subscribers; AnalysisRank
 * fills the rankings, both for the latest type and per type. Values missing from a reply keep what
 * an earlier one set.
 */
#include "game/cash/services/ProfitDataMgr.h"

#include <memory>

#include "game/cash/activities/ScratchCardData.h"
#include "game/bridges/WechatManager.h"
#include "game/cash/services/CashReply.h"
#include "game/cash/services/CommutilMethod.h"
#include "game/cash/services/RedPacketData.h"

namespace game {

namespace {
// A function-local static is built on first use, so getInstance does not depend on the
// initialisation order of other files.
std::unique_ptr<ProfitDataMgr>& holder() {
  static std::unique_ptr<ProfitDataMgr> instance;
  return instance;
}

template <class T, class Read>
void take(const nlohmann::json& reply, const char* key, T& field, Read read) {
  // The field changes only when the reader finds a value; the cast narrows doubles to the float
  // fields.
  if (auto v = read(reply, key)) field = static_cast<T>(*v);
}
}  // namespace

ProfitDataMgr& ProfitDataMgr::getInstance() {
  if (!holder()) holder() = std::make_unique<ProfitDataMgr>();
  return *holder();
}

void ProfitDataMgr::Reset() { holder().reset(); }

void ProfitDataMgr::AnalysisData(const nlohmann::json& reply, bool fromPointClaim) {
  take(reply, "isPointClaimed", isPointClaimed, CashReply::BoolOf);
  take(reply, "activeProgress", activeProgress, CashReply::DoubleOf);
  take(reply, "point", point, CashReply::IntOf);
  take(reply, "amount", amount, CashReply::DoubleOf);
  take(reply, "totalPoint", totalPoint, CashReply::IntOf);
  take(reply, "todayProduceCount", todayProduceCount, CashReply::IntOf);
  take(reply, "preProduceCount", preProduceCount, CashReply::IntOf);
  take(reply, "gainsPerPoint", gainsPerPoint, CashReply::DoubleOf);
  take(reply, "platformGains", platformGains, CashReply::DoubleOf);
  take(reply, "totalPlatformGains", totalPlatformGains, CashReply::DoubleOf);
  // The checks come first because indexing a const JSON value by a key it lacks is not allowed. A
  // valid list replaces the old pieces entirely, and of two entries with one type the first stays.
  if (reply.is_object() && reply.contains("pieceList") && reply["pieceList"].is_array()) {
    pieceList.clear();
    for (const auto& e : reply["pieceList"]) {
      auto type = CashReply::IntOf(e, "type");
      auto count = CashReply::IntOf(e, "count");
      if (type && count) pieceList.emplace(static_cast<PieceType>(*type), *count);
    }
  }
  // The flag takes the result of the send, so a request that did not go out does not block the
  // next attempt. With progress 1 and the point unclaimed, a dividend reply sends one claim, and
  // further replies send none until OnPointClaimAnswered.
  if (activeProgress >= 1 && !isPointClaimed && !fromPointClaim && !pointClaimInFlight)
    if (auto* client = RedPacketData::Instance.get()) pointClaimInFlight = client->SendClainPointRequest();
  // Raised last, so that subscribers read the merged values and the current claim flag.
  if (ViewRefresh.HasSubscribers()) ViewRefresh.Raise();
}

void ProfitDataMgr::AnalysisRank(const nlohmann::json& reply, int type) {
  if (auto r = CashReply::IntOf(reply, "myRanking")) myRanking = myRankingDic[type] = *r;
  if (auto s = CashReply::IntOf(reply, "myScore")) myScore = myScoreDic[type] = *s;
  // Without a list the previous rows stay, though the player's own rank and score above may
  // already have changed.
  if (!reply.is_object() || !reply.contains("rankingList") || !reply["rankingList"].is_array()) return;
  rankList.clear();
  std::map<int, RankItem> rows;
  for (const auto& e : reply["rankingList"]) {
    auto ranking = CashReply::IntOf(e, "ranking");
    if (!ranking) continue;
    RankItem item;
    item.ranking = *ranking;
    item.playerid = CashReply::IntOf(e, "playerId").value_or(0);
    item.score = CashReply::IntOf(e, "score").value_or(0);
    item.nickname = CashReply::TextOf(e, "nickname").value_or("");
    item.headImgUrl = CashReply::TextOf(e, "headImgUrl").value_or("");
    rankList.emplace(item.ranking, item);
    rows.emplace(item.ranking, item);
  }
  // Stored before the scratch-card call below, which is given only the type.
  rankListDic[type] = std::move(rows);
  ScratchCardData::SetScratchRankItem(type);
}

// The pointer refers into rankList, so it must not be kept past the next AnalysisRank, which
// clears that map.
const RankItem* ProfitDataMgr::GetRankItem(int ranking) const {
  auto it = rankList.find(ranking);
  return it == rankList.end() ? nullptr : &it->second;
}

RankItem ProfitDataMgr::GetMyRank() const {
  RankItem me;
  // A rank of 0 means none was reported, and is shown as 999.
  me.ranking = myRanking == 0 ? 999 : myRanking;
  me.score = myScore;
  me.headImgUrl = WechatManager::GetHeadImgUrl();
  me.nickname = CommutilMethod::GetMyName();
  me.lv = 100;
  return me;
}

int ProfitDataMgr::GetMyScore(int type) const {
  auto it = myScoreDic.find(type);
  return it == myScoreDic.end() ? 0 : it->second;
}

bool ProfitDataMgr::IsCountEnough() const {
  // The map is keyed by type, so this asks for five different types. Each count must then be above
  // 5: five sixes pass, but a single 5 among them fails.
  if (pieceList.size() < 5) return false;
  for (const auto& [type, count] : pieceList)
    if (count <= 5) return false;
  return true;
}

}  // namespace game
