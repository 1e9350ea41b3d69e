#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/cash/services/CashReply.h"
#include "game/cash/services/CashSettings.h"
#include "game/cash/services/ModelRedPacketItem.h"
#include "game/cash/services/RecordItem.h"
#include "game/cash/services/RedPacketTaskModel.h"
#include "game/cash/services/RefreshViewHandle.h"
#include "game/cash/services/SignInfo.h"
#include "protocol/Envelope.h"

namespace game {

// The client of the cash server and the player's cash state as the server last reported it. Requests are
// sent and forgotten: each reply arrives in a later frame in a handler of its own, which updates this state
// or hands the reply to a data holder. The session requests are in RedPacketDataSession.cpp, the task events
// in RedPacketDataEvents.cpp, the task, withdrawal, invitation and dividend requests in
// RedPacketDataRequests.cpp, the activities' in RedPacketDataActivities.cpp and the advertisement limits in
// RedPacketDataAds.cpp.
class RedPacketData : public engine::Component {
 public:
  using Json = nlohmann::json;
  using Fields = protocol::Envelope::Fields;
  using Action = std::function<void(const CashReply&)>;

  enum class TargetType { FINISH_COUNT = 100, EVENT_LEVEL = 101 };
  enum class FinshCountID {
    LOGIN_COUNT = 1000,
    ROTATE_WHEEL_COUNT = 1001,
    WATCH_VIDIO_COUNT = 1003,
    SHARE_WXSHARELINK_COUNT = 1005,
    USE_ITEM = 2000,
    REACH_LEVEL = 2001,
    REMOVE_GEM = 2002,
    SIGN = 2004,
    RANDOM_RED = 2005,
    DOUBLE_SCORE = 2006,
    ONE_REDPACKET = 2007,
    GET_SIGNCASH_COUNT = 2008,
    GET_SIGNREWARD_COUNT = 2009,
    PACK_RAIN = 2010,
  };
  enum class EventTaskID { SEVENT_SIGN = 52008, MONEY_PAGE = 52007, PACK_RAIN = 52009 };
  enum class EventLevelID { PLAYER_LEVEL = 1000 };
  enum class ExchangeType { TYPE_1 = 1, TYPE_2 = 2, TYPE_3 = 3, TYPE_10 = 10 };
  enum class TaskStatus { PENDING = 0, COMPLETED = 1, LOCKED = 2 };
  enum class SignStatus { LOCKED = 0, PENDING = 1, TIMEOUT = 2, COMPLETED = 3, REPCOMPLETED = 4 };
  enum class SignMode { ROUTINE = 0, REPLACEMENT = 1 };
  enum class LevelPrizeStatus { PENDING = 0, COMPLETED = 1, CLAIMED = 2 };
  enum class LevelPrizeType { ALLTYPE = 0, USER = 1, ANIMAL = 2 };
  enum class VideoBuffStatus { NORMAL = 0, INBUFF = 1, INDEBUFF = 2 };
  enum class VideoBuffAction { INBUFF = 1, INDEBUFF = 2, POPTIP = 3 };
  enum class CatchActivityStatus { INITIALSTATUS = 0, INPROGRESS = 1, OPENINGAWARD = 2 };
  enum class RedeemWay { WEIXIN_CHANGE = 1, WEIXINOA_REDPACKET = 2, AMAZON_GIFTCARD = 3, PAYPAL_AMOUNT = 4 };
  enum class RankingType {
    RANKINGTYPE_POINT = 1,
    RANKINGTYPE_SCRATCH_YESTODAY = 2,
    RANKINGTYPE_SCRATCH_TODAY = 3,
    RANKINGTYPE_CUSTOM = 100,
  };

  const char* typeName() const override { return "RedPacketData"; }

  RefreshViewHandle TaskRefresh;
  RefreshViewHandle SignRefresh;

