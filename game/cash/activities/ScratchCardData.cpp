/*
 * Holds the scratch-card sections, the display rows derived from them, the rank rows and the
 * notices split off by title. AnalysisData checks a reply whole, replaces the sections, rebuilds
 * the rows through RebuildItems and only then raises ScratchRefresh. Questions about the running
 * section are answered from the stored sections, so the answers can change with the next reply.
 * Reset empties all of this without raising ScratchRefresh.
 */
#include "game/cash/activities/ScratchCardData.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "game/cash/activities/ActivityReading.h"
#include "protocol/ValueReader.h"
#include "game/cash/screens/MoneyPopTip.h"
#include "game/cash/services/CashDay.h"
#include "game/cash/services/DataManager.h"
#include "game/cash/services/ProfitDataMgr.h"
#include "game/cash/services/RedPacketData.h"
#include "game/cash/services/ViewContoller.h"
#include "game/foundation/LocalizeUtil.h"

namespace game {

namespace {
using R = ActivityReading;
using Json = nlohmann::json;

bool validSections(const Json& list) {
  for (const auto& s : list) {
    if (!R::HasInts(s, {"scratchId", "beginHour", "intervalHour", "status"}) || !R::IsList(s, "cardCountList"))
      return false;
    for (const auto& c : R::List(s, "cardCountList"))
      if (!R::HasInts(c, {"type", "count", "leftCount"})) return false;
  }
  return true;
}

// Hour 9 becomes "09:00:00", the form that GetTotalSeconds parses back.
std::string hourText(int hour) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d:00:00", hour);
  return buf;
}
}  // namespace

int ScratchSection::GetSendNum() const {
  int n = 0;
  for (const auto& c : cardCountList) n += c.count;
  return n;
}

int ScratchSection::GetLoseNum() const {
  int n = 0;
  for (const auto& c : cardCountList) n += c.leftCount;
  return n;
}

// A reward reply need not carry scratchEnabled or amount, so with isReward set both keep their
// former values.
bool ScratchCardData::AnalysisData(const Json& reply, bool isReward) {
  const bool complete = R::HasInts(reply, {"scratchCount", "dailyScratchCount"}) && R::IsList(reply, "scratchList") &&
                        validSections(R::List(reply, "scratchList")) &&
                        (isReward || (CashReply::BoolOf(reply, "scratchEnabled") && CashReply::DoubleOf(reply, "amount")));
  if (!complete) {
    engine::Log::warning("cash scratch-card reply is incomplete; nothing changed");
    return false;
  }
  scratchSectionList.clear();
  if (!isReward) {
    scratchEnabled = *CashReply::BoolOf(reply, "scratchEnabled");
    moneyAmount = static_cast<float>(*CashReply::DoubleOf(reply, "amount"));
  }
  for (const auto& s : R::List(reply, "scratchList")) {
    ScratchSection section;
    section.scratchId = R::Int(s, "scratchId");
    section.beginHour = R::Int(s, "beginHour");
    section.timeStr = hourText(section.beginHour);
    section.intervalHour = R::Int(s, "intervalHour");
    section.status = static_cast<ScratchStatus>(R::Int(s, "status"));
    for (const auto& c : R::List(s, "cardCountList"))
      section.cardCountList.push_back({R::Int(c, "type"), R::Int(c, "count"), R::Int(c, "leftCount")});
    scratchSectionList.push_back(std::move(section));
  }
  // The rows are derived from the sections and must be current before subscribers are told.
  RebuildItems();
  if (ScratchRefresh.HasSubscribers()) ScratchRefresh.Raise();
  return true;
}

// Marks the row after a running one as next, wrapping to the first row when the last is running.
// Rows wait from the first next row to the end, but after a wrap only that one row does. With four
// rows and the second running, the third is next and the third and fourth wait. With none running,
// no row is marked.
void ScratchCardData::RebuildItems() {
  itemList.clear();
  for (const auto& s : scratchSectionList)
    itemList.push_back({s.timeStr, s.GetSendNum(), s.GetLoseNum(), s.IsOnDoing(), false, false});
  const size_t n = itemList.size();
  bool lastRunning = false;
  for (size_t i = 0; i < n; ++i) {
    if (!itemList[i].isRun) continue;
    if (i + 1 < n)
      itemList[i + 1].isNext = true;
    else {
      itemList[0].isNext = true;
      lastRunning = true;
    }
  }
  for (size_t i = 0; i < n; ++i) {
    if (!itemList[i].isNext) continue;
    for (size_t j = i; j < n; ++j) {
      itemList[j].isWait = true;
      if (lastRunning) break;
    }
    break;
  }
}

void ScratchCardData::ShowScratchViewReward(const Json& reply, int scratchId, int type) {
  if (!AnalysisData(reply, true)) return;
  auto cate = CashReply::IntOf(reply, "cate");
  auto count = CashReply::IntOf(reply, "count");
  // The sections have already been replaced by now; a missing cate or count only keeps the view
  // from opening.
  if (!cate || !count) return;
  if (auto* vc = ViewContoller::instance())
    vc->CreateView(ENUM_VIEWS::ScratchCardView,
                   ViewContoller::Parameters{{"cate", *cate}, {"count", *count}, {"type", type}, {"scratchId", scratchId}});
}

