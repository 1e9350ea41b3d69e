/*
 * Keeps the player's progress in memory and mirrors it to two stores: coins, boosters, levels, the
 * daily bonus date and the fail streak go to the encrypted one, while options, login and session
 * dates, payment counters and the device id go to the plain one. start() loads these in a fixed
 * order and then fits the level to the level table. Most changes then run through a method that
 * updates the field, writes it and, where needed, refreshes the game display or sends an app
 * event. Either store may be absent; loads then use defaults and saves do nothing.
 */
#include "game/lobby/PlayerDataManager.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "engine/audio/AudioManager.h"
#include "engine/core/Log.h"
#include "engine/store/EncryptedStore.h"
#include "engine/store/PreferenceStore.h"
#include "game/cash/services/RedPacketData.h"
#include "game/foundation/SceneControlManager.h"
#include "game/foundation/SoundSFX.h"
#include "game/gamedata/ServerDataTable.h"
#include "game/level/CPanelGameUI.h"
#include "game/lobby/UIManager.h"

namespace game {

namespace {
engine::PreferenceStore* plain() { return engine::PreferenceStore::currentOrNull(); }
engine::EncryptedStore* secure() { return engine::EncryptedStore::currentOrNull(); }

bool inGameScene() {
  auto* scenes = SceneControlManager::InstanceOrNull();
  return scenes && scenes->CurrentSceneType == SceneType::Game;
}

// A stored int array; anything that is not one (JSON null included) reads as empty.
std::vector<int> readIntArray(const std::string& text, const char* what) {
  std::vector<int> out;
  // With exceptions switched off, broken text yields a discarded value, which is no array and so
  // ends in the warning below.
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_null() && !j.is_discarded()) return out;
  if (!j.is_array()) {
    engine::Log::warning(std::string("stored ") + what + " is not an array of numbers; read as empty");
    return out;
  }
  for (const auto& v : j) {
    if (!v.is_number_integer()) {
      engine::Log::warning(std::string("stored ") + what + " holds a value that is not a whole number; read as empty");
      // One bad element drops the whole array: the position stands for the level number, so
      // skipping it would shift the later levels down by one.
      return {};
    }
    out.push_back(v.get<int>());
  }
  return out;
}
}  // namespace

std::optional<DateTime> PlayerDataManager::ReadDate(const std::string& text) {
  // Exactly "yyyy-MM-dd HH:mm:ss": the date parser alone would take "3/10/2024" for a date of year 3.
  static const char kShape[] = "dddd-dd-dd dd:dd:dd";
  // sizeof counts the closing zero byte, hence the minus one: 19 characters are required.
  if (text.size() != sizeof kShape - 1) return std::nullopt;
  for (size_t i = 0; i < text.size(); ++i) {
    const bool digit = std::isdigit(static_cast<unsigned char>(text[i])) != 0;
    // A 'd' in the shape asks for a digit, and any other character must match itself. "2024-03-10
    // 08:05:00" passes; "2024-3-10 08:05:00" already fails on its length.
    if (kShape[i] == 'd' ? !digit : text[i] != kShape[i]) return std::nullopt;
  }
  // The text carries no zone; it is read as local time because WriteDate converts to local time
  // before writing.
  return DateTime::Parse(text, DateTime::Kind::Local);
}

std::string PlayerDataManager::WriteDate(const DateTime& time) { return time.ToLocalTime().ToString(kDateFormat); }

void PlayerDataManager::start() {
  auto now = DateTime::UtcNow();
  if (auto* p = plain()) {
    // The first run stores the present time; later runs read that value and write it back
    // unchanged.
    firstGameLaunchTick = p->getLong(KEY_FIRST_LAUNCH, now.UnixSeconds());
    p->setLong(KEY_FIRST_LAUNCH, firstGameLaunchTick);
  }
  LoadCoinData();
  LoadBoosterData();
  LoadOptionSound();
  // Read before MarkFirstPlay clears the stored mark, so IsFirstPlayer stays true for the whole
  // first run and turns false on the next.
  IsFirstPlayer = plain() ? plain()->getInt(KEY_FIRST_PLAY, 1) == 1 : true;
  MarkFirstPlay();
  LoadPayInfo();
  LoadLocalScoreAndStarPoint();
  LoadLastLoginDateTime();
  if (auto* s = secure()) lastLevelStreakFailCount = s->getInt(KEY_STREAK_FAIL, 0);
  ApplySoundOptions();
  auto* scenes = SceneControlManager::InstanceOrNull();
  if (!scenes || scenes->CurrentSceneType != SceneType::MapTool) ServerDataTable::Instance()->LoadTableFromLocalFile();
  // Must come after both the stored progress and the level table are loaded, since it compares the
  // two.
  FitCurrentLevelToTable();
}

