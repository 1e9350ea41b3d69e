#include "game/cash/services/RedPacketData.h"

#include "engine/core/World.h"
#include "engine/core/Application.h"
#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/store/PreferenceStore.h"
#include "game/cash/services/CashAddress.h"
#include "game/bridges/WechatManager.h"
#include "game/cash/services/HttpHelper.h"
#include "game/cash/services/ViewContoller.h"
#include "game/foundation/LocalizeUtil.h"
#include "protocol/Endpoints.h"
#include "protocol/ReplyStatus.h"

namespace game {

void RedPacketData::awake() {
  AppID = engine::Application::identifier();
  Version = engine::Application::version();
  Instance = this;
  engine::dontDestroyOnLoad(gameObject());
  Init();
  SetDefaultAdsList();
  if (auto settings = CashSettings::Load(engine::Application::persistentDataPath())) ApplySettings(*settings);
  if (!hasSettings_) return;
  auto* prefs = engine::PreferenceStore::currentOrNull();
  const std::string status = prefs ? prefs->getString("_AF_STATUS") : "";
  // Without an attribution status the attribution kit sends the request on its first report.
  if (status == "Non-organic")
    SendGetServerListRequest(false);
  else if (status == "Organic")
    SendGetServerListRequest(true);
}

void RedPacketData::onDestroy() {
  if (Instance == this) Instance.reset();
}

void RedPacketData::ApplySettings(const CashSettings& settings) {
  EncryptPWD = settings.password;
  updateHosts_ = settings.updateHosts;
  auto url = CashAddress::Secure(settings.serverListUrl);
  if (!url) {
    engine::Log::warning("cash client: the server-list address is not an http or https address; the cash layer stays closed");
    hasSettings_ = false;
    GetServerListUrl.clear();
    return;
  }
  GetServerListUrl = *url;
  hasSettings_ = true;
}

void RedPacketData::Init() {
  deviceID = engine::Device::uniqueId();
  playerExchangeTimes = 1;
  recordList.clear();
  taskLisk.clear();
  redpacketData.clear();
}

RedPacketData::Fields RedPacketData::BuildCommonJson(const std::string& appId, const std::string& deviceId,
                                                     const std::optional<std::string>& sessionId) {
  return protocol::Envelope::common(appId, deviceId, sessionId);
}

RedPacketData::Fields RedPacketData::BuildLoginJson(const Fields& extra) const {
  Fields f = Common();
  if (extra.is_object())
    for (auto it = extra.begin(); it != extra.end(); ++it) f[it.key()] = it.value();
  return f;
}

std::string RedPacketData::GetUrl(std::string_view endpoint) const {
  auto e = protocol::Endpoints::find(endpoint);
  if (!e) return "";
  if (e->form == protocol::TemplateForm::Fixed) return GetServerListUrl;
  if (_urlPrefix.empty()) return "";
  return protocol::Endpoints::url(_urlPrefix, *e);
}

bool RedPacketData::Dropped(Guard guard) const {
  if (!hasSettings_) return true;
  switch (guard) {
    case Guard::None:
      return false;
    case Guard::Ban:
      return isBanLogin;
    case Guard::Full:
      return BanSendHttp();
  }
  return true;
}

void RedPacketData::Post(std::string_view endpoint, const Fields& fields,
                         std::function<void(RedPacketData&, const CashReply&)> handler) {
  const std::string url = GetUrl(endpoint);
  if (url.empty()) {
    // Before the server list there is no address to send to.
    engine::Log::debug("cash request " + std::string(endpoint) + " not sent: no cash server address yet");
    return;
  }
  auto hex = protocol::Envelope::seal(fields, EncryptPWD);
  if (!hex) return;
  engine::Ref<RedPacketData> self(this);
  const std::optional<std::string> sentSid = sid;
  HttpHelper::Request(
      url, MethodTypeInfo::POST, {{std::string(protocol::Envelope::kFormField), *hex}},
      [self, sentSid, handler = std::move(handler)](const std::string& text) {
        if (auto* me = self.get()) handler(*me, CashReply(text, sentSid));
      },
      ResponseTypeInfo::TEXT);
}

bool RedPacketData::Accept(const CashReply& reply, std::string_view logPrefix, bool alwaysLog) const {
  if (!reply.IsObject()) {
    engine::Log::debug("Http Request None");
    return false;
  }
  if (alwaysLog || isPrintLog) engine::Log::debug(std::string(logPrefix) + reply.Redacted());
  return reply.HasResult();
}

void RedPacketData::SendStandard(std::string_view endpoint, const Fields& fields, Guard guard, ReplyRules rules,
                                 SuccessHandler onSuccess) {
  if (Dropped(guard)) return;
  Post(endpoint, fields,
       [prefix = std::string(rules.logPrefix), errorLog = rules.errorLog, hide = rules.hideLoading,
        onSuccess = std::move(onSuccess)](RedPacketData& me, const CashReply& reply) {
         if (hide) HideLoading();
         if (!me.Accept(reply, prefix, false)) return;
         if (reply.IsSuccess()) {
           onSuccess(me, reply);
         } else if (reply.IsError()) {
           if (errorLog) engine::Log::debug(errorLog);
           me.RestartLogin(reply);
         }
       });
}

RecordItem RedPacketData::ReadRecord(const Json& entry, bool wholeAmount) {
  RecordItem item;
  if (auto t = CashReply::TextOf(entry, "payTime")) item.time = *t;
  if (wholeAmount) {
    if (auto a = CashReply::IntOf(entry, "amount")) item.amount = static_cast<float>(*a);
  } else if (auto a = CashReply::DoubleOf(entry, "amount")) {
    item.amount = static_cast<float>(*a);
  }
  if (auto c = CashReply::TextOf(entry, "resultCode")) item.resultCode = *c;
  return item;
}

void RedPacketData::HttpRequest(std::string_view endpoint, const Fields& json, Action successAction,
                                Action failAction) {
  Post(endpoint, json, [successAction, failAction](RedPacketData& me, const CashReply& reply) {
    if (!me.Accept(reply, "", false)) return;
    if (reply.IsSuccess()) {
      if (successAction) successAction(reply);
    } else if (failAction) {
      failAction(reply);
    }
  });
}

bool RedPacketData::Complete(const CashReply& reply, std::string_view request,
                             std::initializer_list<CashReply::Need> needs) {
  const std::string missing = reply.FirstMissing(needs);
  if (missing.empty()) return true;
  engine::Log::warning("cash reply to " + std::string(request) + " lacks \"" + missing + "\"; nothing changed");
  return false;
}

void RedPacketData::RestartLogin(const CashReply& reply) {
  auto status = reply.Int("status");
  if (!status) return;
  switch (*status) {
    case protocol::ReplyStatus::kMaintenance:
      SystemMaintenance();
      break;
    case protocol::ReplyStatus::kShowMessage:
      if (auto msg = reply.Text("retMsg"); msg && !msg->empty()) ShowMessage("Text_option_title", *msg, 30);
      break;
    case protocol::ReplyStatus::kLogInAgain:
      // A refusal of a session this client has already replaced needs no second login.
      if (reply.sentSid() == sid) InitLogin(false);
      break;
    default:
      break;
  }
}

void RedPacketData::ShowMessage(const std::string& titleKey, const std::string& content, int font) {
  ViewContoller::ShowMessageUI(LocalizeUtil::GetText(titleKey), content, font, "", nullptr);
}

void RedPacketData::HideLoading() {
  if (auto* vc = ViewContoller::instance()) vc->StopLoading();
}

bool RedPacketData::GetRedPacketEntry() const {
  return !isBan && !isBanLogin && !_bIsWebStatus && WechatManager::isWechatInit;
}

bool RedPacketData::IsAllowedDownloadUrl(const std::string& url) const {
  const std::string host = CashAddress::Host(url);
  if (host.empty() || !CashAddress::Secure(url)) return false;
  if (host == CashAddress::Host(GetServerListUrl) || host == CashAddress::Host(_urlPrefix)) return true;
  for (const auto& allowed : updateHosts_)
    if (host == CashAddress::Host("https://" + allowed) || host == allowed) return true;
  return false;
}

int RedPacketData::GetPlayerCoins() { return 0; }

}  // namespace game
