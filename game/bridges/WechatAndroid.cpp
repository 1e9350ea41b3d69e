#include "game/bridges/WechatAndroid.h"

#include "engine/kits/Kits.h"
#include "engine/kits/WechatPlugin.h"

namespace game {

namespace {
engine::WechatPlugin& plugin() { return engine::Kits::current().wechat(); }
}  // namespace

WechatAndroid& WechatAndroid::Instance() {
  static WechatAndroid instance;
  return instance;
}

void WechatAndroid::Initialize(const std::string& appId, const std::string& secret, const std::string& listener) {
  plugin().initialize(appId, secret, listener);
}
void WechatAndroid::SetDebug(bool on) { plugin().setDebug(on); }
void WechatAndroid::Login(const std::string& state) { plugin().login(state); }
void WechatAndroid::ShareWebpage(int scene, const std::string& url, const std::string& title,
                                 const std::string& description) {
  plugin().shareWebpage(scene, url, title, description);
}
void WechatAndroid::ShareText(int scene, const std::string& text, const std::string& description) {
  plugin().shareText(scene, text, description);
}
bool WechatAndroid::IsWXAppInstalled() const { return plugin().isWXAppInstalled(); }

void WechatAndroid::onLoginSuccess(const std::string& info) {
  auto subscribers = onLoginCallback_;
  for (auto& [id, fn] : subscribers) fn(true, info);
}

void WechatAndroid::onLoginFailed(const std::string& reason) {
  auto subscribers = onLoginCallback_;
  for (auto& [id, fn] : subscribers) fn(false, reason);
}

int WechatAndroid::SubscribeLogin(LoginCallback fn) {
  onLoginCallback_.emplace_back(nextId_, std::move(fn));
  return nextId_++;
}

void WechatAndroid::UnsubscribeLogin(int id) {
  std::erase_if(onLoginCallback_, [id](const auto& s) { return s.first == id; });
}

}  // namespace game
