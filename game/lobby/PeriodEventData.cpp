/*
 * Answers which calendar event is running by the device's clock and keeps a per-event flag for its
 * pack in the encrypted store. The window is rebuilt from the current year at each call, so it
 * returns yearly without stored dates.
 */
#include "game/lobby/PeriodEventData.h"

#include <string>

#include "engine/store/EncryptedStore.h"
#include "game/lobby/PopupStarterPack.h"

namespace game {

namespace {
std::string keyOf(PeriodEvent event) { return event == PeriodEvent::Christmas ? "BuyPackageChristmas" : "BuyPackageNone"; }
}  // namespace

PeriodEvent PeriodEventData::GetCurrentPeriodEvent() {
  const DateTime now = DateTime::Now();
  // The start counts and the end does not: 30 December 23:59:59 is still Christmas, 31 December
  // 00:00 is not.
  if (now >= GetPeriodStartDateTime(PeriodEvent::Christmas) && now < GetPeriodEndDateTime(PeriodEvent::Christmas))
    return PeriodEvent::Christmas;
  return PeriodEvent::None;
}

DateTime PeriodEventData::GetPeriodStartDateTime(PeriodEvent event) {
  const DateTime now = DateTime::Now();
  if (event == PeriodEvent::Christmas) return DateTime::FromFields(now.Year(), 12, 20);
  return now;
}

DateTime PeriodEventData::GetPeriodEndDateTime(PeriodEvent event) {
  const DateTime now = DateTime::Now();
  if (event == PeriodEvent::Christmas) return DateTime::FromFields(now.Year(), 12, 31);
  return now;
}

void PeriodEventData::OnEventClosePeriodEventPopup() { PopupStarterPack::OpenIfOffered(); }

bool PeriodEventData::AlreadyBuyPeriodEventPack(PeriodEvent event) {
  auto* secure = engine::EncryptedStore::currentOrNull();
  // Without a store the pack reads as not bought.
  return secure && secure->getBool(keyOf(event), false);
}

void PeriodEventData::SetBuyPeriodEventPack(PeriodEvent event) {
  if (auto* secure = engine::EncryptedStore::currentOrNull()) {
    secure->setBool(keyOf(event), true);
    secure->save();
  }
}

}  // namespace game