void ScratchCardData::SetScratchRankItem(int type) {
  auto& rows = scratchRankItemDic[type];
  // Clearing first leaves an empty list for a type without ranks; GetScratchRankData answers null
  // only for a type not set since the last Reset.
  rows.clear();
  const auto& ranks = ProfitDataMgr::getInstance().rankListDic;
  auto it = ranks.find(type);
  if (it == ranks.end()) return;
  for (const auto& [ranking, item] : it->second) {
    ScratchRankItem row;
    row.rankIndex = item.ranking;
    row.rankName = item.nickname;
    row.headUrl = item.headImgUrl;
    row.money = GetRewardString(item.ranking);
    row.firecracker = item.score;
    rows.push_back(std::move(row));
  }
}

const std::vector<ScratchRankItem>* ScratchCardData::GetScratchRankData(int type) {
  auto it = scratchRankItemDic.find(type);
  return it == scratchRankItemDic.end() ? nullptr : &it->second;
}

// Rank 1 gets the top amount, ranks 2 to 10 the smaller one, and ranks from 11 on the localized
// no-reward text.
std::string ScratchCardData::GetRewardString(int rankIndex) {
  if (rankIndex == 1) return "￥100";
  if (rankIndex > 10) return LocalizeUtil::GetText("rankNoReward");
  return "￥10";
}

int ScratchCardData::GetCurScratchID() {
  for (const auto& s : scratchSectionList)
    if (s.IsOnDoing()) return s.scratchId;
  return -1;
}

bool ScratchCardData::CheckRemainTimes(int type) {
  for (const auto& s : scratchSectionList) {
    if (!s.IsOnDoing()) continue;
    for (const auto& c : s.cardCountList)
      if (c.mType == type && c.leftCount > 0) return true;
  }
  return false;
}

// "01:02:03" gives 3600 + 120 + 3 = 3723. Missing minutes or seconds count as 0, and so does a
// text that does not begin with a number.
int ScratchCardData::GetTotalSeconds(const std::string& timeStr) {
  int h = 0, m = 0, s = 0;
  if (std::sscanf(timeStr.c_str(), "%d:%d:%d", &h, &m, &s) < 1) return 0;
  return h * 3600 + m * 60 + s;
}

int ScratchCardData::GetNextRoundTime() {
  const std::string now = CashDay::Write(DataManager::GetServerTime());
  const std::string clock = now.substr(now.find(' ') + 1);
  engine::Log::debug("nowTime:" + clock);
  const int nowSeconds = GetTotalSeconds(clock);
  // Two days in seconds, which stays the answer when there are no sections.
  int best = 172800;
  for (const auto& s : scratchSectionList) {
    int start = GetTotalSeconds(s.timeStr);
    // A start already past today is taken as tomorrow's. At 13:00:00 (46800) a 10:00:00 section is
    // 36000 + 86400 - 46800 = 75600 seconds away, while one at 14:00:00 is 3600 away and wins. A
    // start equal to now gives 0.
    if (start < nowSeconds) start += 86400;
    best = std::min(best, start - nowSeconds);
  }
  return best;
}

// moneyAmount is set even when the list is unusable. The first positive amount ends the loop and
// is returned cut to a whole number, so 2.7 gives 2, and -1 means that none was found.
int ScratchCardData::UpdateScore(double newAp, int, const Json& list, bool isflag) {
  moneyAmount = static_cast<float>(newAp);
  if (!list.is_array()) return -1;
  for (const auto& v : list) {
    auto d = protocol::ValueReader::toDouble(v);
    if (!d || *d <= 0) continue;
    auto* client = RedPacketData::Instance.get();
    if (isflag && client && client->GetRedPacketEntry()) MoneyPopTip::ShowAddAmount(*d);
    return static_cast<int>(*d);
  }
  return -1;
}

// Notices titled MATCH_HORSE go to hourseList by their content, and the rest are returned in their
// order. hourseList is rebuilt on each call, so it holds only what the latest list brought.
Json ScratchCardData::FilterStratch(const Json& list) {
  hourseList.clear();
  Json rest = Json::array();
  for (const auto& notice : list) {
    if (CashReply::TextOf(notice, "title").value_or("") == MATCH_HORSE)
      hourseList.push_back(CashReply::TextOf(notice, "content").value_or(""));
    else
      rest.push_back(notice);
  }
  return rest;
}

void ScratchCardData::Reset() {
  scratchSectionList.clear();
  itemList.clear();
  scratchRankItemDic.clear();
  scratchRecordList.clear();
  hourseList.clear();
  ScratchRefresh.Clear();
  scratchEnabled = false;
  moneyAmount = 0;
}

}  // namespace game