// ---- coins

void PlayerDataManager::IncreaseCoin(int incCoin) {
  coin += incCoin;
  SaveCoinData();
}

void PlayerDataManager::DecreaseCoin(int decCoin) {
  if (decCoin > coin) engine::Log::warning("a charge of " + std::to_string(decCoin) + " coins met a balance of " +
                                           std::to_string(coin) + "; the balance stops at 0");
  // A charge above the balance is still taken as far as it goes: 50 from 30 leaves 0, with a
  // warning in the log.
  coin = std::max(0, coin - decCoin);
  SaveCoinData();
}

void PlayerDataManager::SetCoin(int newCoin) {
  coin = newCoin;
  SaveCoinData();
}

void PlayerDataManager::SaveCoinData() {
  if (auto* s = secure()) {
    s->setInt(KEY_COIN, coin);
    s->save();
  }
}

void PlayerDataManager::LoadCoinData() { coin = secure() ? secure()->getInt(KEY_COIN, 0) : 0; }

// ---- boosters

void PlayerDataManager::LoadBoosterData() {
  // A booster without a stored count starts at 1, so a new player has one of each. The key ends in
  // the array position, which is also the booster type's number; renumbering the types would hand
  // stored counts to other boosters.
  for (size_t i = 0; i < BoosterCount.size(); ++i)
    BoosterCount[i] = secure() ? secure()->getInt(KEY_HEADER_BOOSTER + std::to_string(i), 1) : 1;
}

void PlayerDataManager::SaveBoosterData() {
  auto* s = secure();
  if (!s) return;
  for (size_t i = 0; i < BoosterCount.size(); ++i) s->setInt(KEY_HEADER_BOOSTER + std::to_string(i), BoosterCount[i]);
  s->save();
}

void PlayerDataManager::UpdateBoosterData(Booster::BoosterType type, int count) {
  int i = static_cast<int>(type);
  // A type outside the array is ignored without saving. The same check stands in
  // IncreaseBoosterData, so that no event is sent for such a type either.
  if (i < 0 || i >= static_cast<int>(BoosterCount.size())) return;
  BoosterCount[static_cast<size_t>(i)] = std::max(0, count);
  SaveBoosterData();
  // The counters are refreshed only while the game scene is current; elsewhere the new count is
  // just stored.
  if (inGameScene())
    if (CPanelGameUI* display = CPanelGameUI::Instance()) display->UpdateTextBoosterCount();
}

void PlayerDataManager::IncreaseBoosterData(Booster::BoosterType type, int incValue, ItemEarnedBy earnedBy) {
  int i = static_cast<int>(type);
  if (i < 0 || i >= static_cast<int>(BoosterCount.size())) return;
  int before = BoosterCount[static_cast<size_t>(i)];
  // The event carries the count from before the gain, and UpdateBoosterData then stores the sum: 2
  // held and 3 earned reports 2 and stores 5.
  AppEventManager::Instance()->SendAppEventInGameItemEarned(i, earnedBy, incValue, 0, before);
  UpdateBoosterData(type, before + incValue);
}

void PlayerDataManager::IncreaseBoosterData(ServerItemIndex itemIndex, int incValue, ItemEarnedBy earnedBy) {
  IncreaseBoosterData(ServerDataTable::GetBoosterTypeFromServerItemIndex(static_cast<int>(itemIndex)), incValue,
                      earnedBy);
}

int PlayerDataManager::GetBoosterUiIndexesFromBoosterType(Booster::BoosterType type, bool needException) const {
  int found = -1;
  // The loop runs on after a match, so a type listed twice yields its last position.
  for (size_t i = 0; i < enableBoosterIndexes.size(); ++i)
    if (enableBoosterIndexes[i] == type) found = static_cast<int>(i);
  if (found < 0 && needException) return 0;
  return found;
}

void PlayerDataManager::CheatGetMoreBooster() {
  for (auto& count : BoosterCount) ++count;
  if (CPanelGameUI* display = CPanelGameUI::Instance()) display->UpdateTextBoosterCount();
}

