// The requests for tasks, withdrawals and their records, the chat-app check and binding, invitations,
// commissions, announcements, the score rebirth and the dividends.
#include "engine/core/Log.h"
#include "game/cash/activities/ScratchCardData.h"
#include "game/cash/activities/ShareData.h"
#include "game/bridges/WechatManager.h"
#include "game/cash/services/CashListCheck.h"
#include "game/cash/services/ProfitDataMgr.h"
#include "game/cash/services/RedPacketData.h"
#include "game/cash/services/ViewContoller.h"
#include "game/foundation/LocalizeUtil.h"
#include "protocol/ValueReader.h"

namespace game {

namespace {
using K = CashReply::Kind;
using Json = nlohmann::json;

bool scoreTripleComplete(const CashReply& reply) {
  return !reply.Has("score") ||
         reply.FirstMissing({{"score", K::Int}, {"msgId", K::Int}, {"changeScoreList", K::List}}).empty();
}
}  // namespace

void RedPacketData::SendGetTaskListRequest() {
  SendStandard("updateevent.php", Common(), Guard::Full, {"jsonString:"}, &RedPacketData::OnTaskListReply);
}

void RedPacketData::OnTaskListReply(const CashReply& reply) {
  if (!Complete(reply, "updateevent", {{"score", K::Int}, {"msgId", K::Int}, {"changeScoreList", K::List}})) return;
  if (!CashListCheck::OptionalLists(reply.json())) {
    engine::Log::warning("cash reply to updateevent has a broken task list; nothing changed");
    return;
  }
  UpdateScore(*reply.Int("score"), *reply.Int("msgId"), reply.List("changeScoreList"), true);
  if (reply.Has("taskList")) {
    taskLisk.clear();
    SetTaskList(reply.List("taskList"));
  }
}

void RedPacketData::GetRedPacket(const std::string& uid, int index, const std::string& openid, int way) {
  if (Dropped(Guard::Full)) return;
  unionId = uid;
  Fields f = Common();
  f["type"] = index;
  f["unionId"] = uid;
  f["openId"] = openid;
  f["way"] = way;
  if (index == 2 && IsRedpacketDataContainKey(20)) f["extType"] = 20;
  Post("redeem.php", f, [](RedPacketData& me, const CashReply& reply) {
    if (!me.Accept(reply, "jsonString:", false)) return;
    me.OnRedeemReply(reply);
  });
}

void RedPacketData::OnRedeemReply(const CashReply& reply) {
  auto code = reply.Int("retCode");
  if (!code) return;
  const char* reason = nullptr;
  switch (*code) {
    case 0: {
      if (!Complete(reply, "redeem", {{"score", K::Int}, {"msgId", K::Int}, {"redeemCount", K::Int}}) ||
          !CashListCheck::OptionalLists(reply.json()))
        return;
      SendGetExchangeRecordListRequest();
      AdoptScore(*reply.Int("score"), *reply.Int("msgId"));
      playerExchangeTimes = *reply.Int("redeemCount");
      ShowMessage("Text_exchange_tip", LocalizeUtil::GetText("Text_exchange_success"), 30);
      if (reply.Has("redpacketList")) SetRedpacketData(reply.List("redpacketList"));
      ViewContoller::RefreshView(ENUM_VIEWS::WITH_DRAWAL);
      return;
    }
    case -1:
      reason = "Text_exchange_reason_type";
      break;
    case -2:
      reason = "Text_exchange_reason_enough";
      break;
    case -3:
      reason = "Text_exchange_reason_bind";
      break;
    case -4:
      reason = "Text_exchange_fail";
      break;
    default:
      if (reply.IsError()) RestartLogin(reply);
      return;
  }
  ShowMessage("Text_exchange_tip", LocalizeUtil::GetText(reason), 30);
}

void RedPacketData::SendPlayerExchangeRequest(int index) {
  const std::string& openId = WechatManager::GetWXOpenid();
  GetRedPacket(WechatManager::GetUnionID(), index, openId, openId.empty() ? 2 : 1);
}

void RedPacketData::SendGetExchangeRecordListRequest() {
  if (Dropped(Guard::Full)) return;
  Post("getredeemrecord.php", Common(), [](RedPacketData& me, const CashReply& reply) { me.OnRedeemRecordReply(reply); });
}

void RedPacketData::OnRedeemRecordReply(const CashReply& reply) {
  if (!reply.IsObject()) {
    engine::Log::debug("Http Request None");
    return;
  }
  if (isPrintLog) engine::Log::debug("jsonString:" + reply.Redacted());
  if (reply.IsSuccess() && !reply.Has("recordList")) {
    Complete(reply, "getredeemrecord", {{"recordList", K::List}});
    return;
  }
  recordList.clear();
  if (reply.IsSuccess()) {
    for (const auto& e : reply.List("recordList")) recordList.push_back(ReadRecord(e, false));
  } else if (reply.IsError()) {
    RestartLogin(reply);
  }
}

void RedPacketData::SendCheckRequest(const std::string& uid, std::function<void()> callback) {
  Fields f = Fields::object();
  f["appId"] = AppID;
  f["unionId"] = uid;
  SendStandard("queryauthentication.php", f, Guard::Full, {"jsonString:", "Check Error"},
               [callback](RedPacketData& me, const CashReply& reply) {
                 if (!Complete(reply, "queryauthentication", {{"isAuth", K::JsonBool}})) return;
                 me.isAuth = *protocol::ValueReader::readJsonBool(reply.json(), "isAuth");
                 if (callback) callback();
               });
}

void RedPacketData::SendWechatBindRequest(const std::string& uid, const std::string& nickname,
                                          const std::string& headimgurl, const std::string& openid) {
  engine::Log::info(std::string("cash chat-app bind request") + (Dropped(Guard::Full) ? " not sent" : ""));
  if (Dropped(Guard::Full)) return;
  Fields f = Common();
  f["unionId"] = uid;
  f["nickname"] = nickname;
  f["headImgUrl"] = headimgurl;
  f["openId"] = openid;
  Post("bindweixin.php", f, [](RedPacketData& me, const CashReply& reply) {
    if (!reply.IsObject()) {
      engine::Log::debug("Http Request None");
      return;
    }
    if (me.isPrintLog) engine::Log::debug("wechat bind jsonString:" + reply.Redacted());
    if (reply.IsSuccess())
      engine::Log::info("wechat bind success");
    else if (reply.IsError())
      me.RestartLogin(reply);
    if (reply.Int("status") == -5)
      WechatManager::SetUserInfo("", "", "", "");
    else
      ViewContoller::CloseView(ENUM_VIEWS::RedGuide);
  });
}

void RedPacketData::SendGetInviteRequest() {
  SendStandard("getinvitedata.php", Common(), Guard::Full, {"分享数据 jsonString:"}, &RedPacketData::OnInviteReply);
}

void RedPacketData::OnInviteReply(const CashReply& reply) {
  if (!Complete(reply, "getinvitedata", {{"inviteCode", K::Text}, {"wxshareLink", K::Text}, {"bindInvitePrize", K::Int}}))
    return;
  if (!reply.Has("parentInviteCode")) {
    Complete(reply, "getinvitedata", {{"parentInviteCode", K::Text}});
    return;
  }
  inviteCode = *reply.Text("inviteCode");
  parentInviteCode = reply.Text("parentInviteCode").value_or("");
  wxshareLink = *reply.Text("wxshareLink");
  ShareData::SetBingInvitePrize(*reply.Int("bindInvitePrize"));
}

void RedPacketData::SendGetInvitePrizeRequest() {
  SendStandard("getcommissionprizerecord.php", Common(), Guard::Full, {"分享奖励数据 jsonString:"},
               &RedPacketData::OnCommissionRecordReply);
}

void RedPacketData::OnCommissionRecordReply(const CashReply& reply) {
  if (!Complete(reply, "getcommissionprizerecord", {{"recordList", K::List}})) return;
  ShareData::SetShareData(reply.List("recordList"));
}

void RedPacketData::SendClaimInvitePrizeRequest() {
  SendStandard("claimcommissionprize.php", Common(), Guard::Full, {"获取佣金奖励 jsonString:"},
               &RedPacketData::OnClaimCommissionReply);
}

void RedPacketData::OnClaimCommissionReply(const CashReply& reply) {
  if (!reply.Has("score")) return;
  if (!Complete(reply, "claimcommissionprize",
                {{"score", K::Int}, {"msgId", K::Int}, {"changeScoreList", K::List}, {"gotTipList", K::List}}))
    return;
  UpdateScoreFrom(reply, false);
  std::vector<std::string> tips;
  for (const auto& t : reply.List("gotTipList"))
    if (auto text = protocol::ValueReader::toText(t)) tips.push_back(*text);
  ShowPrizeReward(std::move(tips));
}

void RedPacketData::SendBindInviteCodeRequest(const std::string& code) {
  Fields f = Common();
  f["inviteCode"] = code;
  SendStandard("bindinvitecode.php", f, Guard::Full, {"绑定邀请码 jsonString:"}, &RedPacketData::OnBindInviteReply);
}

void RedPacketData::OnBindInviteReply(const CashReply& reply) {
  if (!Complete(reply, "bindinvitecode", {{"parentInviteCode", K::Text}}) || !scoreTripleComplete(reply)) return;
  parentInviteCode = *reply.Text("parentInviteCode");
  // The invitation-code view shows this result in its success window once the cash screens have it.
  const int result = reply.Has("score") ? UpdateScoreFrom(reply, true) : 0;
  engine::Log::debug("invitation code bound, gain " + std::to_string(result));
}

void RedPacketData::SendGetdAnnouncement() {
  if (Dropped(Guard::Ban)) return;
  Post("getnoticelist.php", Common(), [](RedPacketData& me, const CashReply& reply) {
    if (!me.Accept(reply, "", false)) return;
    if (reply.IsSuccess())
      me.OnNoticeReply(reply);
    else if (reply.IsError())
      engine::Log::debug("QueryBan Error");
  });
}

void RedPacketData::OnNoticeReply(const CashReply& reply) {
  if (!Complete(reply, "getnoticelist", {{"noticeList", K::List}})) return;
  for (const auto& n : reply.List("noticeList"))
    if (!CashReply::TextOf(n, "content")) {
      engine::Log::warning("cash reply to getnoticelist has a notice without content; nothing changed");
      return;
    }
  if (auto speed = reply.Double("marqueeSpeed")) marqueeSpeed = static_cast<float>(*speed);
  if (auto interval = reply.Int("marqueeInterval")) marqueeInterval = *interval;
  // The reply's msgId is not taken: it carries no score, and adopting it would make the reply that does
  // carry that score look old.
  noticeList.clear();
  Json notices = reply.List("noticeList");
  if (!notices.empty()) notices = ScratchCardData::FilterStratch(notices);
  for (const auto& n : notices) noticeList.push_back(*CashReply::TextOf(n, "content"));
}

void RedPacketData::SendRebornRequest() {
  if (Dropped(Guard::Full)) return;
  Post("rebornscore.php", Common(), [](RedPacketData& me, const CashReply& reply) {
    if (!me.Accept(reply, "jsonString:", false) || !reply.IsSuccess()) return;
    me.OnRebornReply(reply);
  });
}

void RedPacketData::OnRebornReply(const CashReply& reply) {
  SendGetLevePrizeRequest(0);
  SendGetLevePrizeRequest(1);
  const auto& changes = reply.List("changeScoreList");
  const int gain = changes.empty() ? 0 : static_cast<int>(protocol::ValueReader::toDouble(changes[0]).value_or(0));
  if (auto* vc = ViewContoller::instance())
    vc->CreateView(ENUM_VIEWS::RedpacketReborn, ViewContoller::Parameters{{"score", gain}});
  ShowMessage("Congratulation22", LocalizeUtil::GetText("Congratulation22"), 24);
}

void RedPacketData::SendGetBonusRequest() {
  if (Dropped(Guard::Full)) return;
  HttpRequest("getbonusdata.php", BuildLoginJson(), [this](const CashReply& reply) { OnBonusReply(reply); });
}

void RedPacketData::OnBonusReply(const CashReply& reply) {
  if (reply.Bool("requestClaimDailyBonusPrize").value_or(false)) SendClaimBonusRequest();
  ProfitDataMgr::getInstance().AnalysisData(reply.json());
  SendGetRankingRequest(static_cast<int>(RankingType::RANKINGTYPE_POINT), 0, 29, true);
}

void RedPacketData::SendGetRankingRequest(int type, int start, int stop, bool reverse) {
  if (Dropped(Guard::Full)) return;
  Fields extra = Fields::object();
  extra["rankingType"] = type;
  extra["start"] = start;
  extra["stop"] = stop;
  extra["reverse"] = reverse;
  HttpRequest("getrankinglist.php", BuildLoginJson(extra),
              [type](const CashReply& reply) { ProfitDataMgr::getInstance().AnalysisRank(reply.json(), type); });
}

void RedPacketData::SendCompoundRequest(bool createPiece, bool show) {
  if (Dropped(Guard::Full)) return;
  Fields extra = Fields::object();
  extra["createPiece"] = createPiece;
  HttpRequest(
      "createbonuspiece.php", BuildLoginJson(extra),
      [show](const CashReply& reply) {
        ProfitDataMgr::getInstance().AnalysisData(reply.json());
        auto type = reply.Int("type");
        if (type && show)
          if (auto* vc = ViewContoller::instance()) vc->CreateView(ENUM_VIEWS::ProfitGain, ViewContoller::Parameters{{"type", *type}});
      },
      [](const CashReply& reply) {
        ProfitDataMgr::getInstance().AnalysisData(reply.json());
        if (auto msg = reply.Text("retMsg")) ShowMessage("Text_option_title", *msg, 30);
      });
}

void RedPacketData::SendClaimBonusRequest() {
  if (Dropped(Guard::Full)) return;
  HttpRequest("claimdailybonusprize.php", BuildLoginJson(),
              [](const CashReply& reply) { ProfitDataMgr::getInstance().AnalysisData(reply.json()); });
}

void RedPacketData::SendRedeemBonusRequest(int type) {
  if (Dropped(Guard::Full)) return;
  Fields extra = Fields::object();
  extra["type"] = type;
  HttpRequest(
      "redeembonus.php", BuildLoginJson(extra),
      [](const CashReply& reply) { ProfitDataMgr::getInstance().AnalysisData(reply.json()); },
      [](const CashReply& reply) {
        if (auto msg = reply.Text("retMsg")) ShowMessage("Text_option_title", *msg, 30);
      });
}

bool RedPacketData::SendClainPointRequest() {
  if (Dropped(Guard::Full) || GetUrl("claimpoint.php").empty()) return false;
  Post("claimpoint.php", BuildLoginJson(), [](RedPacketData& me, const CashReply& reply) {
    auto& profit = ProfitDataMgr::getInstance();
    // Whatever came back (a failure too), the claim is no longer on its way.
    profit.OnPointClaimAnswered();
    if (!me.Accept(reply, "", false) || !reply.IsSuccess()) return;
    profit.AnalysisData(reply.json(), true);
  });
  return true;
}

void RedPacketData::SetPlayerWork() {
  if (WechatManager::IsWXAppInstalled()) {
    engine::Ref<RedPacketData> self(this);
    WechatManager::CheckBind([self] {
      if (auto* me = self.get()) me->OnGetUnionIdCallback();
    });
  } else {
    ShowMessage("Text_option_title", LocalizeUtil::GetText("Text_install_wechat"), 30);
  }
}

void RedPacketData::OnGetUnionIdCallback() { SendCheckRequest(WechatManager::GetUnionID(), nullptr); }

bool RedPacketData::GetIsBindAccount() const { return WechatManager::WechatIsEffect(); }

std::string RedPacketData::GetHeadImgUrl(const std::string& headUrl) const {
  return headUrl.find("http") != std::string::npos ? headUrl : _urlPrefix + headUrl;
}

}  // namespace game
