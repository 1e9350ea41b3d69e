#include "game/cash/services/RedPacketData.h"

#include "engine/core/Log.h"
#include "engine/store/PreferenceStore.h"

namespace game {

RedPacketTaskModel* RedPacketData::GetTaskData(int taskId) {
  for (auto& t : taskLisk)
    if (t.taskId == taskId) return &t;
  return nullptr;
}

void RedPacketData::SendPlayerEvent(int targetType, int finshCountID, int targetExtra, int finishCount) {
  if (!Instance) return;
  // The request itself belongs to the cash layer's client, which is not part of the game yet.
  engine::Log::debug("cash task event " + std::to_string(targetType) + "/" + std::to_string(finshCountID) + "/" +
                     std::to_string(targetExtra) + "/" + std::to_string(finishCount) + " not sent: no cash client");
}

// The requests below belong to the cash layer's client, which is not part of the game yet: each says
// what it would send and keeps the device-side counts the requests keep.

void RedPacketData::UpdateAdsTimes(const std::string&) {
  if (AdsLeftTimesEveryDay >= AdsTotalTimesEveryDay) return;
  ++AdsLeftTimesEveryDay;
  engine::PreferenceStore::current().setInt("AdsLeftTimesEveryDay", AdsLeftTimesEveryDay);
}

void RedPacketData::SendWatchVideoRequest(const std::string& adPlace, const std::string& adsName) {
  engine::Log::info("cash watched-video report (place '" + adPlace + "', network " + adsName +
                    ", clicked " + (isAdsClick ? "yes" : "no") + ") not sent: no cash client");
  isAdsClick = false;
  auto& prefs = engine::PreferenceStore::current();
  prefs.setInt("watchAdsTimes", prefs.getInt("watchAdsTimes") + 1);
}

void RedPacketData::AdsRewardedClick() {
  engine::Log::info("ads rewarded click");
  isAdsClick = true;
}

void RedPacketData::SendGetServerListRequest(bool isOrganic) {
  engine::Log::info(std::string("cash server-list request (organic ") + (isOrganic ? "true" : "false") +
                    ") not sent: no cash client");
}

void RedPacketData::SendWechatBindRequest(const std::string&, const std::string&, const std::string&,
                                          const std::string&) {
  engine::Log::info("cash chat-app bind request not sent: no cash client");
}

}  // namespace game