// ---- level progress

void PlayerDataManager::UpdateLevelScore(int gid, int /*score*/, int /*starPoint*/) {
  // Winning an earlier level again neither advances the player nor reports to the cash server; it
  // goes straight to the save below.
  if (gid == CurrentLevelNo) {
    constexpr int kLevelTask = 1000;  // the cash server's task code of a level reached
    RedPacketData::SendPlayerEvent(static_cast<int>(RedPacketData::TargetType::EVENT_LEVEL), kLevelTask, 0, gid);
    ++CurrentLevelNo;
    // With a table of 100 levels, winning level 100 gives 101, which sets the cleared flag, and
    // the number then falls back to 100.
    if (CurrentLevelNo > ServerDataTable::MAX_LEVEL) AllLevelCleared = true;
    CurrentLevelNo = std::min(CurrentLevelNo, ServerDataTable::MAX_LEVEL);
  }
  if (gid <= CurrentLevelNo) addedStarCount = 0;
  SaveLocalScoreAndStarPoint();
}

bool PlayerDataManager::StoredLevelBeyondTable() const {
  // True while the table is too short for the stored progress: stored 120, table 100 and current
  // 100.
  return storedLevelNo > ServerDataTable::MAX_LEVEL && storedLevelNo > CurrentLevelNo;
}

void PlayerDataManager::SaveCurrentLevel() {
  auto* s = secure();
  if (!s) return;
  // Stored progress beyond the table is written back as it was. Copying the current level here
  // would cut a stored 120 down to 100 for good.
  if (!StoredLevelBeyondTable()) {
    storedLevelNo = CurrentLevelNo;
    storedAllLevelCleared = AllLevelCleared;
  }
  // Sets the values without flushing; SaveLocalScoreAndStarPoint calls this and then saves once
  // for the arrays and the level together.
  s->setInt(KEY_LEVEL, storedLevelNo);
  s->setBool(KEY_HEADER_ALL_CLEAR_LEVEL_TAG, storedAllLevelCleared);
}

void PlayerDataManager::FitCurrentLevelToTable() {
  const int last = ServerDataTable::MAX_LEVEL;
  // Stored 120 with a table of 100 plays level 100 as cleared, while storedLevelNo stays 120. If a
  // later table reaches 150, the branch below puts the player back on 120 with the stored cleared
  // flag.
  if (storedLevelNo > last) {
    engine::Log::warning("stored level " + std::to_string(storedLevelNo) + " is beyond the level table's last (" +
                         std::to_string(last) + "); playing up to it and keeping the stored level");
    CurrentLevelNo = last;
    AllLevelCleared = true;
  } else if (CurrentLevelNo < storedLevelNo) {
    CurrentLevelNo = storedLevelNo;
    AllLevelCleared = storedAllLevelCleared;
  }
}

void PlayerDataManager::SaveLocalScoreAndStarPoint() {
  // Level 0 is no playable level, so nothing is written and the stored progress stays as it is.
  if (CurrentLevelNo == 0) return;
  nlohmann::json scores = nlohmann::json::array(), stars = nlohmann::json::array();
  // Runs over the levels below the higher of the current and the stored one, so scores beyond a
  // shortened table are kept. With both at 4 it writes three entries, for levels 1 to 3, and a
  // level without a score gets 0 to hold its place.
  for (int id = 1; id < std::max(CurrentLevelNo, storedLevelNo); ++id) {
    auto s = dicPlayedLevelScore.find(id);
    auto p = dicPlayedLevelStarPoint.find(id);
    scores.push_back(s == dicPlayedLevelScore.end() ? 0 : s->second);
    stars.push_back(p == dicPlayedLevelStarPoint.end() ? 0 : p->second);
  }
  if (auto* s = secure()) {
    s->setString(KEY_HEADER_LEVEL_SCORE, scores.dump());
    s->setString(KEY_HEADER_LEVEL_STAR, stars.dump());
  }
  SaveCurrentLevel();
  // One flush after the arrays and the level have been set, so they reach the store together.
  if (auto* s = secure()) s->save();
}

