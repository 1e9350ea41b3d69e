/*
 * Keeps the server's clock running by adding the device's elapsed time to the last server time,
 * and builds the sign-in run and the advertisement counts on stored preferences. The day decisions
 * take the current time from GetServerTime, so they follow the server only after UpdateServerTime
 * has run. Without a preference store, reads give their defaults and writes are skipped.
 */
#include "game/cash/services/DataManager.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/store/PreferenceStore.h"
#include "game/cash/screens/ButtonRedPacket.h"
#include "game/cash/services/CashDay.h"
#include "game/cash/services/FunctionLimitData.h"

namespace game {

namespace {
engine::PreferenceStore* prefs() { return engine::PreferenceStore::currentOrNull(); }
int readInt(const char* key, int def = 0) { return prefs() ? prefs()->getInt(key, def) : def; }
std::string readText(const std::string& key) { return prefs() ? prefs()->getString(key) : ""; }
}  // namespace

void DataManager::UpdateServerTime(const std::string& serverTimeText) {
  serverTime = CashDay::Read(serverTimeText);
  curNowTime = DateTime::UtcNow();
}

// A server time of 10:00:00 stored 90 device seconds ago gives 10:01:30. Both stored values must
// be set together, because the elapsed time is counted from curNowTime.
DateTime DataManager::GetServerTime() {
  if (!serverTime) return CashDay::DeviceNow();
  return serverTime->AddSeconds(DateTime::UtcNow().SecondsSince(curNowTime));
}

int DataManager::GetNextDayRemainSeconds() { return 86400 - CashDay::SecondsOfDay(GetServerTime()); }

int DataManager::GetCurSignDay() {
  int day = readInt(SEVEN_DAY_SIGN);
  const DateTime now = GetServerTime();
  if (auto last = CashDay::Read(readText(kLastSignTime)); last && CashDay::OnEarlierDay(*last, now)) {
    const double days = now.Date().SecondsSince(last->Date()) / 86400.0;
    // More than one calendar day since the last sign-in breaks the run: signed on the 1st and
    // asked on the 3rd gives 2, so the run restarts at 0.
    if (std::llround(days) > 1) day = 0;
  }
  const bool signedToday = IsTodaySigned();
  // The stored day counts the days signed, while the answer is a zero-based index. A stored 3
  // gives 2 when today is signed and 3 when it is not; a finished run of 7 starts over at 0.
  const int answer = signedToday ? day - 1 : (day < 7 ? day : 0);
  engine::Log::debug("seven-day sign-in: stored day " + std::to_string(day) + ", signed today " +
                     (signedToday ? "yes" : "no") + ", day index " + std::to_string(answer));
  return answer;
}

bool DataManager::IsTodaySigned() {
  auto last = CashDay::Read(readText(kLastSignTime));
  if (!last) return false;
  // Before the login reply the seven-day sign-in counts as done.
  if (!serverTime) return true;
  return CashDay::OnDayOrLater(*last, GetServerTime());
}

void DataManager::UpdateSignDay() {
  // Read before the new sign time is written, or today would already count as signed. A repeated
  // call on one day stores the same number: 3 gives index 2, then 3 again.
  const int next = GetCurSignDay() + 1;
  if (auto* p = prefs()) {
    p->setInt(SEVEN_DAY_SIGN, next);
    p->setString(kLastSignTime, CashDay::Write(GetServerTime()));
  }
  if (ButtonRedPacket::instance) ButtonRedPacket::UpdateSignState();
}

void DataManager::ResetDay() {
  if (auto* p = prefs()) {
    p->setInt(SEVEN_DAY_SIGN, 0);
    p->setString(kLastSignTime, "");
  }
}

void DataManager::InitSignTimes(const std::string& serverTimeText) {
  engine::Log::debug("sign-in marker at server time " + serverTimeText);
  if (ButtonRedPacket::instance) ButtonRedPacket::UpdateSignState();
}

bool DataManager::IsRemainAdCount(const std::string& network) {
  const int counter = prefs() ? prefs()->getInt(network + kCountSuffix, 0) : 0;
  return counter < FunctionLimitData::GetPerAdWatchTimes(network);
}

void DataManager::UpdateAdTimes(const std::string& network) {
  if (auto* p = prefs()) p->setInt(network + kCountSuffix, p->getInt(network + kCountSuffix, 0) + 1);
}

void DataManager::ResetTimes() {
  // Clears just the networks listed here; a counter kept under another name retains its value.
  if (auto* p = prefs())
    for (const char* network : {"Topon", "IronSource", "Plurion"}) p->setInt(std::string(network) + kCountSuffix, 0);
}

void DataManager::Reset() {
  serverTime.reset();
  curNowTime = DateTime();
}

}  // namespace game
