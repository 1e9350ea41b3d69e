#include "server/SessionHandlers.h"

#include <charconv>

#include "protocol/ReplyStatus.h"
#include "protocol/ValueReader.h"
#include "server/Reply.h"
#include "server/ServerLog.h"

namespace cash {

namespace {

using protocol::ValueReader;

std::string textField(const nlohmann::json& f, const char* key) { return ValueReader::readText(f, key).value_or(""); }

// The next dotted part as a number (non-digits end it); the rest of the text after its dot.
long nextPart(std::string_view& v) {
  auto dot = v.find('.');
  std::string_view part = v.substr(0, dot);
  v = dot == std::string_view::npos ? std::string_view() : v.substr(dot + 1);
  long n = 0;
  std::from_chars(part.data(), part.data() + part.size(), n);
  return n;
}

}  // namespace

bool SessionHandlers::isOlder(std::string_view version, std::string_view latest) {
  while (!version.empty() || !latest.empty()) {
    long a = nextPart(version);
    long b = nextPart(latest);
    if (a != b) return a < b;
  }
  return false;
}

void SessionHandlers::addTo(CashRouter& router) {
  router.add("getserverlist.php", [this](const CashRequest& r) { return serverList(r); });
  router.add("queryredeemban.php", [this](const CashRequest& r) { return banQuery(r); });
  router.add("queryversionupdate.php", [this](const CashRequest& r) { return versionQuery(r); });
  router.add("login.php", [this](const CashRequest& r) { return login(r); });
  router.add("heartbeat.php", [this](const CashRequest& r) { return heartbeat(r); });
}

SessionHandlers::Json SessionHandlers::serverList(const CashRequest& r) {
  if (!s_.config.app(textField(r.fields, "appId"))) return Reply::invalid("unknown appId");
  const bool white = s_.config.isWhite(textField(r.fields, "deviceId"));
  Json reply = Reply::success();
  reply["serverList"] =
      Json::array({Json{{"status", s_.maintenance() ? 2 : 1}, {"urlPrefix", s_.config.urlPrefix}}});
  reply["isWhite"] = white;
  return reply;
}

SessionHandlers::Json SessionHandlers::banQuery(const CashRequest& r) {
  const AppConfig* app = s_.config.app(textField(r.fields, "appId"));
  if (!app) return Reply::invalid("unknown appId");
  Json reply = Reply::success();
  reply["isBan"] = !app->cashOpen;
  return reply;
}

SessionHandlers::Json SessionHandlers::versionQuery(const CashRequest& r) {
  const AppConfig* app = s_.config.app(textField(r.fields, "appId"));
  if (!app) return Reply::invalid("unknown appId");
  Json reply = Reply::success();
  reply["isUpdate"] = isOlder(textField(r.fields, "version"), app->latestVersion);
  reply["downloadUrl"] = app->downloadUrl;
  reply["content"] = app->updateContent;
  return reply;
}

SessionHandlers::Json SessionHandlers::login(const CashRequest& r) {
  const AppConfig* app = s_.config.app(textField(r.fields, "appId"));
  const std::string deviceId = textField(r.fields, "deviceId");
  if (!app) return Reply::invalid("unknown appId");
  if (deviceId.empty()) return Reply::invalid("deviceId is missing");
  // -6 and -5 end the client's cash layer for the run, so they are sent only when meant.
  if (s_.maintenance() && !s_.config.isWhite(deviceId)) {
    return Reply::status(protocol::ReplyStatus::kMaintenance, "maintenance");
  }
  if (s_.banned(deviceId)) return Reply::status(protocol::ReplyStatus::kShowMessage, s_.config.banMessage);
  LoginResult result = s_.store->login(deviceId, app->appId, s_.config.initScore, r.now);
  const std::string sid = s_.sessions->open(result.player.id, deviceId, r.now);
  ServerLog::info("login player " + std::to_string(result.player.id) + (result.firstLogin ? " (first)" : ""));
  return loginReply(result.player, result.firstLogin, sid, isOlder(textField(r.fields, "version"), app->latestVersion),
                    r.now);
}

SessionHandlers::Json SessionHandlers::loginReply(const PlayerRecord& p, bool firstLogin, const std::string& sid,
                                                  bool promptUpdate, std::int64_t now) {
  Json reply = Reply::success();
  reply["serverTime"] = s_.calendar.dateTime(now);
  reply["sid"] = sid;
  reply["playerId"] = p.id;
  reply["score"] = p.score;
  reply["msgId"] = p.msgId;
  reply["redeemCount"] = p.redeemCount;
  if (!s_.config.redeemItems.empty()) reply["redpacketList"] = Reply::redeemItems(s_.config.redeemItems);
  reply["initScore"] = p.initScore;
  reply["firstLogin"] = firstLogin;
  reply["unionId"] = p.unionId;
  reply["nickname"] = p.nickname;
  reply["headImgUrl"] = p.headImgUrl;
  reply["openId"] = p.openId;
  reply["wxshareUrl"] = s_.config.wxshareUrl;
  reply["promptUpdate"] = promptUpdate;
  reply["ticket"] = p.tickets;
  return reply;
}

SessionHandlers::Json SessionHandlers::heartbeat(const CashRequest& r) {
  const Session& session = *r.session;
  Json reply = Reply::success();
  std::int64_t commission = 0;
  s_.store->read([&](SqlConnection& db) {
    commission = db.prepare("SELECT amount FROM balances WHERE player_id = ? AND currency = ?")
                     .bind(1, session.playerId)
                     .bind(2, Currency::kCommission)
                     .scalar();
  });
  reply["requestClaimCommissionPrize"] = commission > 0;
  reply["requestGetNoticeList"] = !session.noticesFetched && !s_.config.notices.empty();
  // A new day resets daily tasks; the client only learns of it by asking for the list.
  reply["requestUpdateEvent"] = session.taskDay != s_.calendar.day(r.now);
  return reply;
}

}  // namespace cash