void PlayerDataManager::LoadLocalScoreAndStarPoint() {
  dicPlayedLevelScore.clear();
  dicPlayedLevelStarPoint.clear();
  auto* s = secure();
  CurrentLevelNo = s ? s->getInt(KEY_LEVEL, 1) : 1;
  AllLevelCleared = s ? s->getBool(KEY_HEADER_ALL_CLEAR_LEVEL_TAG, false) : false;
  // Level numbers start at 1, and the arrays below rely on that.
  if (CurrentLevelNo < 1) {
    engine::Log::warning("stored level " + std::to_string(CurrentLevelNo) + " is below 1; starting at level 1");
    CurrentLevelNo = 1;
  }
  // Taken after the correction above, so the next save writes the corrected level. These copies
  // are what FitCurrentLevelToTable compares with the table.
  storedLevelNo = CurrentLevelNo;
  storedAllLevelCleared = AllLevelCleared;
  auto scores = readIntArray(s ? s->getString(KEY_HEADER_LEVEL_SCORE, "[0]") : "[0]", "level scores");
  auto stars = readIntArray(s ? s->getString(KEY_HEADER_LEVEL_STAR, "[0]") : "[0]", "level stars");
  // Position 0 holds level 1: [300,500] gives level 1 a score of 300 and level 2 one of 500. This
  // mirrors the order in SaveLocalScoreAndStarPoint.
  for (size_t i = 0; i < scores.size(); ++i) dicPlayedLevelScore[static_cast<int>(i) + 1] = scores[i];
  for (size_t i = 0; i < stars.size(); ++i) dicPlayedLevelStarPoint[static_cast<int>(i) + 1] = stars[i];
}

// ---- rewards

void PlayerDataManager::RewardServerItem(ServerItemIndex itemIndex, int count, ItemEarnedBy earnedBy, int gid,
                                         bool holdOnUpdateCoin) {
  switch (itemIndex) {
    case ServerItemIndex::BoosterHammer:
    case ServerItemIndex::BoosterCandyPack:
    case ServerItemIndex::BoosterHBomb:
    case ServerItemIndex::BoosterVBomb:
      IncreaseBoosterData(itemIndex, count, earnedBy);
      return;
    case ServerItemIndex::Coin: {
      // Kept for the event, which reports the balance before and after the reward along with the
      // amount.
      int before = coin;
      coin += count;
      SaveCoinData();
      UIManager::holdOnUpdateCoin = holdOnUpdateCoin;
      AppEventManager::Instance()->SendAppEventCoinEarned(gid, before, count, coin, earnedBy);
      return;
    }
    default:
      return;
  }
}

std::string PlayerDataManager::GetRewardCountValue(ServerItemIndex, int count) { return "x " + std::to_string(count); }

// ---- identity, sessions and dates

std::string PlayerDataManager::GetDeviceID() {
  if (!deviceID.empty()) return deviceID;
  auto* p = plain();
  if (p) deviceID = p->getString(KEY_DEVICE_ID);
  // A new id is taken only when neither memory nor the store has one. It is saved at once, so
  // later runs read the same id back.
  if (deviceID.empty()) {
    deviceID = engine::Device::uniqueId();
    if (p) {
      p->setString(KEY_DEVICE_ID, deviceID);
      p->save();
    }
  }
  return deviceID;
}

std::string PlayerDataManager::GetSessionStartDateTimeString() {
  return plain() ? plain()->getString(KEY_SESSION_START) : std::string();
}

std::string PlayerDataManager::GetSessionEndDateTimeString() {
  return plain() ? plain()->getString(KEY_SESSION_END) : std::string();
}

void PlayerDataManager::SetSessionStartDateTimeString() {
  if (auto* p = plain()) p->setString(KEY_SESSION_START, WriteDate(DateTime::Now()));
}

void PlayerDataManager::SetSessionEndDateTimeString() {
  if (auto* p = plain()) p->setString(KEY_SESSION_END, WriteDate(DateTime::Now()));
}

void PlayerDataManager::LoadLastDailyBonusDate() {
  auto stored = ReadDate(secure() ? secure()->getString(KEY_LAST_DAILY_BONUS) : "");
  // With no readable date the last bonus counts as received a day ago, so a new player is not
  // treated as having had today's.
  lastRecvDailyBonusDateTime = stored ? *stored : DateTime::Now().AddDays(-1);
}

