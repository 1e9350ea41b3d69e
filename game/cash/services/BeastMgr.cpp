/*
 * Keeps daily counters in the preference store, each beside a text stamp of the time it was last
 * touched. A stamp that does not belong to today makes the counter start over: the click counters
 * at 0, the reward boxes at their maximum of 50, from which they count down.
 */
#include "game/cash/services/BeastMgr.h"

#include "engine/store/PreferenceStore.h"
#include "game/cash/services/CashDay.h"

namespace game {

namespace {
engine::PreferenceStore* prefs() { return engine::PreferenceStore::currentOrNull(); }
const std::string kBoxTimeKey = std::string(BeastMgr::FLY_RES_BOX_KEY) + "LastLoginTime";

// Callers check that the store exists before calling, since it is dereferenced here. A stamp that
// cannot be read counts as not today.
bool storedToday(const std::string& timeKey) {
  auto stored = CashDay::Read(prefs()->getString(timeKey));
  return stored && CashDay::OnDayOrLater(*stored, CashDay::DeviceNow());
}
}  // namespace

int BeastMgr::TodayCount(const std::string& countKey) {
  auto* p = prefs();
  if (!p) return 0;
  if (storedToday(countKey + "_TIME")) return p->getInt(countKey, 0);
  // The stamp stays old here; CountOneMore renews it together with the first count of the day.
  p->setInt(countKey, 0);
  return 0;
}

void BeastMgr::CountOneMore(const std::string& countKey) {
  // Going through TodayCount makes the first click of a new day store 1, even if yesterday ended
  // at 7.
  const int count = TodayCount(countKey) + 1;
  if (auto* p = prefs()) {
    p->setInt(countKey, count);
    p->setString(countKey + "_TIME", CashDay::Write(CashDay::DeviceNow()));
  }
}

int BeastMgr::GetTodayClickShakeCount() { return TodayCount(CLICK_SHAKE_COUNT); }
void BeastMgr::UpdateTodayClickShakeCount() { CountOneMore(CLICK_SHAKE_COUNT); }
int BeastMgr::GetTodayReceiveFirecrackerCount() { return TodayCount(TOTAL_CLICK_GET_FIRECRACKER); }
void BeastMgr::UpdateTodayReceiveFirecrackerCount() { CountOneMore(TOTAL_CLICK_GET_FIRECRACKER); }

int BeastMgr::GetBoxTimes() {
  auto* p = prefs();
  // Without a store the full number is answered.
  if (!p) return BOX_MAX_COUNT;
  FLY_RES_BOX_COUNT = p->getInt(FLY_RES_BOX_KEY, BOX_MAX_COUNT);
  if (!storedToday(kBoxTimeKey)) {
    FLY_RES_BOX_COUNT = BOX_MAX_COUNT;
    p->setInt(FLY_RES_BOX_KEY, FLY_RES_BOX_COUNT);
  }
  // Renewed after the day check; written earlier, it would hide the change of day.
  p->setString(kBoxTimeKey, CashDay::Write(CashDay::DeviceNow()));
  return FLY_RES_BOX_COUNT;
}

void BeastMgr::UpdateBoxTimes() {
  // Works from the number GetBoxTimes loaded last, so that call has to come first: 50 loaded
  // stores 49.
  if (auto* p = prefs()) p->setInt(FLY_RES_BOX_KEY, FLY_RES_BOX_COUNT - 1);
}

}  // namespace game