  std::string GetServerListUrl;
  std::string AppID;
  std::string Version = "1.0";
  bool isOfficial = false;
  bool isPrintLog = false;
  std::string deviceID;
  std::optional<std::string> sid;
  int score = 0;
  int ScoreSessionIndex = 0;
  int playerExchangeTimes = 1;
  std::string unionId;
  int playerId = 0;
  int requestCount = 0;
  bool isLogin = false;
  std::string EncryptPWD;
  bool isAuth = false;
  bool isBan = true;
  int initScore = 0;
  bool isFirstLogin = false;
  std::vector<RecordItem> recordList;
  int AdsTotalTimesEveryDay = 20;
  int AdsLeftTimesEveryDay = 0;
  int AdsTimeInterval = 20;
  bool isBanWatchAds = false;
  std::string serverTime;
  bool isBanLogin = false;
  std::string inviteCode;
  std::string parentInviteCode;
  std::string wxshareLink;
  bool isPromptUpdate = false;
  bool IsLimitCond = false;
  int _intPlayerTicket = 0;
  bool requestSettlePreGuess = false;
  bool _isSendLogin = false;
  int _intWebStatus = 0;
  bool _bIsWebStatus = false;
  bool isAdsClick = false;
  std::string _urlPrefix;
  bool _isWhite = false;
  float interstitialAdRate = 0;
  float advInterstitialRate = 0;
  float marqueeSpeed = 1;
  int marqueeInterval = 180;
  std::vector<std::string> noticeList;
  bool wheelEnable = false;
  int scoreLimit = 65000;
  bool bannerReplaceNative = false;
  bool isTodaySigned = false;
  // Score gain to the chance of the surprise view, ascending keys.
  std::map<int, float> scoreProbability;
  std::vector<RedPacketTaskModel> taskLisk;
  std::map<int, SignInfo> signList;
  std::map<int, ModelRedPacketItem> redpacketData;
  static inline std::vector<std::string> _adsShowSortList;
  static inline std::vector<std::string> _bannerShowSortList;
  static inline std::vector<std::string> _nativeShowSortList;

  // The cash client; null until its object has been made.
  static inline engine::Ref<RedPacketData> Instance;
  int _serverTime = 0;
  bool _bIsServerUpdate = false;
  static constexpr int MAX_TIME = 86400;

  static constexpr const char* kChannelId = "qorvexgame";
  // The daily-advert marker, a date-time text (the game-data load keeps its number under a key of its own).
  static constexpr const char* kLastLoginTimeKey = "LastLoginTime";
  static constexpr double kRetrySeconds = 10;
  static constexpr int kMaxRetries = 4;

  // --- transport (envelope, addresses, the common reply rules)
  static Fields BuildCommonJson(const std::string& appId, const std::string& deviceId,
                                const std::optional<std::string>& sessionId);
  Fields BuildLoginJson(const Fields& extra = Fields::object()) const;
  // The request's address under the server's URL prefix; "" while there is none.
  std::string GetUrl(std::string_view endpoint) const;
  // The shared send path of the newer requests: only "success" reaches successAction, any other result
  // failAction (either may be absent).
  void HttpRequest(std::string_view endpoint, const Fields& json, Action successAction, Action failAction = nullptr);
  bool BanSendHttp() const { return isBanLogin || _bIsWebStatus; }
  // Whether the data folder names a cash server; without one no request is ever sent.
  bool HasSettings() const { return hasSettings_; }
  void RestartLogin(const CashReply& reply);
  // The settings this client runs with; without them it stays closed.
  void ApplySettings(const CashSettings& settings);
  const std::vector<std::string>& UpdateHosts() const { return updateHosts_; }

  // --- session and server time
  void Init();
  static void SetDefaultAdsList();
  void SendGetServerListRequest(bool isOrganic);
  void SendQueryBanRequest();
  void SendGetVersionUpdate();
  void InitLogin(bool isPopUpdate);
  void ReInitLogin() { InitLogin(false); }
  void SendLoginEvent();
  void HeartBeat() { SendHeartBbeatRequest(); }
  void SendHeartBbeatRequest();
  void SystemMaintenance();
  void CloseRedPacked();
  void StartServerceTime(const std::string& time);
  int GetServerTime() const { return _serverTime; }
  bool IsLogin() const { return isLogin; }
  bool GetIsBanLogin() const { return isBanLogin; }
  bool WebMaintenanceStatus() const { return _bIsWebStatus; }
  static const char* GetChannelId() { return kChannelId; }
  // The update page of a version reply may be opened only from the cash server's host or an allowed one.
  bool IsAllowedDownloadUrl(const std::string& url) const;

