#pragma once
#include <functional>
#include <string>

namespace game {

// What the cash layer asks of the platform bridges: the chat-app identity and login, and the
// attribution kit's events.
class CashBridges {
 public:
  // The chat-app kit is initialised (the cash layer opens only then) and its app is installed.
  static bool WechatInitialised();
  static bool WechatInstalled();
  static void SetWechatUser(const std::string& unionId, const std::string& name, const std::string& headImgUrl,
                            const std::string& openId);
  static void SetWechatShareUrl(const std::string& url);
  static const std::string& WechatUnionId();
  static const std::string& WechatOpenId();
  static const std::string& WechatUserName();
  static const std::string& WechatHeadImgUrl();
  // The identity is complete (binding in effect).
  static bool WechatIsEffect();
  // Runs the callback once the identity is complete.
  static void WechatCheckBind(std::function<void()> callback);
  // An analytics event that leaves the device through the attribution kit.
  static void TrackEvent(const std::string& name, const std::string& value);

  static void Reset();
};

}  // namespace game
