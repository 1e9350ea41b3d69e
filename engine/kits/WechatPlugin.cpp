/*
 * Plays out login and share calls from KitSettings values and timers, and posts the answers
 * through MessageBus as a target name, a message name and one string. Logins are counted and
 * shares recorded at the moment of the call, while the answer waits for a timer. initialize has to
 * come before login on the listener road, since the answer goes to the name stored there.
 */
#include "engine/kits/WechatPlugin.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/kits/KitSettings.h"
#include "engine/kits/KitTimers.h"
#include "engine/kits/Kits.h"
#include "engine/kits/MessageBus.h"

namespace engine {

namespace {
void post(const std::string& target, const char* message, const std::string& argument) {
  // Without a bus the message is dropped silently.
  if (auto* bus = MessageBus::currentOrNull()) bus->post(target, message, argument);
}
}  // namespace

void WechatPlugin::initialize(const std::string& appId, const std::string& secret, const std::string& listener) {
  listener_ = listener;
  initialised_ = !appId.empty() && !secret.empty();
  const bool installed = isWXAppInstalled();
  Kits::current().timers().after(0, [installed] { post(kManager, "OnCheckInstalled", installed ? "1" : "0"); });
}

bool WechatPlugin::isWXAppInstalled() const { return KitSettings::current().getBool("wechat/installed", true); }

void WechatPlugin::login(const std::string& state) {
  ++logins_;
  auto& s = KitSettings::current();
  const bool oauth = s.getString("wechat/loginRoad", "listener") == "oauth";
  const bool fails = s.getBool("wechat/loginFails", false);
  // Road and outcome are fixed when login is called, but listener_, the code and the identity are
  // read when the timer fires. Changing wechat/loginFails during the wait therefore affects only
  // later logins. The capture of this requires the plugin to outlive the timer.
  Kits::current().timers().after(s.getNumber("wechat/loginDelay", 0.5), [this, oauth, fails, state] {
    auto& now = KitSettings::current();
    if (oauth) {
      if (fails)
        post(kManager, "OnLoginRequestFail", "the player cancelled the login");
      else
        post(kManager, "OnLoginRequestSuccess", now.getString("wechat/code", "stand-in-code") + "," + state);
      return;
    }
    if (fails) {
      post(listener_, "onLoginFailed", "the player cancelled the login");
      return;
    }
    const auto* identity = now.find("wechat/identity");
    post(listener_, "onLoginSuccess", identity ? identity->dump() : "{}");
  });
}

void WechatPlugin::shareWebpage(int scene, const std::string& url, const std::string& title,
                                const std::string& description) {
  shares_.push_back({"webpage", scene, url, title, "", description});
  answerShare();
}

void WechatPlugin::shareText(int scene, const std::string& text, const std::string& description) {
  shares_.push_back({"text", scene, "", "", text, description});
  answerShare();
}

void WechatPlugin::answerShare() {
  Kits::current().timers().after(0.2, [] { post(kManager, "OnShareRequestSuccess", "shared"); });
}

}  // namespace engine
