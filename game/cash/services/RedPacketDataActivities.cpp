// The activities' requests: lucky wheel, level red packets, quiz, treasure lottery, scratch cards and the two
// sign-ins. Their replies go to the activities' data holders.
#include "engine/core/Log.h"
#include "game/cash/activities/LevelRedData.h"
#include "game/cash/activities/QuizData.h"
#include "game/cash/activities/RaidersData.h"
#include "game/cash/activities/ScratchCardData.h"
#include "game/cash/activities/SignData.h"
#include "game/cash/activities/WheelData.h"
#include "game/cash/services/FunctionLimitData.h"
#include "game/cash/services/RedPacketData.h"
#include "game/cash/services/ViewContoller.h"

namespace game {

namespace {
using K = CashReply::Kind;

// The score triple is either absent or whole.
bool scoreComplete(const CashReply& reply, std::string_view request) {
  if (!reply.Has("score")) return true;
  const std::string missing = reply.FirstMissing({{"score", K::Int}, {"msgId", K::Int}, {"changeScoreList", K::List}});
  if (missing.empty()) return true;
  engine::Log::warning("cash reply to " + std::string(request) + " lacks \"" + missing + "\"; nothing changed");
  return false;
}
}  // namespace

void RedPacketData::SendGetWheelDataRequest(bool isUpdate) {
  SendStandard("getwheeldata.php", Common(), Guard::Full, {"请求幸运大抽奖数据 jsonString:", "QueryBan Error"},
               [isUpdate](RedPacketData& me, const CashReply& reply) { me.OnWheelDataReply(reply, isUpdate); });
}

void RedPacketData::OnWheelDataReply(const CashReply& reply, bool isUpdate) {
  if (isUpdate) {
    if (auto all = reply.Int("allPlayersRotateCount")) WheelData::UpdateCount(-1, -1, *all);
    return;
  }
  if (reply.Has("prizeList") && !WheelData::IsValidPrizeList(reply.List("prizeList"))) {
    engine::Log::warning("cash wheel prize list is incomplete; nothing changed");
    return;
  }
  const int rotate = reply.Int("rotateCount").value_or(0);
  const int daily = reply.Int("dailyRotateCount").value_or(0);
  const int all = reply.Int("allPlayersRotateCount").value_or(0);
  if (auto enabled = reply.Bool("wheelEnabled")) wheelEnable = *enabled;
  if (reply.Has("prizeList")) WheelData::UpdateData(reply.List("prizeList"), rotate, daily, all);
  if (auto limit = reply.Int("dailyRotateCountLimit")) WheelData::SetMaxLotteryTime(*limit);
}

void RedPacketData::SendWheelRequest(int seccode) {
  Fields f = Common();
  f["seccode"] = seccode;
  SendStandard("rotatewheel.php", f, Guard::Full, {"请求抽奖 jsonString:", "QueryBan Error", true},
               &RedPacketData::OnWheelReply);
}

void RedPacketData::OnWheelReply(const CashReply& reply) {
  if (!Complete(reply, "rotatewheel", {{"prizeId", K::Int}}) || !scoreComplete(reply, "rotatewheel")) return;
  WheelData::UpdateCount(reply.Int("rotateCount").value_or(-1), reply.Int("dailyRotateCount").value_or(-1),
                         reply.Int("allPlayersRotateCount").value_or(-1));
  const int gain = UpdateScoreFrom(reply, false);
  // The wheel view turns to the prize once the cash screens have it.
  engine::Log::debug("wheel spin: prize " + std::to_string(*reply.Int("prizeId")) + ", gain " + std::to_string(gain));
  SendPlayerEventRequest(static_cast<int>(TargetType::FINISH_COUNT), static_cast<int>(FinshCountID::ROTATE_WHEEL_COUNT), 0,
                         1);
}

void RedPacketData::SendGetLevePrizeRequest(int typeId) {
  Fields f = Common();
  f["type"] = typeId;
  SendStandard("getlevelprizedata.php", f, Guard::Full, {"请求红包数据 jsonString:"}, &RedPacketData::OnLevelPrizeReply);
}

void RedPacketData::OnLevelPrizeReply(const CashReply& reply) {
  if (reply.Has("prizeList") && !LevelRedData::IsValidPrizeList(reply.List("prizeList"))) {
    engine::Log::warning("cash level prize list is incomplete; nothing changed");
    return;
  }
  if (reply.Has("prizeList"))
    if (auto* holder = LevelRedData::Instance.get()) holder->UpdateLevelRedData(reply.List("prizeList"));
  if (auto min = reply.Int("minAppearInterval")) FunctionLimitData::SetMinLevelUpRedTime(*min);
  if (auto max = reply.Int("maxAppearInterval")) FunctionLimitData::SetMaxLevelUpRedTime(*max);
}

void RedPacketData::SendClaimLevelPrizeRequest(int prizeId, int type) {
  Fields f = Common();
  f["prizeId"] = prizeId;
  f["type"] = type;
  SendStandard("claimlevelprize.php", f, Guard::Full, {"请求领取红包 jsonString:", "QueryBan Error", true},
               &RedPacketData::OnClaimLevelPrizeReply);
}

void RedPacketData::OnClaimLevelPrizeReply(const CashReply& reply) {
  if ((reply.Has("prizeList") && !LevelRedData::IsValidPrizeList(reply.List("prizeList"))) ||
      !scoreComplete(reply, "claimlevelprize"))
    return;
  if (reply.Has("prizeList"))
    if (auto* holder = LevelRedData::Instance.get()) holder->UpdateLevelRedData(reply.List("prizeList"));
  UpdateScoreFrom(reply, true);
}

void RedPacketData::SendGetQuizRequest() {
  SendStandard("getguessdata.php", Common(), Guard::Full, {"请求竞猜 jsonString:"}, &RedPacketData::OnQuizReply);
}

void RedPacketData::OnQuizReply(const CashReply& reply) {
  if (!Complete(reply, "getguessdata", {{"requestSettlePreGuess", K::Bool}})) return;
  if (!QuizData::UpdateQuizData(reply.json())) return;
  requestSettlePreGuess = *reply.Bool("requestSettlePreGuess");
}

void RedPacketData::SendSubmitNumberRequest(int number) {
  Fields f = Common();
  f["number"] = number;
  SendStandard("submitnumber.php", f, Guard::Full, {"请求提交竞猜 jsonString:"}, &RedPacketData::OnSubmitNumberReply);
}

void RedPacketData::OnSubmitNumberReply(const CashReply& reply) {
  if (!scoreComplete(reply, "submitnumber") || !QuizData::UpdateQuizData(reply.json())) return;
  UpdateScoreFrom(reply, true);
}

void RedPacketData::SendGetQuizHistoryRequest(bool isSelf) {
  if (Dropped(Guard::Full)) return;
  Fields f = Common();
  f["isSelf"] = isSelf;
  Post("getguesswinningrecord.php", f, [isSelf](RedPacketData& me, const CashReply& reply) {
    if (isSelf && reply.IsObject()) HideLoading();
    if (!me.Accept(reply, "请求竞猜历史 jsonString:", false)) return;
    if (reply.IsSuccess())
      me.OnQuizHistoryReply(reply, isSelf);
    else if (reply.IsError())
      me.RestartLogin(reply);
  });
}

void RedPacketData::OnQuizHistoryReply(const CashReply& reply, bool isSelf) {
  if (isSelf)
    QuizData::UpdateMyHistory(reply.json());
  else
    QuizData::UpdateHistory(reply.json());
}

void RedPacketData::SendSettlepreguessRequest() {
  if (!requestSettlePreGuess) return;
  SendStandard("settlepreguess.php", Common(), Guard::Full, {"请求竞猜结果 jsonString:", "Settlepreguess Error"},
               &RedPacketData::OnSettlePreGuessReply);
}

void RedPacketData::OnSettlePreGuessReply(const CashReply& reply) { QuizData::UpdateSetlepreData(reply.json()); }

void RedPacketData::SendGetTreasureDataRequest() {
  SendStandard("getcatchdata.php", Common(), Guard::Full, {"获得夺宝数据 jsonString:", "QueryBan Error", true},
               &RedPacketData::OnTreasureReply);
}

void RedPacketData::OnTreasureReply(const CashReply& reply) {
  // The lottery view asks for the settlement of the previous period while it is shown; it comes with the
  // cash screens.
  RaidersData::UpdateRaidersData(reply.json());
}

void RedPacketData::SendExchangerChatchNumRequest(int count) {
  if (Dropped(Guard::Full)) return;
  Fields f = Common();
  f["count"] = count;
  Post("exchangecatchnumber.php", f, [](RedPacketData& me, const CashReply& reply) {
    if (!me.Accept(reply, "兑换夺宝号 jsonString:", false)) return;
    if (reply.IsSuccess()) {
      me.OnExchangeCatchReply(reply);
    } else if (reply.IsError()) {
      HideLoading();
      me.RestartLogin(reply);
      const int code = reply.Int("retCode").value_or(0);
      const std::string msg = reply.Text("retMsg").value_or("");
      // The activities' tip window shows this once the cash screens have it.
      if (code >= -5 && code <= -1 && !msg.empty()) engine::Log::info("lottery exchange refused: " + msg);
    }
  });
}

void RedPacketData::OnExchangeCatchReply(const CashReply& reply) {
  if (reply.List("numberList").empty()) {
    engine::Log::warning("cash reply to exchangecatchnumber has no numbers; nothing changed");
    return;
  }
  if (!RaidersData::UpdateRaidersData(reply.json())) return;
  if (auto ticket = reply.Int("ticket")) _intPlayerTicket = *ticket;
}

void RedPacketData::SendSetTlepreCatchRequest() {
  SendStandard("settleprecatch.php", Common(), Guard::Full, {"结算上一期夺宝活动 jsonString:"},
               &RedPacketData::OnSettlePreCatchReply);
}

void RedPacketData::OnSettlePreCatchReply(const CashReply& reply) {
  if (!scoreComplete(reply, "settleprecatch") || !RaidersData::UpdateSetlepreData(reply.json())) return;
  UpdateScoreFrom(reply, true);
}

void RedPacketData::SendGetPreCatchRequest(bool isSelf) {
  if (Dropped(Guard::Full)) return;
  Fields f = Common();
  f["isSelf"] = isSelf;
  Post("getprecatch.php", f, [](RedPacketData& me, const CashReply& reply) {
    if (!me.Accept(reply, "获取玩家上一期的数据 jsonString:", false)) return;
    if (reply.IsSuccess()) {
      me.OnPreCatchReply(reply);
    } else if (reply.IsError()) {
      HideLoading();
      me.RestartLogin(reply);
    }
  });
}

void RedPacketData::OnPreCatchReply(const CashReply& reply) {
  if (!reply.Has("recordList")) return;
  RaidersData::UpdateMyHistory(reply.json());
  HideLoading();
}

void RedPacketData::SendGetCatchWinRecordRequest(bool isSelf) {
  Fields f = Common();
  f["isSelf"] = isSelf;
  SendStandard("getcatchwinningrecord.php", f, Guard::Full, {"获取用户夺宝中奖记录 jsonString:"},
               &RedPacketData::OnCatchWinRecordReply);
}

void RedPacketData::OnCatchWinRecordReply(const CashReply& reply) {
  if (reply.Has("recordList")) RaidersData::UpdateAllPlayerHistory(reply.List("recordList"));
}

void RedPacketData::SendGetScratchDataRequest() {
  if (Dropped(Guard::Ban)) return;
  HttpRequest("getscratchdata.php", BuildLoginJson(),
              [](const CashReply& reply) { ScratchCardData::AnalysisData(reply.json(), false); });
}

void RedPacketData::SendScratchCardRequest(int scratchId, int type) {
  if (Dropped(Guard::Ban)) return;
  Fields extra = Fields::object();
  extra["type"] = type;
  extra["scratchId"] = scratchId;
  Post("scratchcard.php", BuildLoginJson(extra), [scratchId, type](RedPacketData& me, const CashReply& reply) {
    HideLoading();
    if (!me.Accept(reply, "", false) || !reply.IsSuccess()) return;
    ScratchCardData::ShowScratchViewReward(reply.json(), scratchId, type);
    ViewContoller::RefreshView(ENUM_VIEWS::ScratchCardMain);
  });
}

void RedPacketData::SendClaimScratchRewardRequest(int scratchId, bool isDouble) {
  if (Dropped(Guard::Ban)) return;
  Fields extra = Fields::object();
  extra["isDouble"] = isDouble;
  extra["scratchId"] = scratchId;
  HttpRequest("claimscratchprize.php", BuildLoginJson(extra), [this](const CashReply& reply) {
    if (reply.Has("score")) {
      if (!scoreComplete(reply, "claimscratchprize") ||
          !Complete(reply, "claimscratchprize", {{"amount", K::Double}, {"changeAmountList", K::List}}))
        return;
      UpdateScoreFrom(reply, true);
      ScratchCardData::UpdateScore(*reply.Double("amount"), *reply.Int("msgId"), reply.List("changeAmountList"), true);
    }
    SendGetRankingRequest(static_cast<int>(RankingType::RANKINGTYPE_SCRATCH_TODAY), 0, 49, true);
  });
}

void RedPacketData::SendExchangeScratchMoneyRequest(int type) {
  if (Dropped(Guard::Ban)) return;
  Fields extra = Fields::object();
  extra["type"] = type;
  HttpRequest("redeemscratch.php", BuildLoginJson(extra), [](const CashReply& reply) {
    if (!reply.Has("amount")) return;
    if (!Complete(reply, "redeemscratch", {{"amount", K::Double}, {"msgId", K::Int}, {"changeAmountList", K::List}}))
      return;
    ScratchCardData::UpdateScore(*reply.Double("amount"), *reply.Int("msgId"), reply.List("changeAmountList"), true);
    ViewContoller::RefreshView(ENUM_VIEWS::ScratchCardWithdrawalView);
  });
}

void RedPacketData::SendExchangeRecordScratchMoneyRequest() {
  if (Dropped(Guard::Ban)) return;
  HttpRequest("getredeemscratchrecord.php", BuildLoginJson(), [](const CashReply& reply) {
    if (!Complete(reply, "getredeemscratchrecord", {{"recordList", K::List}})) return;
    std::vector<RecordItem> records;
    for (const auto& e : reply.List("recordList")) records.push_back(ReadRecord(e, true));
    ScratchCardData::SetRecordList(std::move(records));
  });
}

void RedPacketData::SendSignDataRequest(bool) {
  SendStandard("getsigndata.php", Common(), Guard::Full, {"请求签到数据 jsonString:", "QueryBan Error"},
               &RedPacketData::OnSignDataReply);
}

void RedPacketData::OnSignDataReply(const CashReply& reply) {
  if (reply.Has("signList")) SignData::UpdateSignData(reply.List("signList"));
}

void RedPacketData::SendSignRequest(int signid, int mode) {
  Fields f = Common();
  f["signId"] = signid;
  f["mode"] = mode;
  SendStandard("sign.php", f, Guard::Full, {"请求签到 jsonString:", "QueryBan Error"},
               [mode](RedPacketData& me, const CashReply& reply) { me.OnSignReply(reply, mode); });
}

void RedPacketData::OnSignReply(const CashReply& reply, int) {
  if (!scoreComplete(reply, "sign")) return;
  if (reply.Has("signList") && !SignData::ReqSignRsp(reply.List("signList"))) return;
  if (reply.Has("score")) {
    UpdateScoreFrom(reply, true);
    ViewContoller::RefreshView(ENUM_VIEWS::MAIN_SHOP_CITY);
  }
}

void RedPacketData::SendCashSignDataRequest() {
  if (Dropped(Guard::Ban)) return;
  HttpRequest("getcashsigndata.php", BuildLoginJson(), [this](const CashReply& reply) { AnalysisSignData(reply); });
}

void RedPacketData::SendCashSignRequest(int signID) {
  if (Dropped(Guard::Ban)) return;
  Fields extra = Fields::object();
  extra["signId"] = signID;
  HttpRequest("cashsign.php", BuildLoginJson(extra), [this](const CashReply& reply) { AnalysisSignData(reply); });
}

}  // namespace game