void PlayerDataManager::SetDailyBonusReceived() {
  lastRecvDailyBonusDateTime = DateTime::Now();
  // Not flushed here: the spin pays its reward right after, and that save carries the date with it.
  if (auto* s = secure()) s->setString(KEY_LAST_DAILY_BONUS, WriteDate(lastRecvDailyBonusDateTime));
}

void PlayerDataManager::LoadLastLoginDateTime() {
  auto* p = plain();
  std::string text = p ? p->getString(KEY_LAST_LOGIN) : "";
  // No stored login means the first run after an install; IsFirstSession then keeps its initial
  // true.
  if (text.empty()) {
    IsFirstAppInstall = true;
    lastLoginDateTime = DateTime::Now();
  } else {
    IsFirstAppInstall = false;
    IsFirstSession = false;
    auto stored = ReadDate(text);
    if (!stored) engine::Log::warning("stored login date '" + text + "' does not read; taken as now");
    lastLoginDateTime = stored ? *stored : DateTime::Now();
  }
  if (p) {
    // Written after the old value was read: lastLoginDateTime holds the previous login for this
    // run, and the store holds the present one for the next. This save also flushes the
    // first-launch and first-play marks that start() set earlier in the same store.
    p->setString(KEY_LAST_LOGIN, WriteDate(DateTime::Now()));
    p->save();
  }
}

void PlayerDataManager::MarkFirstPlay() {
  if (IsFirstPlayer && plain()) plain()->setInt(KEY_FIRST_PLAY, 0);
}

// ---- options and payments

void PlayerDataManager::LoadOptionSound() {
  IsOnSoundBGM = plain() ? plain()->getInt(KEY_OPTION_SOUND_BGM, 1) == 1 : true;
  IsOnSoundEffect = plain() ? plain()->getInt(KEY_OPTION_SOUND_EFFECT, 1) == 1 : true;
}

void PlayerDataManager::SaveOptionSound() {
  if (auto* p = plain()) {
    p->setInt(KEY_OPTION_SOUND_BGM, IsOnSoundBGM ? 1 : 0);
    p->setInt(KEY_OPTION_SOUND_EFFECT, IsOnSoundEffect ? 1 : 0);
    p->save();
  }
  // Music is muted through its volume and not stopped, so switching the option back on needs no
  // restart of the track.
  if (auto* audio = engine::AudioManager::currentOrNull()) audio->setMusicVolume(IsOnSoundBGM ? 1.0f : 0.0f);
  SoundSFX::IsEffectOff = !IsOnSoundEffect;
}

void PlayerDataManager::ApplySoundOptions() {
  if (auto* audio = engine::AudioManager::currentOrNull()) {
    audio->setMusicVolume(IsOnSoundBGM ? 1.0f : 0.0f);
    if (!IsOnSoundEffect) audio->stopAll();
  }
  SoundSFX::IsEffectOff = !IsOnSoundEffect;
}

void PlayerDataManager::LoadPayInfo() {
  auto* p = plain();
  // Without a store the payment fields keep their initial values, which count as a player who has
  // not paid.
  if (!p) return;
  PayCount = p->getInt("P_Count", 0);
  PayTotalDollar = p->getFloat("P_Total", 0);
  LastPayUnixTimeStamp = p->getLong("P_Date", 0);
  EnabledDoubleShopCoin = p->getInt("P_DoubleShop", 0) != 0;
}

void PlayerDataManager::SavePayInfo() {
  auto* p = plain();
  if (!p) return;
  p->setInt("P_Count", PayCount);
  p->setFloat("P_Total", PayTotalDollar);
  p->setLong("P_Date", LastPayUnixTimeStamp);
  p->setInt("P_DoubleShop", EnabledDoubleShopCoin ? 1 : 0);
  // Saved at once like the coins of the same payout: a kill must not keep one without the other.
  p->save();
}

std::string PlayerDataManager::GetJsonSaveDataForBackup() const {
  try {
    nlohmann::json j;
    j["Device"] = plain() ? plain()->getString(KEY_DEVICE_ID) : "";
    j["LocalGid"] = CurrentLevelNo;
    for (size_t i = 0; i < BoosterCount.size(); ++i) j[KEY_HEADER_BOOSTER + std::to_string(i)] = BoosterCount[i];
    return j.dump();
  } catch (const std::exception&) {
    // Turning the object into text can throw, for instance when the device id is not valid UTF-8;
    // the caller then gets an empty string instead of an exception.
    return "";
  }
}

}  // namespace game
