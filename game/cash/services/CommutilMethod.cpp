/*
 * Offers the cash client, sign data, ads and time texts through one set of static calls that hold
 * no state of their own. Questions to the cash client get a neutral answer while it does not
 * exist: false, 0 or an empty text.
 */
#include "game/cash/services/CommutilMethod.h"

#include "game/bridges/AdDelegateBase.h"
#include "game/cash/activities/SignData.h"
#include "game/bridges/WechatManager.h"
#include "game/cash/services/CommonHelper.h"
#include "game/cash/services/RedPacketData.h"

namespace game {

namespace {
// Looked up anew on each call and null before the client is made, so every use needs its own test.
RedPacketData* client() { return RedPacketData::Instance.get(); }
}  // namespace

bool CommutilMethod::GetRedPacketEntry() { return client() && client()->GetRedPacketEntry(); }
// The value is the client's score.
int CommutilMethod::GetAP() { return client() ? client()->score : 0; }
std::string CommutilMethod::GetInviteCode() { return client() ? client()->inviteCode : ""; }
// Needs no client, as the test is a static call; outside the Chinese red-packet case the name is
// empty.
std::string CommutilMethod::GetMyName() { return RedPacketData::IsChineseRedPacket() ? WechatManager::GetUserName() : ""; }
const std::map<int, SignModule>& CommutilMethod::GetAllSignData() { return SignData::GetAllSignData(); }
void CommutilMethod::SendSignDataRequest(bool bIsUpdate) { SignData::SendSignDataRequest(bIsUpdate); }
bool CommutilMethod::CheckAPIsEnough(int index) { return client() && client()->CheckAPIsEnough(index); }
bool CommutilMethod::IsRedpacketDataContainKey(int type) { return client() && client()->IsRedpacketDataContainKey(type); }
// Also a static call, so unlike its neighbours it is made even when there is no client.
bool CommutilMethod::CheckExchangeCondition() { return RedPacketData::CheckExchangeCondition(); }
void CommutilMethod::ShowRewardedAd(std::function<void()> rewardFinishCall, const std::string& eventKey) {
  AdDelegateBase::ShowRewardedAd(std::move(rewardFinishCall), eventKey);
}
std::string CommutilMethod::ParseTimeSeconds(long long seconds, int type) {
  return CommonHelper::ParseTimeSeconds(seconds, type);
}

}  // namespace game