  // --- cash state and task events
  static void SendPlayerEvent(int targetType, int finshCountID, int targetExtra, int finishCount);
  void SendPlayerEventRequest(int targetType, int finshCountID, int targetExtra, int finishCount);
  RedPacketTaskModel* GetTaskData(int taskId);
  int GetTaskPrize(int finshCountID) const;
  bool IsTaskCountNotFinish(int finshCountID) const;
  int GetRainPackCount();
  int GetRainPackPrize();
  std::vector<RedPacketTaskModel>& GetTaskList() { return taskLisk; }
  std::vector<RecordItem>& GetRecordList() { return recordList; }
  std::map<int, ModelRedPacketItem>& GetRedpacketData() { return redpacketData; }
  const SignInfo* GetSignInfoByID(int signId) const;
  const ModelRedPacketItem* GetRedPacketData(int type) const;
  bool IsRedpacketDataContainKey(int type) const { return redpacketData.count(type) > 0; }
  bool CheckAPIsEnough(int type) const;
  int GetAP() const { return score; }
  float GetRMB() const { return static_cast<float>(score) / 10000.0f; }
  static float GetRMB(int ap) { return static_cast<float>(ap) / 10000.0f; }
  bool GetRedPacketEntry() const;
  void SetRedPacketEntry(bool banned) { isBan = banned; }
  static bool IsChineseRedPacket() { return true; }
  static std::string GetTaskName(int task, int type);
  // Adopts a newer score (a higher message id); answers the first gain of the list above 0, or -1.
  int UpdateScore(int newAp, int index, const Json& list, bool isflag);
  // Takes the score of a reply only when its message id is newer than the one shown, so a late reply
  // does not put an older score back.
  void AdoptScore(int newAp, int index);
  void ScoreEvent();
  void UpdateTicket(const Json& list);
  // Rebuilds the withdrawal items; a type given twice keeps its first item.
  void SetRedpacketData(const Json& list);
  void SetTaskList(const Json& taskData);
  void AnalysisSignData(const CashReply& reply);
  void ShowPrizeReward(std::vector<std::string> tips);
  static std::string GetCharge() { return ""; }
  static bool CheckExchangeCondition() { return false; }
  static int GetPlayerCoins();
  int GetInitScore() const { return initScore; }
  bool IsFirstLogin() const { return isFirstLogin; }
  void SetFirstLogin(bool first) { isFirstLogin = first; }
  int GetPalyerId() const { return playerId; }
  int GetTicketCount() const { return _intPlayerTicket; }

  // --- tasks, withdrawals, invitations, dividends
  void SendGetTaskListRequest();
  void GetRedPacket(const std::string& uid, int index, const std::string& openid, int way);
  void SendPlayerExchangeRequest(int index);
  void SendGetExchangeRecordListRequest();
  void SendCheckRequest(const std::string& uid, std::function<void()> callback);
  void SendWechatBindRequest(const std::string& uid, const std::string& nickname, const std::string& headimgurl,
                             const std::string& openid);
  void SendGetInviteRequest();
  void SendGetInvitePrizeRequest();
  void SendClaimInvitePrizeRequest();
  void SendBindInviteCodeRequest(const std::string& code);
  void SendGetdAnnouncement();
  void SendRebornRequest();
  void SendGetBonusRequest();
  void SendGetRankingRequest(int type, int start, int stop, bool reverse);
  void SendCompoundRequest(bool createPiece, bool show);
  void SendClaimBonusRequest();
  void SendRedeemBonusRequest(int type);
  // Answers whether the claim went out (the guard may drop it).
  bool SendClainPointRequest();
  void SetPlayerWork();
  void OnGetUnionIdCallback();
  bool GetIsBindAccount() const;
  void OnExchangeSuccessedEvent() { SendGetExchangeRecordListRequest(); }
  std::string GetHeadImgUrl(const std::string& headUrl) const;

  // --- activities
  void SendGetWheelDataRequest(bool isUpdate);
  void SendWheelRequest(int seccode);
  void SendGetLevePrizeRequest(int typeId);
  void SendClaimLevelPrizeRequest(int prizeId, int type);
  void SendGetQuizRequest();
  void SendSubmitNumberRequest(int number);
  void SendGetQuizHistoryRequest(bool isSelf);
  void SendSettlepreguessRequest();
  void SendGetTreasureDataRequest();
  void SendExchangerChatchNumRequest(int count);
  void SendSetTlepreCatchRequest();
  void SendGetPreCatchRequest(bool isSelf);
  void SendGetCatchWinRecordRequest(bool isSelf);
  void SendGetScratchDataRequest();
  void SendScratchCardRequest(int scratchId, int type);
  void SendClaimScratchRewardRequest(int scratchId, bool isDouble);
  void SendExchangeScratchMoneyRequest(int type);
  void SendExchangeRecordScratchMoneyRequest();
  void SendSignDataRequest(bool update);
  void SendSignRequest(int signid, int mode);
  void SendCashSignDataRequest();
  void SendCashSignRequest(int signID);

  // --- advertisement limits and video reports
  void SendGetLimitedCondRequest();
  void SendWatchVideoUrlRequest(const std::string& videoSrc, const std::string& adsName, bool isClick);
  void SendGetVideoBuffRequest(bool isInbuff);
  void SendWatchVideoRequest(const std::string& adPlace, const std::string& adsName);
  void AdsRewardedClick();
  void UpdateAdsTimes(const std::string& adChannel);
  bool IsCanWatchAds() const { return AdsLeftTimesEveryDay < AdsTotalTimesEveryDay && !isBanWatchAds; }
  int GetAdsTimeDown() const;
  static const std::vector<std::string>& GetAdsShowSort() { return _adsShowSortList; }
  static const std::vector<std::string>& GetBannerShowSort() { return _bannerShowSortList; }
  static const std::vector<std::string>& GetNativeShowSort() { return _nativeShowSortList; }
  void InitAdsTimes(const std::string& server);

