#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/cash/services/RedPacketTaskModel.h"

namespace game {

// The cash-server client and its state. Only what the game itself reads and calls is here so far;
// the requests to the cash server come with the cash layer.
class RedPacketData : public engine::Component {
 public:
  // Task event kinds: counted tasks and level events.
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

  const char* typeName() const override { return "RedPacketData"; }
  // The cash client; null until its object has been made.
  static inline engine::Ref<RedPacketData> Instance;

  float interstitialAdRate = 0;
  float advInterstitialRate = 0;
  // Rewarded videos allowed per day, watched today ("AdsLeftTimesEveryDay"), and the server's ban.
  int AdsTotalTimesEveryDay = 20;
  int AdsLeftTimesEveryDay = 0;
  bool isBanWatchAds = false;
  // The advertisement being shown was clicked; carried by the next watched-video report.
  bool isAdsClick = false;
  // The invitation page the share sends (from the invitation reply).
  std::string wxshareLink;
  // The order in which the advertisement kits are tried: rewarded and interstitial, banner, native.
  static inline std::vector<std::string> _adsShowSortList{"Plurion", "Topon"};
  static inline std::vector<std::string> _bannerShowSortList{"Plurion", "Topon"};
  static inline std::vector<std::string> _nativeShowSortList{"Plurion", "Topon"};
  // Score gain to the chance of the surprise view, ascending keys.
  std::map<int, float> scoreProbability;
  std::vector<RedPacketTaskModel> taskLisk;

  // The first task of that id, or null.
  RedPacketTaskModel* GetTaskData(int taskId);
  // Reports a task event to the cash server; nothing happens without a client.
  static void SendPlayerEvent(int targetType, int finshCountID, int targetExtra, int finishCount);

  // The edition switch of the cash layer: always the Chinese edition.
  static bool IsChineseRedPacket() { return true; }
  // Today's count is below the day's total and the server does not forbid watching.
  bool IsCanWatchAds() const { return AdsLeftTimesEveryDay < AdsTotalTimesEveryDay && !isBanWatchAds; }
  // One more watched today, not above the day's total; the network is not used.
  void UpdateAdsTimes(const std::string& adChannel);
  // Reports a completed rewarded video (place, network) with the click flag, which it clears.
  void SendWatchVideoRequest(const std::string& adPlace, const std::string& adsName);
  void AdsRewardedClick();
  // The first request of the cash client's start; the attribution's first report asks for it.
  void SendGetServerListRequest(bool isOrganic);
  // Binds the player's chat-app identity on the cash server.
  void SendWechatBindRequest(const std::string& uid, const std::string& nickname, const std::string& headimgurl,
                             const std::string& openid);

 protected:
  void awake() override { Instance = this; }
};

}  // namespace game
