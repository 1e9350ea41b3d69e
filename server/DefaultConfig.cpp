/*
 * Builds the JSON document that serves as the starting configuration, fixed in code apart from the
 * password and port passed in. make assembles the server settings, takes the redeem rows, task
 * catalogue and ad conditions from their own builders, and then merges the activity defaults in at
 * top level. The document is an ordered_json, so keys stay in the order they are inserted.
 */
#include "server/DefaultConfig.h"

#include "server/ActivityConfig.h"

namespace cash {

namespace {

using J = nlohmann::ordered_json;

// count and targetCount are separate: the first becomes taskCount, the second goes inside target.
// Task 2002, for example, has taskCount 10 and targetCount 50. A task that must not reset daily
// has to pass false.
J task(int id, int pre, long prize, int count, int targetId, int targetCount, const char* des, bool daily = true) {
  return J{
      {"taskId", id},
      {"preTaskId", pre},
      {"prize", prize},
      {"taskCount", count},
      {"des", des},
      {"dailyReset", daily},
      {"target", J{{"targetType", 100}, {"targetId", targetId}, {"targetExtra", 0}, {"targetCount", targetCount}}}};
}

J limitedConditions() {
  const J networks = J::array({"Plurion", "Topon"});
  return J{
      {"dispelTriggerRateList", J::array({J{{"score", 500}, {"rate", 0.05}}, J{{"score", 2000}, {"rate", 0.2}}})},
      {"advInterstitialRate", 0.0},
      {"bannerReplaceNative", false},
      {"watchBan", false},
      {"watchCountLimit", 20},
      {"watchIntervalLimit", 20},
      {"adpWatchCountLimit", J::array({J{{"adpId", "Plurion"}, {"count", 20}}, J{{"adpId", "Topon"}, {"count", 20}}})},
      {"oneYuanScoreLimit", 65000},
      {"adpList", networks},
      {"adpList2", networks},
      {"adpList3", networks},
      {"advTriggerRate", 0.3}};
}

J redeemItems() {
  auto row = [](int type, double amount, long score, int count, int adcount) {
    return J{{"type", type}, {"amount", amount}, {"score", score}, {"count", count}, {"adcount", adcount}};
  };
  // The rows share one rate, 10000 score per unit of amount: 20 costs 200000 and 0.3 costs 3000. A
  // new row at that rate needs its score worked out the same way.
  return J::array({row(1, 20, 200000, 0, 0), row(2, 30, 300000, 0, 0), row(3, 50, 500000, 0, 0),
                   row(7, 0.3, 3000, 0, 7), row(10, 1, 10000, 0, 0)});
}

}  // namespace

std::string DefaultConfig::urlPrefix(int port) { return "http://127.0.0.1:" + std::to_string(port) + "/cash/"; }

std::string DefaultConfig::serverListUrl(int port) {
  return "http://127.0.0.1:" + std::to_string(port) + "/usercenter/getserverlist.php";
}

// Task id and target id match only in the first four rows; 50002, for instance, has target 1005,
// so one cannot stand in for the other.
J DefaultConfig::tasks() {
  J list = J::array();
  list.push_back(task(1000, 0, 500, 1, 1000, 1, "每日登录"));
  list.push_back(task(1003, 0, 100, 100, 1003, 1, "观看视频"));
  list.push_back(task(2001, 0, 200, 5, 2001, 1, "通关关卡"));
  list.push_back(task(2002, 0, 100, 10, 2002, 50, "消除50步"));
  list.push_back(task(50002, 0, 1000, 3, 1005, 1, "分享给好友"));
  // Raised by invited friends, which the client never reports itself.
  J invite = task(50010, 0, 10000, 3, 1006, 1, "邀请好友", false);
  invite["target"]["targetExtra"] = 10;
  list.push_back(invite);
  list.push_back(task(52003, 0, 300, 10, 2005, 1, "惊喜红包"));
  list.push_back(task(52004, 0, 500, 10, 2006, 1, "视频翻倍"));
  list.push_back(task(52005, 0, 10000, 1, 2007, 5, "观看5次视频领取1元红包"));
  list.push_back(task(52007, 0, 1000, 1, 2008, 1, "七日签到现金"));
  list.push_back(task(52008, 0, 1000, 1, 2009, 1, "七日签到红包"));
  list.push_back(task(52009, 0, 200, 5, 2010, 1, "红包雨"));
  return list;
}

J DefaultConfig::make(const std::string& password, int port) {
  // port goes into listen and also into the text of urlPrefix, so editing one in the written
  // document leaves the other as it was. The limits hold the same values as the HttpSettings
  // defaults, with timeouts in seconds: 60 here is 60000 milliseconds there.
  J doc{
      {"listen", J{{"address", "127.0.0.1"}, {"port", port}}},
      {"database", "cash.db"},
      {"password", password},
      {"urlPrefix", urlPrefix(port)},
      {"utcOffsetMinutes", 480},
      {"apps", J::array({J{{"appId", kAppId},
                           {"latestVersion", "1.0.0"},
                           {"downloadUrl", ""},
                           {"updateContent", ""},
                           {"cashOpen", true}}})},
      {"maintenance", J{{"enabled", false}, {"whiteList", J::array()}}},
      {"bannedDevices", J::array()},
      {"banMessage", "此设备暂时无法使用红包功能"},
      {"initScore", 3000},
      {"wxshareUrl", ""},
      {"redeemItems", redeemItems()},
      {"tasks", tasks()},
      {"notices", J{{"marqueeSpeed", 1.0},
                    {"marqueeInterval", 180},
                    {"list", J::array({J{{"title", "公告"}, {"content", "欢迎来到甜蜜消消乐！"}}})}}},
      {"limitedConditions", limitedConditions()},
      {"videoLimitTip", "今日视频次数已用完，明天再来吧"},
      {"limits", J{{"maxBodyBytes", 16384},
                   {"sessionTtlSeconds", 3600},
                   {"moveEventsPerMinute", 60},
                   {"moveEventBurst", 20},
                   {"threads", 64},
                   {"ioThreads", 2},
                   {"maxConnections", 10000},
                   {"idleTimeoutSeconds", 60},
                   {"headerTimeoutSeconds", 10},
                   {"bodyTimeoutSeconds", 10},
                   {"maxLevel", 100000}}},
  };
  const J activities = ActivityConfig::defaults();
  // A key that the activity defaults share with doc replaces the value set above; a new key is
  // appended. activities is a named variable because items() only refers to it.
  for (auto& [key, value] : activities.items()) doc[key] = value;
  return doc;
}

}  // namespace cash