 protected:
  void awake() override;
  void onDestroy() override;

 private:
  enum class Guard { None, Ban, Full };

  bool Dropped(Guard guard) const;
  Fields Common() const { return BuildCommonJson(AppID, deviceID, sid); }
  // Seals the fields under the request password and posts them; the handler sees every reply (the text
  // "error" for a failed request) unless this client is gone by then.
  void Post(std::string_view endpoint, const Fields& fields, std::function<void(RedPacketData&, const CashReply&)> handler);
  // The common rules: logs the reply (redacted, at debug level) when asked, "Http Request None" for a reply
  // that is not an object; true when the reply is an object with a "result".
  bool Accept(const CashReply& reply, std::string_view logPrefix, bool alwaysLog) const;
  // How a request's replies are taken: the log prefix, a line logged for an "error" before RestartLogin, and
  // whether any reply hides the loading indicator first.
  struct ReplyRules {
    std::string_view logPrefix;
    const char* errorLog = nullptr;
    bool hideLoading = false;
  };
  using SuccessHandler = std::function<void(RedPacketData&, const CashReply&)>;
  // The common handling: "success" goes to the handler, "error" to RestartLogin.
  void SendStandard(std::string_view endpoint, const Fields& fields, Guard guard, ReplyRules rules,
                    SuccessHandler onSuccess);
  static RecordItem ReadRecord(const Json& entry, bool wholeAmount);
  // Fields of a reply that must be there, or the handler changes nothing; logs which was missing.
  static bool Complete(const CashReply& reply, std::string_view request, std::initializer_list<CashReply::Need> needs);

  void ServerListRetry();
  void CountFailure(const char* analyticsEvent, const std::string& reply, void (RedPacketData::*retry)());
  void OnServerListReply(const CashReply& reply);
  void OnQueryBanReply(const CashReply& reply);
  void OnVersionReply(const CashReply& reply);
  void OnLoginReply(const CashReply& reply, bool isPopUpdate);
  void ApplyLogin(const CashReply& reply, bool isPopUpdate);
  void OnHeartbeatReply(const CashReply& reply);
  engine::Routine ServerClock();
  engine::Routine ShowPrizeRoutine(std::vector<std::string> tips);

  void OnEventReply(const CashReply& reply, int targetType, int finshCountID);
  void OnTaskListReply(const CashReply& reply);
  void OnRedeemReply(const CashReply& reply);
  void OnRedeemRecordReply(const CashReply& reply);
  void OnInviteReply(const CashReply& reply);
  void OnCommissionRecordReply(const CashReply& reply);
  void OnClaimCommissionReply(const CashReply& reply);
  void OnBindInviteReply(const CashReply& reply);
  void OnNoticeReply(const CashReply& reply);
  void OnRebornReply(const CashReply& reply);
  void OnBonusReply(const CashReply& reply);

  void OnWheelDataReply(const CashReply& reply, bool isUpdate);
  void OnWheelReply(const CashReply& reply);
  void OnLevelPrizeReply(const CashReply& reply);
  void OnClaimLevelPrizeReply(const CashReply& reply);
  void OnQuizReply(const CashReply& reply);
  void OnSubmitNumberReply(const CashReply& reply);
  void OnQuizHistoryReply(const CashReply& reply, bool isSelf);
  void OnSettlePreGuessReply(const CashReply& reply);
  void OnTreasureReply(const CashReply& reply);
  void OnExchangeCatchReply(const CashReply& reply);
  void OnSettlePreCatchReply(const CashReply& reply);
  void OnPreCatchReply(const CashReply& reply);
  void OnCatchWinRecordReply(const CashReply& reply);
  void OnSignDataReply(const CashReply& reply);
  void OnSignReply(const CashReply& reply, int mode);

  void OnLimitedCondReply(const CashReply& reply);
  void OnWatchVideoReply(const CashReply& reply);
  void OnVideoBuffReply(const CashReply& reply);

  // Applies the score triple of a reply when "score" is there; answers the gain (-1 for none, 0 without a
  // score).
  int UpdateScoreFrom(const CashReply& reply, bool isflag);
  static void HideLoading();
  static void ShowMessage(const std::string& titleKey, const std::string& content, int font);

  std::vector<std::string> updateHosts_;
  bool lastOrganic_ = true;
  bool hasSettings_ = false;
};

}  // namespace game
