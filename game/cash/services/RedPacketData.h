#pragma once
#include <map>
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
  // Score gain to the chance of the surprise view, ascending keys.
  std::map<int, float> scoreProbability;
  std::vector<RedPacketTaskModel> taskLisk;

  // The first task of that id, or null.
  RedPacketTaskModel* GetTaskData(int taskId);
  // Reports a task event to the cash server; nothing happens without a client.
  static void SendPlayerEvent(int targetType, int finshCountID, int targetExtra, int finishCount);

 protected:
  void awake() override { Instance = this; }
};

}  // namespace game
