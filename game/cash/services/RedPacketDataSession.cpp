// The cash client's session: server list, ban and version queries, login, heartbeat, retries,
// maintenance and the server's seconds-of-day clock.
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/store/PreferenceStore.h"
#include "game/cash/screens/ButtonRedPacket.h"
#include "game/cash/services/CashAddress.h"
#include "game/bridges/WechatManager.h"
#include "game/bridges/AppsflyerMgr.h"
#include "game/cash/services/CashDay.h"
#include "game/cash/services/DataManager.h"
#include "game/cash/services/LocalSaveMgr.h"
#include "game/cash/services/RedPacketData.h"
#include "game/cash/services/ViewContoller.h"
#include "game/foundation/LocalizeUtil.h"
#include "protocol/ReplyStatus.h"
#include "protocol/ValueReader.h"

namespace game {

namespace {
using K = CashReply::Kind;
// Analytics values are capped: a failed reply may be a whole error page.
std::string capped(const std::string& text) { return text.size() > 200 ? text.substr(0, 200) : text; }
}  // namespace

// Assigning replaces whatever the three lists held, so a repeated call gives the same order again.
void RedPacketData::SetDefaultAdsList() {
  for (auto* list : {&_adsShowSortList, &_bannerShowSortList, &_nativeShowSortList}) *list = {"Plurion", "Topon"};
}

// The server-list, ban and login requests share one failure counter, so failures of different
// steps add up until a handler sets it to zero. Each failure is tracked, including the last one,
// but once the count passes kMaxRetries no further attempt is scheduled.
void RedPacketData::CountFailure(const char* analyticsEvent, const std::string& reply, void (RedPacketData::*retry)()) {
  AppsflyerMgr::TrackEvent(analyticsEvent, capped(reply));
  requestCount += 1;
  if (requestCount <= kMaxRetries) invoke([this, retry] { (this->*retry)(); }, static_cast<float>(kRetrySeconds));
}

void RedPacketData::SendGetServerListRequest(bool isOrganic) {
  engine::Log::info(std::string("cash server-list request (organic ") + (isOrganic ? "true" : "false") + ")" +
                    (hasSettings_ ? "" : " not sent: no cash settings"));
  if (!hasSettings_) return;
  // Kept because a retry is called without arguments; ServerListRetry reads the flag back from
  // here.
  lastOrganic_ = isOrganic;
  Fields f = Fields::object();
  f["appId"] = AppID;
  f["deviceId"] = deviceID;
  f["serviceId"] = "scorecenter";
  f["channelId"] = kChannelId;
  f["version"] = Version;
  f["isOrganic"] = isOrganic;
  Post("getserverlist.php", f, [](RedPacketData& me, const CashReply& r) { me.OnServerListReply(r); });
}

void RedPacketData::ServerListRetry() { SendGetServerListRequest(lastOrganic_); }

void RedPacketData::OnServerListReply(const CashReply& reply) {
  if (!reply.IsObject()) {
    engine::Log::debug("Http Request None");
    CountFailure("请求服务器列表失败1", reply.raw(), &RedPacketData::ServerListRetry);
    return;
  }
  Accept(reply, "服务器列表 jsonString:", true);
  // Any object counts as an answer, even one reporting an error, so the next step starts with its
  // full number of retries.
  requestCount = 0;
  // An "error" stops the start-up for this run: the cash layer stays closed.
  if (!reply.IsSuccess()) return;
  const auto& list = reply.List("serverList");
  if (!list.empty()) {
    const auto& entry = list[0];
    auto status = CashReply::IntOf(entry, "status");
    auto prefix = CashReply::TextOf(entry, "urlPrefix");
    auto white = reply.Bool("isWhite");
    // A missing prefix also leaves this empty, which is why the missing fields are tested and
    // reported before the address is.
    auto secure = prefix ? CashAddress::Secure(*prefix) : std::nullopt;
    if (!status || !prefix || !white) {
      engine::Log::warning("cash server list lacks a status, a urlPrefix or isWhite; the cash layer stays closed");
      return;
    }
    if (!secure) {
      engine::Log::warning("cash server list hands out an address that is not http or https; the cash layer stays closed");
      return;
    }
    // These fields are written only after every check has passed, so a rejected entry leaves the
    // earlier address and status in place.
    _intWebStatus = *status;
    _urlPrefix = *secure;
    _isWhite = *white;
    // Status 2 means maintenance for players who are not white-listed: status 2 with isWhite false
    // shows the message, while status 2 with isWhite true goes on to the ban query.
    _bIsWebStatus = _intWebStatus == 2 && !_isWhite;
    if (_bIsWebStatus) {
      ShowMessage("Text_option_title", LocalizeUtil::GetText("Text_webMaintance"), 30);
    } else {
      engine::Log::debug("server is nomal or is white");
      SendQueryBanRequest();
    }
  }
  // Reached during maintenance and with an empty list too, so an update can be offered although no
  // login follows.
  SendGetVersionUpdate();
}

void RedPacketData::SendQueryBanRequest() {
  if (Dropped(Guard::Full)) return;
  Fields f = Fields::object();
  f["appId"] = AppID;
  f["version"] = Version;
  Post("queryredeemban.php", f, [](RedPacketData& me, const CashReply& r) { me.OnQueryBanReply(r); });
}

void RedPacketData::OnQueryBanReply(const CashReply& reply) {
  if (!reply.IsObject()) {
    engine::Log::debug("Http Request None");
    CountFailure("请求红包开关失败1", reply.raw(), &RedPacketData::SendQueryBanRequest);
    return;
  }
  Accept(reply, "请求红包开关", true);
  requestCount = 0;
  if (reply.IsSuccess()) {
    // An incomplete reply returns before isBan changes, and no login is started from it.
    if (!Complete(reply, "queryredeemban", {{"isBan", K::JsonBool}})) return;
    isBan = *protocol::ValueReader::readJsonBool(reply.json(), "isBan");
    // The ban answer is the gate to login: a banned player's start-up ends here. Passing true lets
    // the login reply raise the update prompt.
    if (!isBan) InitLogin(true);
  } else if (reply.IsError()) {
    engine::Log::debug("QueryBan Error");
    if (auto status = reply.Text("status")) AppsflyerMgr::TrackEvent("请求红包开关失败2", *status);
    RestartLogin(reply);
  }
}

void RedPacketData::SendGetVersionUpdate() {
  if (!hasSettings_) return;
  Fields f = Fields::object();
  // Sends the application's own identifier and version, not the AppID and Version that the other
  // requests carry.
  f["appId"] = engine::Application::identifier();
  f["version"] = engine::Application::version();
  Post("queryversionupdate.php", f, [](RedPacketData& me, const CashReply& r) { me.OnVersionReply(r); });
}

void RedPacketData::OnVersionReply(const CashReply& reply) {
  // A failure here is neither counted nor retried, as the login steps do not wait for this reply.
  if (!Accept(reply, "版本更新 jsonString:", false) || !reply.IsSuccess()) return;
  auto isUpdate = reply.Bool("isUpdate");
  auto url = reply.Text("downloadUrl");
  auto content = reply.Text("content");
  // The presence tests come first because isUpdate may be empty and must not be dereferenced then.
  if (!isUpdate || !url || !content || !*isUpdate) return;
  if (!IsAllowedDownloadUrl(*url)) {
    engine::Log::warning("cash version reply names an update page on a host that is not the cash server's; not offered");
    return;
  }
  if (auto* vc = ViewContoller::instance())
    vc->CreateView(ENUM_VIEWS::UpdateVersion, ViewContoller::Parameters{{"url", *url}, {"content", *content}});
}

void RedPacketData::InitLogin(bool isPopUpdate) {
  // Every refusal comes before the in-flight flag is set, so a refused call cannot block a later
  // one. The flag itself keeps two logins from running at once.
  if (isBanLogin || _isSendLogin || _bIsWebStatus || !hasSettings_ || GetUrl("login.php").empty()) return;
  _isSendLogin = true;
  Fields f = Fields::object();
  f["appId"] = AppID;
  f["deviceId"] = deviceID;
  f["version"] = Version;
  Post("login.php", f, [isPopUpdate](RedPacketData& me, const CashReply& r) { me.OnLoginReply(r, isPopUpdate); });
}

void RedPacketData::OnLoginReply(const CashReply& reply, bool isPopUpdate) {
  // Cleared before any branch can return; left true, it would make InitLogin refuse every later
  // attempt.
  _isSendLogin = false;
  if (!reply.IsObject()) {
    engine::Log::debug("Http Request None");
    CountFailure("请求登录红包失败1", reply.raw(), &RedPacketData::ReInitLogin);
    return;
  }
  Accept(reply, "请求登录红包返回", true);
  // An object without a result ends the attempt quietly: the counter is cleared, nothing is
  // applied and no retry is scheduled.
  if (!reply.HasResult()) {
    requestCount = 0;
    return;
  }
  if (reply.IsSuccess()) {
    // Every field is checked before any is applied: a bad reply leaves the client logged out and is
    // retried like a failed one (so a server that keeps answering badly is asked at most five times).
    const bool complete =
        Complete(reply, "login",
                 {{"serverTime", K::Text}, {"sid", K::Text}, {"playerId", K::Int}, {"score", K::Int},
                  {"msgId", K::Int}, {"redeemCount", K::Int}, {"initScore", K::Int}, {"firstLogin", K::Bool},
                  {"unionId", K::Text}, {"nickname", K::Text}, {"headImgUrl", K::Text}, {"wxshareUrl", K::Text},
                  {"promptUpdate", K::Bool}});
    // The date is read only when the reply is complete, so the dereference of serverTime relies on
    // this order of the two tests.
    if (!complete || !CashDay::Read(*reply.Text("serverTime"))) {
      if (complete) engine::Log::warning("cash reply to login has a serverTime that is not a date; nothing changed");
      CountFailure("请求登录红包失败1", "incomplete", &RedPacketData::ReInitLogin);
      return;
    }
    // Reset only after the checks above; done earlier, a server that keeps sending bad replies
    // would be asked without end.
    requestCount = 0;
    ApplyLogin(reply, isPopUpdate);
    return;
  }
  requestCount = 0;
  const auto status = reply.Int("status");
  // Assigned on each failure, so another status lifts an earlier ban. A reply without a status
  // matches neither value and gives false.
  isBanLogin = status == protocol::ReplyStatus::kShowMessage || status == protocol::ReplyStatus::kLogInAgain;
  engine::Log::info("loginFailed");
  AppsflyerMgr::TrackEvent("请求登录红包失败2", reply.Text("status").value_or(""));
  if (status == protocol::ReplyStatus::kMaintenance) SystemMaintenance();
}

// Expects a reply that OnLoginReply has already checked, since the required fields are
// dereferenced without a test. Only redpacketList, openId and ticket may be absent.
void RedPacketData::ApplyLogin(const CashReply& reply, bool isPopUpdate) {
  isLogin = true;
  isBanLogin = false;
  serverTime = *reply.Text("serverTime");
  DataManager::UpdateServerTime(serverTime);
  sid = *reply.Text("sid");
  playerId = *reply.Int("playerId");
  score = *reply.Int("score");
  ScoreSessionIndex = *reply.Int("msgId");
  ScoreEvent();
  playerExchangeTimes = *reply.Int("redeemCount");
  if (reply.Has("redpacketList")) SetRedpacketData(reply.List("redpacketList"));
  SendLoginEvent();
  initScore = *reply.Int("initScore");
  isFirstLogin = *reply.Bool("firstLogin");
  StartServerceTime(serverTime);
  LocalSaveMgr::UpdateFirstLogin(isFirstLogin);
  std::string union_ = *reply.Text("unionId");
  auto* prefs = engine::PreferenceStore::currentOrNull();
  // The stored id is a fallback and never overrides one sent by the server.
  if (union_.empty() && prefs && prefs->hasKey("wx_unionid")) union_ = prefs->getString("wx_unionid");
  WechatManager::SetUserInfo(union_, *reply.Text("nickname"), *reply.Text("headImgUrl"),
                             reply.Text("openId").value_or(""));
  // The chat-app bridge shares the page of wxshareLink; the invitation data replaces it with its own.
  if (wxshareLink.empty()) wxshareLink = *reply.Text("wxshareUrl");
  // Needs both the caller's permission and the server's wish.
  isPromptUpdate = isPopUpdate && *reply.Bool("promptUpdate");
  if (auto ticket = reply.Int("ticket")) _intPlayerTicket = *ticket;
  AppsflyerMgr::TrackEvent("请求登录红包成功", "1");
  // A pending retry and an earlier heartbeat go; the heartbeat starts again.
  cancelInvoke();
  // The first beat comes after one second and the next ones every 360 seconds. This must follow
  // the cancel, which would otherwise remove the new heartbeat as well.
  invokeRepeating([this] { HeartBeat(); }, 1.0f, 360.0f);
  ButtonRedPacket::SetActiveButton(true);
  SendSignDataRequest(false);
}

void RedPacketData::SendLoginEvent() {
  SendPlayerEventRequest(static_cast<int>(TargetType::FINISH_COUNT), static_cast<int>(FinshCountID::LOGIN_COUNT), 0, 1);
}

void RedPacketData::SendHeartBbeatRequest() {
  SendStandard("heartbeat.php", Common(), Guard::Full, {"心跳 jsonString:", "loginFailed"},
               &RedPacketData::OnHeartbeatReply);
}

void RedPacketData::OnHeartbeatReply(const CashReply& reply) {
  // All three flags must be present before any is acted on; after that each one starts its own
  // request independently.
  if (!Complete(reply, "heartbeat",
                {{"requestClaimCommissionPrize", K::Bool}, {"requestGetNoticeList", K::Bool},
                 {"requestUpdateEvent", K::Bool}}))
    return;
  if (*reply.Bool("requestClaimCommissionPrize")) SendClaimInvitePrizeRequest();
  if (*reply.Bool("requestGetNoticeList")) SendGetdAnnouncement();
  if (*reply.Bool("requestUpdateEvent")) SendGetTaskListRequest();
}

void RedPacketData::SystemMaintenance() {
  // Tested before the flag is set below, so repeated maintenance replies show the message once.
  // The flag then makes InitLogin refuse.
  if (!_bIsWebStatus) ShowMessage("Text_option_title", LocalizeUtil::GetText("raiders_result7"), 30);
  _intWebStatus = 2;
  _bIsWebStatus = true;
  CloseRedPacked();
}

void RedPacketData::CloseRedPacked() {
  ButtonRedPacket::SetActiveButton(false);
  HideLoading();
}

void RedPacketData::StartServerceTime(const std::string& time) {
  auto when = CashDay::Read(time);
  // An unreadable time leaves both the clock's value and its running state as they were.
  if (!when) return;
  _serverTime = CashDay::SecondsOfDay(*when);
  // A second routine would advance the same value twice a second, so a running clock only gets the
  // new time.
  if (_bIsServerUpdate) return;
  _bIsServerUpdate = true;
  startRoutine(ServerClock());
}

engine::Routine RedPacketData::ServerClock() {
  while (true) {
    // A closed cash layer ends the clock for good; a later login only resets its value.
    if (!_bIsServerUpdate || !GetRedPacketEntry()) co_return;
    _serverTime += 1;
    // Wraps at midnight: MAX_TIME - 1 steps to MAX_TIME and becomes 0.
    if (_serverTime >= MAX_TIME) _serverTime -= MAX_TIME;
    co_await engine::seconds(1);
  }
}

}  // namespace game
