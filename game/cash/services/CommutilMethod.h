#pragma once
#include <functional>
#include <map>
#include <string>

namespace game {

struct SignModule;

// A facade of the cash client, the sign-in data and the chat-app user for the cash screens.
class CommutilMethod {
 public:
  static bool GetRedPacketEntry();
  static int GetAP();
  static std::string GetInviteCode();
  static std::string GetMyName();
  static void SetPlayerIcon() {}
  static const std::map<int, SignModule>& GetAllSignData();
  static void SendSignDataRequest(bool bIsUpdate);
  static bool CheckAPIsEnough(int index);
  static bool IsRedpacketDataContainKey(int type);
  static bool CheckExchangeCondition();
  // Hands the callback to the advertisement delegate, which parks it and shows nothing.
  static void ShowRewardedAd(std::function<void()> rewardFinishCall, const std::string& eventKey);
  static void MethodInvoke(const std::function<void()>& action) {
    if (action) action();
  }
  static std::string ParseTimeSeconds(long long seconds, int type);
};

}  // namespace game
