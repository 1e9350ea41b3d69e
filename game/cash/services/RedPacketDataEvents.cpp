// The cash state and the task events: the score rule with its message ids, the task list, the
// withdrawal items, the score milestones and the prize tips.
#include "engine/core/Log.h"
#include "engine/store/PreferenceStore.h"
#include "game/cash/screens/ButtonRedPacket.h"
#include "game/cash/screens/MoneyPopTip.h"
#include "game/cash/services/CashListCheck.h"
#include "game/cash/services/RedPacketData.h"
#include "protocol/ValueReader.h"
#include "game/cash/services/ShopCityLaunch.h"
#include "game/foundation/LocalizeUtil.h"

namespace game {

namespace {
using K = CashReply::Kind;
using Json = nlohmann::json;

// The first number of a list above 0, or -1.
int firstGain(const Json& list) {
  if (!list.is_array()) return -1;
  for (const auto& v : list) {
    auto d = protocol::ValueReader::toDouble(v);
    if (d && *d > 0) return static_cast<int>(*d);
  }
  return -1;
}

}  // namespace

void RedPacketData::SendPlayerEvent(int targetType, int finshCountID, int targetExtra, int finishCount) {
  if (auto* client = Instance.get()) client->SendPlayerEventRequest(targetType, finshCountID, targetExtra, finishCount);
}

void RedPacketData::SendPlayerEventRequest(int targetType, int finshCountID, int targetExtra, int finishCount) {
  engine::Log::debug("cash task event " + std::to_string(targetType) + "/" + std::to_string(finshCountID) + "/" +
                     std::to_string(targetExtra) + "/" + std::to_string(finishCount));
  Fields f = Common();
  f["targetType"] = targetType;
  f["targetId"] = finshCountID;
  f["targetExtra"] = targetExtra;
  f["finishCount"] = finishCount;
  SendStandard("event.php", f, Guard::Full, {"jsonString:"},
               [targetType, finshCountID](RedPacketData& me, const CashReply& reply) {
                 me.OnEventReply(reply, targetType, finshCountID);
               });
}

void RedPacketData::OnEventReply(const CashReply& reply, int targetType, int finshCountID) {
  const bool loginEvent = targetType == static_cast<int>(TargetType::FINISH_COUNT) &&
                          finshCountID == static_cast<int>(FinshCountID::LOGIN_COUNT);
  const bool complete = loginEvent ? Complete(reply, "event", {{"score", K::Int}, {"msgId", K::Int}})
                                   : Complete(reply, "event", {{"score", K::Int}, {"msgId", K::Int},
                                                               {"changeScoreList", K::List}});
  if (!complete) return;
  if (!CashListCheck::OptionalLists(reply.json())) {
    engine::Log::warning("cash reply to event has a broken task or withdrawal list; nothing changed");
    return;
  }
  engine::Log::debug("cash event " + std::to_string(targetType) + "/" + std::to_string(finshCountID) +
                     " answered: msgId " + std::to_string(*reply.Int("msgId")));
  if (loginEvent) {
    AdoptScore(*reply.Int("score"), *reply.Int("msgId"));
  } else {
    UpdateScore(*reply.Int("score"), *reply.Int("msgId"), reply.List("changeScoreList"),
                targetType == static_cast<int>(TargetType::FINISH_COUNT));
  }
  if (reply.Has("redpacketList")) SetRedpacketData(reply.List("redpacketList"));
  if (reply.Has("taskList")) {
    taskLisk.clear();
    SetTaskList(reply.List("taskList"));
  }
  if (auto ticket = reply.Int("ticket")) _intPlayerTicket = *ticket;
  if (reply.Has("changeTicketList")) UpdateTicket(reply.List("changeTicketList"));
}

void RedPacketData::AdoptScore(int newAp, int index) {
  if (ScoreSessionIndex >= index) return;
  score = newAp;
  ScoreSessionIndex = index;
  ScoreEvent();
}

int RedPacketData::UpdateScore(int newAp, int index, const Json& list, bool isflag) {
  AdoptScore(newAp, index);
  const int gain = firstGain(list);
  if (gain < 0) return -1;
  if (isflag && GetRedPacketEntry()) MoneyPopTip::ShowAddMoney(gain);
  return gain;
}

int RedPacketData::UpdateScoreFrom(const CashReply& reply, bool isflag) {
  auto newScore = reply.Int("score");
  if (!newScore) return 0;
  return UpdateScore(*newScore, reply.Int("msgId").value_or(ScoreSessionIndex), reply.List("changeScoreList"), isflag);
}

void RedPacketData::ScoreEvent() {
  auto* prefs = engine::PreferenceStore::currentOrNull();
  if (!prefs) return;
  int red = prefs->getInt("RedScore", 0);
  if (red >= 100000 && score >= 100001) return;
  for (int k = red / 10000 + 1; k <= 10; ++k) {
    const int m = k * 10000;
    if (m > score) break;
    if (m > red) {
      ShopCityLaunch::TrackEvent("score_" + std::to_string(m), "1");
      red = m;
    }
  }
  prefs->setInt("RedScore", red);
}

void RedPacketData::UpdateTicket(const Json& list) {
  const int gain = firstGain(list);
  if (gain > 0 && GetRedPacketEntry()) MoneyPopTip::ShowAddCatchTip(gain);
}

void RedPacketData::SetRedpacketData(const Json& list) {
  if (!CashListCheck::RedPackets(list)) {
    engine::Log::warning("cash withdrawal list is broken; the items stay as they were");
    return;
  }
  redpacketData.clear();
  for (const auto& e : list) {
    ModelRedPacketItem item(*CashReply::IntOf(e, "type"), *CashReply::DoubleOf(e, "amount"), *CashReply::IntOf(e, "score"),
                            *CashReply::IntOf(e, "count"), *CashReply::IntOf(e, "adcount"));
    if (!redpacketData.emplace(item.ID, item).second)
      engine::Log::warning("cash withdrawal list names type " + std::to_string(item.ID) + " twice; the first is kept");
  }
  if (ButtonRedPacket::instance) ButtonRedPacket::UpdatePointThreeBtn();
}

void RedPacketData::SetTaskList(const Json& taskData) {
  if (!CashListCheck::Tasks(taskData)) {
    engine::Log::warning("cash task list is broken; the tasks stay as they were");
    return;
  }
  for (const auto& t : taskData) {
    const Json& g = t["target"][0];
    RedPacketTaskModel task;
    task.target = {*CashReply::IntOf(g, "targetType"),        *CashReply::IntOf(g, "targetId"),
                   *CashReply::IntOf(g, "targetExtra"),       *CashReply::IntOf(g, "targetCount"),
                   *CashReply::IntOf(g, "targetFinishCount"), *CashReply::IntOf(g, "leftFinishCount")};
    task.taskId = *CashReply::IntOf(t, "taskId");
    task.preTaskId = *CashReply::IntOf(t, "preTaskId");
    task.prize = *CashReply::IntOf(t, "prize");
    task.taskCount = *CashReply::IntOf(t, "taskCount");
    task.taskFinishCount = *CashReply::IntOf(t, "taskFinishCount");
    task.status = *CashReply::IntOf(t, "status");
    task.taskDes = *CashReply::TextOf(t, "des");
    taskLisk.push_back(std::move(task));
  }
  if (TaskRefresh.HasSubscribers()) TaskRefresh.Raise();
}

void RedPacketData::AnalysisSignData(const CashReply& reply) {
  if (!reply.IsSuccess()) return;
  if (reply.Has("signList") && !CashListCheck::Signs(reply.json()["signList"])) {
    engine::Log::warning("cash sign-in list is broken; nothing changed");
    return;
  }
  if (auto today = reply.Bool("isTodaySigned")) isTodaySigned = *today;
  if (reply.Has("signList")) {
    signList.clear();
    for (const auto& e : reply.List("signList")) {
      SignInfo info{*CashReply::IntOf(e, "signId"), *CashReply::IntOf(e, "finishSignCount"),
                    *CashReply::IntOf(e, "signCount")};
      signList[info.signId] = info;
    }
  }
  if (SignRefresh.HasSubscribers()) SignRefresh.Raise();
}

void RedPacketData::ShowPrizeReward(std::vector<std::string> tips) { startRoutine(ShowPrizeRoutine(std::move(tips))); }

engine::Routine RedPacketData::ShowPrizeRoutine(std::vector<std::string> tips) {
  for (const auto& tip : tips) {
    co_await engine::seconds(1);
    MoneyPopTip::ShowAddMoney(tip);
  }
}

RedPacketTaskModel* RedPacketData::GetTaskData(int taskId) {
  for (auto& t : taskLisk)
    if (t.taskId == taskId) return &t;
  return nullptr;
}

int RedPacketData::GetTaskPrize(int finshCountID) const {
  for (const auto& t : taskLisk)
    if (t.target.targetId == finshCountID) return t.prize;
  return 0;
}

bool RedPacketData::IsTaskCountNotFinish(int finshCountID) const {
  for (const auto& t : taskLisk)
    if (t.target.targetId == finshCountID) return t.taskFinishCount < t.taskCount;
  return false;
}

int RedPacketData::GetRainPackCount() {
  auto* t = GetTaskData(static_cast<int>(EventTaskID::PACK_RAIN));
  return t ? t->taskCount - t->taskFinishCount : 0;
}

int RedPacketData::GetRainPackPrize() {
  auto* t = GetTaskData(static_cast<int>(EventTaskID::PACK_RAIN));
  return t ? t->prize : 0;
}

const SignInfo* RedPacketData::GetSignInfoByID(int signId) const {
  auto it = signList.find(signId);
  return it == signList.end() ? nullptr : &it->second;
}

const ModelRedPacketItem* RedPacketData::GetRedPacketData(int type) const {
  auto it = redpacketData.find(type);
  return it == redpacketData.end() ? nullptr : &it->second;
}

bool RedPacketData::CheckAPIsEnough(int type) const {
  const auto* item = GetRedPacketData(type);
  return item && score >= item->AP;
}

std::string RedPacketData::GetTaskName(int task, int type) {
  if (type != static_cast<int>(TargetType::FINISH_COUNT)) return "";
  for (int named : {1000, 1003, 1005, 2000, 2001, 2002, 2007})
    if (task == named) return LocalizeUtil::GetText("Task_" + std::to_string(task));
  return "";
}

}  // namespace game
