#include "game/lobby/PlayerDataManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Device.h"
#include "engine/store/EncryptedStore.h"
#include "engine/store/PreferenceStore.h"
#include "game/bridges/AppEventManager.h"
#include "game/cash/services/RedPacketData.h"
#include "game/foundation/DateTime.h"
#include "game/foundation/SceneControlManager.h"
#include "game/gamedata/ServerDataTable.h"

namespace game {

std::string PlayerDataManager::GetDeviceID() {
  if (!deviceID.empty()) return deviceID;
  auto* prefs = engine::PreferenceStore::currentOrNull();
  if (prefs) deviceID = prefs->getString(KEY_DEVICE_ID);
  if (deviceID.empty()) {
    deviceID = engine::Device::uniqueId();
    if (prefs) {
      prefs->setString(KEY_DEVICE_ID, deviceID);
      prefs->save();
    }
  }
  return deviceID;
}

void PlayerDataManager::start() {
  auto* scenes = SceneControlManager::InstanceOrNull();
  if (!scenes || scenes->CurrentSceneType != SceneType::MapTool) ServerDataTable::Instance()->LoadTableFromLocalFile();
}

void PlayerDataManager::UpdateLevelScore(int gid, int /*score*/, int /*starPoint*/) {
  if (gid == CurrentLevelNo) {
    constexpr int kLevelTask = 1000;  // the cash server's task code of a level reached
    RedPacketData::SendPlayerEvent(static_cast<int>(RedPacketData::TargetType::EVENT_LEVEL), kLevelTask, 0, gid);
    ++CurrentLevelNo;
    if (CurrentLevelNo > ServerDataTable::MAX_LEVEL) AllLevelCleared = true;
    CurrentLevelNo = std::min(CurrentLevelNo, ServerDataTable::MAX_LEVEL);
  }
  if (gid <= CurrentLevelNo) addedStarCount = 0;
  SaveLocalScoreAndStarPoint();
}

void PlayerDataManager::SaveCurrentLevel() {
  auto* secure = engine::EncryptedStore::currentOrNull();
  if (!secure) return;
  secure->setInt(KEY_LEVEL, CurrentLevelNo);
  secure->setBool(KEY_HEADER_ALL_CLEAR_LEVEL_TAG, AllLevelCleared);
}

void PlayerDataManager::SaveLocalScoreAndStarPoint() {
  if (CurrentLevelNo == 0) return;
  nlohmann::json scores = nlohmann::json::array(), stars = nlohmann::json::array();
  for (int id = 1; id < CurrentLevelNo; ++id) {
    auto s = dicPlayedLevelScore.find(id);
    auto p = dicPlayedLevelStarPoint.find(id);
    scores.push_back(s == dicPlayedLevelScore.end() ? 0 : s->second);
    stars.push_back(p == dicPlayedLevelStarPoint.end() ? 0 : p->second);
  }
  if (auto* secure = engine::EncryptedStore::currentOrNull()) {
    secure->setString(KEY_HEADER_LEVEL_SCORE, scores.dump());
    secure->setString(KEY_HEADER_LEVEL_STAR, stars.dump());
  }
  SaveCurrentLevel();
  if (auto* secure = engine::EncryptedStore::currentOrNull()) secure->save();
}

void PlayerDataManager::SaveBoosterData() {
  auto* secure = engine::EncryptedStore::currentOrNull();
  if (!secure) return;
  for (size_t i = 0; i < BoosterCount.size(); ++i)
    secure->setInt(KEY_HEADER_BOOSTER + std::to_string(i), BoosterCount[i]);
  secure->save();
}

void PlayerDataManager::IncreaseBoosterData(Booster::BoosterType type, int amount, int earnedBy) {
  int i = static_cast<int>(type);
  if (i < 0 || i >= static_cast<int>(BoosterCount.size())) return;
  int before = BoosterCount[static_cast<size_t>(i)];
  AppEventManager::Instance()->SendAppEventInGameItemEarned(i, static_cast<AppEventManager::ItemEarnedBy>(earnedBy),
                                                            amount, 0, before);
  UpdateBoosterData(type, before + amount);
}

void PlayerDataManager::UpdateBoosterData(Booster::BoosterType type, int count) {
  int i = static_cast<int>(type);
  if (i < 0 || i >= static_cast<int>(BoosterCount.size())) return;
  BoosterCount[static_cast<size_t>(i)] = std::max(0, count);
  SaveBoosterData();
}

void PlayerDataManager::SaveCoinData() {
  auto* secure = engine::EncryptedStore::currentOrNull();
  if (!secure) return;
  secure->setInt(KEY_COIN, coin);
  secure->save();
}

void PlayerDataManager::DecreaseCoin(int amount) {
  coin -= amount;
  SaveCoinData();
}

int PlayerDataManager::GetBoosterUiIndexesFromBoosterType(Booster::BoosterType type, bool zeroWhenAbsent) const {
  int found = -1;
  for (size_t i = 0; i < enableBoosterIndexes.size(); ++i)
    if (enableBoosterIndexes[i] == type) found = static_cast<int>(i);
  if (found < 0 && zeroWhenAbsent) return 0;
  return found;
}

std::string PlayerDataManager::GetSessionEndDateTimeString() {
  auto* prefs = engine::PreferenceStore::currentOrNull();
  return prefs ? prefs->getString(KEY_SESSION_END) : std::string();
}

std::string PlayerDataManager::GetSessionStartDateTimeString() {
  auto* prefs = engine::PreferenceStore::currentOrNull();
  return prefs ? prefs->getString(KEY_SESSION_START) : std::string();
}

void PlayerDataManager::SetSessionStartDateTimeString() {
  if (auto* prefs = engine::PreferenceStore::currentOrNull())
    prefs->setString(KEY_SESSION_START, DateTime::Now().ToString("yyyy-MM-dd HH:mm:ss"));
}

}  // namespace game
