#pragma once
#include <string>
#include <vector>

namespace engine {

// Desktop stand-in of the chat app's login-and-share plugin. It reports the app installed
// ("wechat/installed"), answers a login "wechat/loginDelay" seconds later by one of two roads
// ("wechat/loginRoad"): "listener" calls the listener object given at initialize with onLoginSuccess
// (the login information as JSON: "name", "unionId", "headImageUrl", "openId" from "wechat/identity")
// or onLoginFailed; "oauth" sends OnLoginRequestSuccess ("code,state", the code from "wechat/code")
// or OnLoginRequestFail by name to "WechatManager". Shares are answered with OnShareRequestSuccess.
class WechatPlugin {
 public:
  static constexpr const char* kManager = "WechatManager";
  struct Share {
    std::string kind;  // "webpage" or "text"
    int scene = 0;
    std::string url, title, text, description;
  };

  void initialize(const std::string& appId, const std::string& secret, const std::string& listener);
  void setDebug(bool on) { debug_ = on; }
  void login(const std::string& state);
  void shareWebpage(int scene, const std::string& url, const std::string& title, const std::string& description);
  void shareText(int scene, const std::string& text, const std::string& description);
  bool isWXAppInstalled() const;

  bool initialised() const { return initialised_; }
  const std::vector<Share>& shares() const { return shares_; }
  int logins() const { return logins_; }

 private:
  void answerShare();
  std::string listener_;
  bool initialised_ = false;
  bool debug_ = false;
  int logins_ = 0;
  std::vector<Share> shares_;
};

}  // namespace engine
