/*
 * Keeps the sign-in slots in a static map keyed by signId and passes the sign-in requests on to
 * the cash client. Both reply paths end in SetSignData, which checks the entire list before it
 * touches the table. A successful UpdateSignData also raises the initialized flag; a sign reply
 * refreshes the slots and leaves that flag alone.
 */
#include "game/cash/activities/SignData.h"

#include "engine/core/Log.h"
#include "game/cash/activities/ActivityReading.h"
#include "game/cash/services/RedPacketData.h"

namespace game {

namespace {
using R = ActivityReading;
}

void SignData::SendSignDataRequest(bool update) {
  if (auto* client = ActivityReading::OpenClient()) client->SendSignDataRequest(update);
}

void SignData::SendSignRequest(int signid, int mode) {
  // Without a live client the request is dropped silently.
  if (auto* client = RedPacketData::Instance.get()) client->SendSignRequest(signid, mode);
}

bool SignData::UpdateSignData(const nlohmann::json& signData) {
  if (!SetSignData(signData)) return false;
  _bInitSignData = true;
  return true;
}

bool SignData::ReqSignRsp(const nlohmann::json& signData) {
  // The sign-in panel redraws from here once the cash screens have it.
  return SetSignData(signData);
}

bool SignData::SetSignData(const nlohmann::json& signData) {
  // An empty array is valid and leaves an empty table, which CheckSignData then reports as no
  // data.
  if (!signData.is_array()) return false;
  for (const auto& e : signData)
    if (!R::HasInts(e, {"signId", "beginHour", "intervalHour", "prize", "repPrize", "status"})) {
      engine::Log::warning("cash sign-in slot list is incomplete; nothing changed");
      return false;
    }
  _SignData.clear();
  for (const auto& e : signData) {
    SignModule m{R::Int(e, "signId"), R::Int(e, "beginHour"), R::Int(e, "intervalHour"),
                 R::Int(e, "prize"),  R::Int(e, "repPrize"),  R::Int(e, "status")};
    // If a signId comes twice, the later slot replaces the earlier one.
    _SignData[m.signId] = m;
  }
  return true;
}

bool SignData::GetSignState() {
  for (const auto& [id, m] : _SignData)
    if (m.status == static_cast<int>(RedPacketData::SignStatus::PENDING) ||
        m.status == static_cast<int>(RedPacketData::SignStatus::TIMEOUT))
      return true;
  return false;
}

void SignData::Reset() {
  _bInitSignData = false;
  _SignData.clear();
}

}  // namespace game
