#include "game/bridges/WechatManager.h"

#include <random>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/net/HttpClient.h"
#include "engine/store/EncryptedStore.h"
#include "game/bridges/WechatAndroid.h"
#include "game/cash/services/RedPacketData.h"
#include "game/cash/services/ViewContoller.h"
#include "game/foundation/LocalizeUtil.h"

namespace game {

namespace {

nlohmann::json parseObject(const std::string& text) {
  auto j = nlohmann::json::parse(text, nullptr, false);
  return j.is_object() ? j : nlohmann::json();
}

// A reply's value as text, whether it came as a text or a number.
std::string text(const nlohmann::json& j, const char* key) {
  auto it = j.find(key);
  if (it == j.end() || it->is_null()) return "";
  return it->is_string() ? it->get<std::string>() : it->dump();
}

// Which identity fields came, never their values.
void logPresent(const nlohmann::json& j, std::initializer_list<const char*> keys) {
  std::string line = "chat-app identity fields present:";
  for (const char* k : keys)
    if (j.contains(k)) line += std::string(" ") + k;
  engine::Log::info(line);
}

void sendBind() {
  if (auto* cash = RedPacketData::Instance.get())
    cash->SendWechatBindRequest(WechatManager::unionid, WechatManager::userName, WechatManager::headimgurl,
                                WechatManager::openid);
}

}  // namespace

std::string WechatManager::NewState() {
  static constexpr std::string_view kAlnum = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device rd;
  std::uniform_int_distribution<size_t> pick(0, kAlnum.size() - 1);
  std::string s;
  for (int i = 0; i < 22; ++i) s += kAlnum[pick(rd)];
  return s;
}

void WechatManager::ResetForTests() {
  userName.clear();
  headimgurl.clear();
  openid.clear();
  unionid.clear();
  access_token.clear();
  refresh_token.clear();
  wechatState.clear();
  Callback = nullptr;
  isWechatInit = false;
  isWechatInstalled = false;
}

void WechatManager::awake() {
  Instance = this;
  gameObject()->setName(kObjectName);
  engine::World::current().dontDestroyOnLoad(gameObject());
  onMessage("OnCheckInstalled", [this](const std::string& t) { OnCheckInstalled(t); });
  onMessage("OnLoginRequestSuccess", [this](const std::string& t) { OnLoginRequestSuccess(t); });
  onMessage("OnSubscribeRequestResult", [this](const std::string& t) { OnSubscribeRequestResult(t); });
  for (const char* logged : {"OnLoginRequestFail", "OnShareRequestSuccess", "OnShareRequestFail"})
    onMessage(logged, [name = std::string(logged)](const std::string& t) { engine::Log::info(name + ": " + t); });
  // The plugin's listener calls come by name too; they belong to the plugin wrapper.
  onMessage("onLoginSuccess", [](const std::string& t) { WechatAndroid::Instance().onLoginSuccess(t); });
  onMessage("onLoginFailed", [](const std::string& t) { WechatAndroid::Instance().onLoginFailed(t); });
  if (appid.empty() || secret.empty()) {
    engine::Log::error("数据不可为空");
    return;
  }
  WechatAndroid::Instance().Initialize(appid, secret, kObjectName);
  loginSubscription_ = WechatAndroid::Instance().SubscribeLogin([self = engine::Ref<WechatManager>(this)](
                                                                   bool ok, const std::string& info) {
    if (self) self->OnLogin(ok, info);
  });
  isWechatInit = true;
  engine::Log::debug("chat-app plugin initialised");
}

void WechatManager::onDestroy() {
  if (loginSubscription_) WechatAndroid::Instance().UnsubscribeLogin(loginSubscription_);
}

bool WechatManager::IsWXAppInstalled() { return WechatAndroid::Instance().IsWXAppInstalled(); }

bool WechatManager::WechatIsEffect() {
  return !unionid.empty() && !userName.empty() && !headimgurl.empty() && !openid.empty();
}

void WechatManager::SetUserInfo(const std::string& uid, const std::string& name, const std::string& headUrl,
                                const std::string& openId) {
  unionid = uid;
  userName = name;
  headimgurl = headUrl;
  openid = openId;
}

void WechatManager::CheckBind(std::function<void()> callback) {
  Callback = std::move(callback);
  if (WechatIsEffect()) {
    auto cb = std::move(Callback);
    Callback = nullptr;
    if (cb) cb();
    return;
  }
  wechatState = NewState();
  WechatAndroid::Instance().Login(wechatState);
}

void WechatManager::IdentityComplete() {
  auto cb = std::move(Callback);
  Callback = nullptr;
  if (cb) cb();
  sendBind();
}

void WechatManager::OnLogin(bool success, const std::string& info) {
  if (!success) {
    engine::Log::error("chat-app login failed: " + info);
    return;
  }
  auto j = parseObject(info);
  if (j.is_null()) j = nlohmann::json::object();
  logPresent(j, {"name", "unionId", "headImageUrl", "openId"});
  for (const char* k : {"name", "unionId", "headImageUrl", "openId"})
    if (!j.contains(k)) return;
  SetUserInfo(text(j, "unionId"), text(j, "name"), text(j, "headImageUrl"), text(j, "openId"));
  IdentityComplete();
}

void WechatManager::OnCheckInstalled(const std::string& t) { isWechatInstalled = t == "1"; }

void WechatManager::OnLoginRequestSuccess(const std::string& t) {
  // The code is a credential: the log says only that the answer came.
  engine::Log::info("chat-app login answered");
  const size_t comma = t.find(',');
  if (comma == std::string::npos) return;
  const std::string code = t.substr(0, comma);
  std::string state = t.substr(comma + 1);
  if (size_t more = state.find(','); more != std::string::npos) state.resize(more);
  if (wechatState.empty() || state != wechatState) {
    engine::Log::warning("Stste Error");
    return;
  }
  // One answer per login: a replayed answer finds no state to match.
  wechatState.clear();
  if (code.empty()) {
    engine::Log::error("Code Empty Error");
    return;
  }
  RequestForAccessToken(code);
}

void WechatManager::OnSubscribeRequestResult(const std::string& t) {
  engine::Log::info("chat-app subscribe result: " + t);
  const size_t comma = t.find(',');
  if (comma == std::string::npos) return;
  std::string action = t.substr(comma + 1);
  if (size_t more = action.find(','); more != std::string::npos) action.resize(more);
  engine::Log::info("action = " + action);
}

void WechatManager::Get(const std::string& path, const Fields& query,
                        void (WechatManager::*onReply)(const std::string&)) {
  engine::HttpForm form;
  for (const auto& [k, v] : query) form.addField(k, v);
  const std::string url = oauthHost + path + "?" + form.urlEncoded();
  engine::HttpClient::current().get(url, [self = engine::Ref<WechatManager>(this), onReply](const engine::HttpResponse& r) {
    std::string body;
    if (self && ReadReply(r, body)) (self.get()->*onReply)(body);
  });
}

bool WechatManager::ReadReply(const engine::HttpResponse& r, std::string& body) {
  if (!r.ok) {
    engine::Log::warning("Http Request Error");
    return false;
  }
  auto j = parseObject(r.body);
  if (j.is_null()) {
    engine::Log::warning("Http Request None");
    return false;
  }
  if (j.contains("errcode")) {
    engine::Log::warning("Error errcode:" + text(j, "errcode") + ", errmsg:" + text(j, "errmsg"));
    return false;
  }
  body = r.body;
  return true;
}

void WechatManager::RequestForAccessToken(const std::string& code) {
  // Query fields in the service's order: appid, secret, code, grant_type.
  Get("/sns/oauth2/access_token",
      {{"appid", appid}, {"secret", secret}, {"code", code}, {"grant_type", "authorization_code"}},
      &WechatManager::OnTokenReply);
}

void WechatManager::OnTokenReply(const std::string& body) {
  auto j = parseObject(body);
  if (!j.contains("access_token")) return;
  // Another account's answer leaves the stored identity whole: its open id would pair with our union id.
  if (j.contains("unionid") && !unionid.empty() && text(j, "unionid") != unionid) {
    ViewContoller::ShowMessageUI(LocalizeUtil::GetText("Text_option_title"),
                                 LocalizeUtil::GetText("Text_wechat_diffrent_tip"), 30, "");
    return;
  }
  access_token = text(j, "access_token");
  refresh_token = text(j, "refresh_token");
  openid = text(j, "openid");
  RequestForUserInfo();
}

void WechatManager::RequestForRefesh() {
  refresh_token = engine::EncryptedStore::current().getString(KEY_REFRESH_TOKEN);
  if (refresh_token.empty()) return;
  Get("/sns/oauth2/refresh_token",
      {{"appid", appid}, {"grant_type", "refresh_token"}, {"refresh_token", refresh_token}},
      &WechatManager::OnRefreshReply);
}

void WechatManager::OnRefreshReply(const std::string& body) {
  auto j = parseObject(body);
  if (!j.contains("access_token")) return;
  access_token = text(j, "access_token");
  refresh_token = text(j, "refresh_token");
  // A long-lived credential: kept only in the encrypted store.
  engine::EncryptedStore::current().setString(KEY_REFRESH_TOKEN, refresh_token);
  openid = text(j, "openid");
  RequestForUserInfo();
}

void WechatManager::RequestForUserInfo() {
  Get("/sns/userinfo", {{"access_token", access_token}, {"openid", openid}}, &WechatManager::OnUserInfoReply);
}

void WechatManager::OnUserInfoReply(const std::string& body) {
  auto j = parseObject(body);
  logPresent(j, {"openid", "nickname", "headimgurl", "unionid"});
  openid = text(j, "openid");
  userName = text(j, "nickname");
  headimgurl = text(j, "headimgurl");
  if (j.contains("unionid")) unionid = text(j, "unionid");
  IdentityComplete();
}

void WechatManager::RequestForLogin() { engine::Log::error("wechat error"); }

void WechatManager::RequestForShareWebPage(int scene, const std::string& url, const std::string& title,
                                           const std::string& description, const std::string&) {
  if (!Instance) {
    engine::Log::error("wechat error0");
    return;
  }
  if (!IsWXAppInstalled()) {
    engine::Log::info("wechat not installed");
    return;
  }
  WechatAndroid::Instance().ShareWebpage(scene, url, title, description);
}

void WechatManager::RequestShareInviteCode() {
  const std::string link = RedPacketData::Instance ? RedPacketData::Instance->wxshareLink : "";
  RequestForShareWebPage(0, link, LocalizeUtil::GetText("Text_game_name"), LocalizeUtil::GetText("Text_share_friend"),
                         "");
}

void WechatManager::RequestForShareText(int scene, const std::string& content) {
  if (!Instance) {
    engine::Log::error("wechat error0");
    return;
  }
  if (!IsWXAppInstalled()) {
    engine::Log::info("wechat not installed");
    return;
  }
  WechatAndroid::Instance().ShareText(scene, content, "");
  RequestShareInviteCode();
}

void WechatManager::RequestShareWebWithPublic() {
  RequestForShareWebPage(0, openPublicUrlString, LocalizeUtil::GetText("Text_game_name"),
                         LocalizeUtil::GetText("bind_announcement_tip"), "");
}

}  // namespace game
