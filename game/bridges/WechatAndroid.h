#pragma once
#include <functional>
#include <string>
#include <vector>

namespace game {

// Wraps the chat app's plugin and is its listener: a login answer raises OnLoginCallback
// (success, the login information or the reason).
class WechatAndroid {
 public:
  using LoginCallback = std::function<void(bool, const std::string&)>;
  static WechatAndroid& Instance();

  // listener: the object the plugin calls back by name.
  void Initialize(const std::string& appId, const std::string& secret, const std::string& listener);
  void SetDebug(bool on);
  void Login(const std::string& state);
  void ShareWebpage(int scene, const std::string& url, const std::string& title, const std::string& description);
  void ShareText(int scene, const std::string& text, const std::string& description);
  bool IsWXAppInstalled() const;

  // The plugin's listener calls.
  void onLoginSuccess(const std::string& info);
  void onLoginFailed(const std::string& reason);

  int SubscribeLogin(LoginCallback fn);
  void UnsubscribeLogin(int id);

 private:
  std::vector<std::pair<int, LoginCallback>> onLoginCallback_;
  int nextId_ = 1;
};

}  // namespace game
