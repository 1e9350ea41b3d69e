#pragma once
#include <functional>
#include <utility>
#include <vector>
#include <string>

#include "engine/core/Component.h"

namespace engine {
struct HttpResponse;
}

namespace game {

// The chat-app front: keeps the player's identity, starts logins and turns their answers into that
// identity (through the plugin's listener, or through the OAuth exchange for a "code,state" answer),
// hands it to the cash client for binding, and shares pages and texts.
class WechatManager : public engine::Component {
 public:
  static constexpr const char* kObjectName = "WechatManager";
  const char* typeName() const override { return "WechatManager"; }

  // Deployment settings, set before the object is made.
  static inline std::string appid;
  static inline std::string secret;
  static inline std::string openPublicUrlString;
  // The OAuth service's address ("https://host"); the paths are the service's own.
  static inline std::string oauthHost;
  // The state of the login in progress: fresh and random for each login, compared on its return.
  static inline std::string wechatState;
  static inline bool isWechatInstalled = false;
  static inline bool isWechatInit = false;
  static inline std::string userName, headimgurl, openid, unionid;
  // Tokens of the last token reply; secrets, never logged.
  static inline std::string access_token, refresh_token;
  static inline std::function<void()> Callback;
  static inline engine::Ref<WechatManager> Instance;
  static constexpr const char* KEY_REFRESH_TOKEN = "wx_refresh_token";

  static bool IsWXAppInstalled();
  static void CheckBind(std::function<void()> callback);
  static bool WechatIsEffect();
  static const std::string& GetUnionID() { return unionid; }
  static const std::string& GetUserName() { return userName; }
  static const std::string& GetHeadImgUrl() { return headimgurl; }
  static const std::string& GetWXOpenid() { return openid; }
  static void SetUserInfo(const std::string& uid, const std::string& name, const std::string& headUrl,
                          const std::string& openId);
  static void RequestForShareWebPage(int scene, const std::string& url, const std::string& title,
                                     const std::string& description, const std::string& thumbPath);
  static void RequestShareInviteCode();
  static void RequestForShareText(int scene, const std::string& content);
  static void RequestShareWebWithPublic();
  void RequestForAccessToken(const std::string& code);
  void RequestForRefesh();
  void RequestForUserInfo();
  static void RequestForLogin();
  static void* GetWechatTool() { return nullptr; }

  // The plugin's messages by name.
  void OnCheckInstalled(const std::string& text);
  void OnLoginRequestSuccess(const std::string& text);
  void OnSubscribeRequestResult(const std::string& text);
  // The listener's answer.
  void OnLogin(bool success, const std::string& info);

  // A random state of 22 letters and digits.
  static std::string NewState();
  // Forgets the identity, tokens and state (tests, a new player).
  static void ResetForTests();

 protected:
  void awake() override;
  void onDestroy() override;

 private:
  using Fields = std::vector<std::pair<std::string, std::string>>;
  void Get(const std::string& path, const Fields& query, void (WechatManager::*onReply)(const std::string&));
  // The checks all three replies share; null when the reply ends the road.
  static bool ReadReply(const engine::HttpResponse& r, std::string& body);
  void OnTokenReply(const std::string& body);
  void OnRefreshReply(const std::string& body);
  void OnUserInfoReply(const std::string& body);
  static void IdentityComplete();
  int loginSubscription_ = 0;
};

}  // namespace game
