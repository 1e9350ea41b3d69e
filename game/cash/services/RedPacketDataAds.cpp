// The advertisement limits the cash server sets, the daily watch counter and the watched-video reports.
#include "engine/core/Log.h"
#include "engine/store/PreferenceStore.h"
#include "game/cash/services/BuffTimeMgr.h"
#include "game/cash/services/CashDay.h"
#include "game/cash/services/DataManager.h"
#include "game/cash/services/FunctionLimitData.h"
#include "game/cash/services/RedPacketData.h"
#include "game/cash/services/ShopCityLaunch.h"
#include "protocol/ValueReader.h"

namespace game {

namespace {
using K = CashReply::Kind;
using Json = nlohmann::json;
engine::PreferenceStore* prefs() { return engine::PreferenceStore::currentOrNull(); }

std::vector<std::string> texts(const Json& list) {
  std::vector<std::string> out;
  for (const auto& v : list)
    if (auto t = protocol::ValueReader::toText(v)) out.push_back(*t);
  return out;
}
}  // namespace

void RedPacketData::SendGetLimitedCondRequest() {
  SendStandard("getlimitedcond.php", Common(), Guard::Full, {"限制条件 jsonString:"}, &RedPacketData::OnLimitedCondReply);
}

void RedPacketData::OnLimitedCondReply(const CashReply& reply) {
  if (!Complete(reply, "getlimitedcond",
                {{"watchBan", K::Bool}, {"watchCountLimit", K::Int}, {"watchIntervalLimit", K::Int},
                 {"adpWatchCountLimit", K::List}, {"adpList", K::List}, {"adpList2", K::List}, {"adpList3", K::List},
                 {"advTriggerRate", K::Double}}))
    return;
  for (const auto& e : reply.List("dispelTriggerRateList")) {
    auto key = CashReply::IntOf(e, "score");
    if (!key || *key == 0) continue;
    scoreProbability[*key] = static_cast<float>(CashReply::DoubleOf(e, "rate").value_or(0));
  }
  if (auto rate = reply.Double("advInterstitialRate")) advInterstitialRate = static_cast<float>(*rate);
  if (auto replace = reply.Bool("bannerReplaceNative")) bannerReplaceNative = *replace;
  isBanWatchAds = *reply.Bool("watchBan");
  AdsTotalTimesEveryDay = *reply.Int("watchCountLimit");
  AdsTimeInterval = *reply.Int("watchIntervalLimit");
  InitAdsTimes(serverTime);
  DataManager::InitSignTimes(serverTime);
  FunctionLimitData::WatchLimits limits;
  for (const auto& e : reply.List("adpWatchCountLimit")) {
    const std::string id = CashReply::TextOf(e, "adpId").value_or("");
    if (id.empty() || limits.count(id)) continue;
    limits[id] = CashReply::IntOf(e, "count").value_or(-1);
  }
  FunctionLimitData::SetAdWatchCountLimit(std::move(limits));
  if (auto limit = reply.Int("oneYuanScoreLimit")) scoreLimit = *limit;
  if (auto splash = reply.Text("splash"))
    if (auto* p = prefs()) p->setString("SplashAd", *splash);
  std::vector<std::string>* orders[] = {&_adsShowSortList, &_bannerShowSortList, &_nativeShowSortList};
  const char* keys[] = {"adpList", "adpList2", "adpList3"};
  for (int i = 0; i < 3; ++i) {
    auto order = texts(reply.List(keys[i]));
    if (!order.empty()) *orders[i] = std::move(order);
  }
  interstitialAdRate = static_cast<float>(*reply.Double("advTriggerRate"));
  for (const auto& e : reply.List("adpCode")) {
    auto id = CashReply::TextOf(e, "adpId");
    auto key = CashReply::TextOf(e, "appkey");
    if (id && key && !key->empty())
      if (auto* p = prefs()) p->setString(*id + "Appkey", *key);
  }
  const auto& system = reply.List("systemLimit");
  auto field = [&](size_t i, const char* key) { return i < system.size() ? CashReply::IntOf(system[i], key) : std::nullopt; };
  if (auto v = field(0, "watchInterval")) FunctionLimitData::SetRedpackSignCooling(*v);
  if (auto v = field(1, "watchInterval")) FunctionLimitData::SetAutoSynthesisCooling(*v);
  if (auto v = field(1, "cumulTime")) FunctionLimitData::SetAutoSynthesisMax(*v);
  if (auto v = field(2, "watchInterval")) FunctionLimitData::SetSpeedUpCooling(*v);
  if (auto v = field(2, "cumulTime")) FunctionLimitData::SetSpeedUpMaxTime(*v);
  if (auto v = field(3, "watchInterval")) FunctionLimitData::SetIllustrationCooling(*v);
  IsLimitCond = true;
}

void RedPacketData::InitAdsTimes(const std::string& server) {
  auto* p = prefs();
  if (!p) return;
  AdsLeftTimesEveryDay = p->getInt("AdsLeftTimesEveryDay", 0);
  const DateTime now = CashDay::Read(server).value_or(DataManager::GetServerTime());
  auto last = CashDay::Read(p->getString(kLastLoginTimeKey));
  if (!last) {
    AdsLeftTimesEveryDay = 0;
  } else if (!CashDay::OnDayOrLater(*last, now)) {
    AdsLeftTimesEveryDay = 0;
    p->setInt("AdsLeftTimesEveryDay", 0);
  }
  p->setString(kLastLoginTimeKey, CashDay::Write(now));
}

void RedPacketData::SendWatchVideoUrlRequest(const std::string& videoSrc, const std::string& adsName, bool isClick) {
  Fields f = Common();
  f["videoSrc"] = videoSrc;
  f["isClick"] = isClick;
  f["adpId"] = adsName;
  SendStandard("watchvideo.php", f, Guard::Full, {"观看视频 jsonString:"}, &RedPacketData::OnWatchVideoReply);
}

void RedPacketData::OnWatchVideoReply(const CashReply& reply) {
  if (!Complete(reply, "watchvideo", {{"action", K::Int}})) return;
  const int action = *reply.Int("action");
  if (action == static_cast<int>(VideoBuffAction::INDEBUFF) || action == static_cast<int>(VideoBuffAction::POPTIP)) {
    if (!Complete(reply, "watchvideo", {{"tip", K::Text}})) return;
    ShowMessage("Text_option_title", *reply.Text("tip"), 24);
  } else if (action == static_cast<int>(VideoBuffAction::INBUFF)) {
    SendGetVideoBuffRequest(true);
  }
  if (auto ticket = reply.Int("ticket")) _intPlayerTicket = *ticket;
  if (reply.Has("changeTicketList")) UpdateTicket(reply.List("changeTicketList"));
}

void RedPacketData::SendGetVideoBuffRequest(bool) {
  SendStandard("getvideobuffdata.php", Common(), Guard::Full, {"获得视频buff jsonString:"}, &RedPacketData::OnVideoBuffReply);
}

void RedPacketData::OnVideoBuffReply(const CashReply& reply) {
  // Read as the server sends it; nothing of it is kept.
  const int status = reply.Int("buffStatus").value_or(0);
  if (status == static_cast<int>(VideoBuffStatus::INBUFF))
    engine::Log::debug("video buff from " + std::to_string(reply.Long("beginTime").value_or(0)) + " to " +
                       std::to_string(reply.Long("endTime").value_or(0)));
}

void RedPacketData::SendWatchVideoRequest(const std::string& adPlace, const std::string& adsName) {
  engine::Log::debug("cash watched-video report (place '" + adPlace + "', network " + adsName + ", clicked " +
                     (isAdsClick ? "yes" : "no") + ")");
  SendWatchVideoUrlRequest(adPlace, adsName, isAdsClick);
  if (isAdsClick) ShopCityLaunch::TrackEvent("AdsRewardedClick", "1");
  isAdsClick = false;
  if (auto* p = prefs()) p->setInt("watchAdsTimes", p->getInt("watchAdsTimes", 0) + 1);
}

void RedPacketData::AdsRewardedClick() {
  engine::Log::debug("ads rewarded click");
  isAdsClick = true;
}

void RedPacketData::UpdateAdsTimes(const std::string&) {
  if (AdsLeftTimesEveryDay >= AdsTotalTimesEveryDay) return;
  AdsLeftTimesEveryDay += 1;
  if (auto* p = prefs()) p->setInt("AdsLeftTimesEveryDay", AdsLeftTimesEveryDay);
}

int RedPacketData::GetAdsTimeDown() const {
  auto* item = BuffTimeMgr::GetInstance().GetBuffItem(BuffTimeEnum::AdCooldDownSeconds);
  return item && item->remainSeconds > 0 ? item->remainSeconds : -1;
}

}  // namespace game
