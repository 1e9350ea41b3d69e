/*
 * Fills the request head from device, version and login state, and writes it as JSON.
 */
#include "game/gamedata/ReqPacketBase.h"

#include "game/bridges/FacebookManager.h"
#include "game/foundation/GlobalSetting.h"
#include "game/gamedata/NetCommonData.h"
#include "game/lobby/PlayerDataManager.h"

namespace game {

// Values are taken at construction, so a later login does not reach a packet already built.
ReqPacketBase::ReqPacketBase()
    : device(NetCommonData::GetStoreMarket()),
      device_id(PlayerDataManager::GetDeviceID()),
      userversion(std::to_string(GlobalSetting::ConfigData.AppVersionNumber)),
      access_token(FacebookManager::fbAccessToken) {}

nlohmann::ordered_json ReqPacketBase::ToJson() const {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  out["device"] = device;
  out["device_id"] = device_id;
  out["userversion"] = userversion;
  out["signed_key"] = signed_key;
  out["access_token"] = access_token;
  out["order"] = order;
  out["zip"] = zip;
  // Runs last: a derived key with the same name as a head key replaces its value.
  WriteFields(out);
  return out;
}

}  // namespace game
