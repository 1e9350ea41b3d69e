/*
 * Checks WechatManager's login, token refresh, sharing and stored identity against the engine's
 * chat plugin and a local HTTP server that plays the OAuth service. CheckBind starts a login when
 * the identity is incomplete. The plugin answers either with the identity itself or with a code
 * and the login's state; the code is exchanged at the server for a token, which then fetches the
 * user information. The caller's callback runs once the identity is complete. WechatManager keeps
 * its state in static members, so the fixture resets it before and after each login test.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>

#include "engine/kits/KitSettings.h"
#include "engine/kits/Kits.h"
#include "engine/kits/WechatPlugin.h"
#include "engine/store/EncryptedStore.h"
#include "game/bridges/WechatManager.h"
#include "game/bridges/WechatShareMessage.h"
#include "game/cash/services/RedPacketData.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"
#include "support/LoopbackServer.h"

using namespace game;

namespace {

// The chat app's OAuth service as the tests need it: one code, one account per test.
struct FakeOAuth {
  // Guards the request list, which handlers fill on the server's threads while the test thread
  // reads it.
  std::mutex m;
  std::vector<std::string> requests;  // path and query, in arrival order
  std::string tokenUnionId = "union-1";
  std::string tokenReply;  // when set, the token path answers this instead
  testing_support::LoopbackServer server{[this](httplib::Server& s) {
    s.Get("/sns/oauth2/access_token", [this](const httplib::Request& r, httplib::Response& res) {
      record(r);
      if (!tokenReply.empty()) return res.set_content(tokenReply, "application/json");
      // The token is given only if all four parameters match, so a wrong app id, secret, code or
      // grant type ends in error 40029.
      if (r.get_param_value("appid") != "wx0123456789abcdef" || r.get_param_value("secret") != "s3cr3t" ||
          r.get_param_value("code") != "good-code" || r.get_param_value("grant_type") != "authorization_code")
        return res.set_content(R"({"errcode":40029,"errmsg":"invalid code"})", "application/json");
      res.set_content(R"({"access_token":"AT-1","expires_in":7200,"refresh_token":"RT-1","openid":"open-1","unionid":")" +
                          tokenUnionId + R"("})",
                      "application/json");
    });
    s.Get("/sns/oauth2/refresh_token", [this](const httplib::Request& r, httplib::Response& res) {
      record(r);
      res.set_content(R"({"access_token":"AT-2","refresh_token":"RT-2","openid":"open-1"})", "application/json");
    });
    s.Get("/sns/userinfo", [this](const httplib::Request& r, httplib::Response& res) {
      record(r);
      // Any token beginning with AT- is accepted, so AT-1 from a login and AT-2 from a refresh
      // both lead to the user information.
      if (r.get_param_value("access_token").rfind("AT-", 0) != 0)
        return res.set_content(R"({"errcode":40001,"errmsg":"bad token"})", "application/json");
      res.set_content(R"({"openid":"open-1","nickname":"Lily","headimgurl":"https://img.example/lily.png","unionid":")" +
                          tokenUnionId + R"("})",
                      "application/json");
    });
  }};
  // Keeps the path and the parameter names but not their values. The parameters are held sorted by
  // name, so the recorded text does not depend on the order in which the client wrote them.
  void record(const httplib::Request& r) {
    std::lock_guard lock(m);
    std::string q;
    for (const auto& [k, v] : r.params) q += (q.empty() ? "?" : "&") + k;
    requests.push_back(r.path + q);
  }
  std::vector<std::string> seen() {
    std::lock_guard lock(m);
    return requests;
  }
};

class WechatLoginTest : public testing_support::EngineFixture {
 protected:
  // The static fields are reset, then filled, and the manager is added last, because it
  // initialises the plugin from the app id and secret as it is created.
  void SetUp() override {
    EngineFixture::SetUp();
    WechatManager::ResetForTests();
    WechatManager::appid = "wx0123456789abcdef";
    WechatManager::secret = "s3cr3t";
    WechatManager::oauthHost = "http://127.0.0.1:" + std::to_string(oauth.server.port());
    auto& s = engine::KitSettings::current();
    // At 60 frames a second this is 6 frames, well within the 20 that settle() steps by default.
    s.set("wechat/loginDelay", 0.1);
    s.set("wechat/code", "good-code");
    engine::GameObject::create("Cash")->addComponent<RedPacketData>();
    manager = engine::GameObject::create("Chat")->addComponent<WechatManager>();
  }
  void TearDown() override {
    WechatManager::ResetForTests();
    EngineFixture::TearDown();
  }
  // Frames until the HTTP replies are in (a loopback answer takes a few milliseconds).
  void settle(int n = 20) {
    for (int i = 0; i < n; ++i) {
      frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  // Chooses how the plugin answers a login: "listener" delivers the identity directly, "oauth"
  // delivers a code to exchange, and "none" leaves the answer to the test.
  void road(const char* r) { engine::KitSettings::current().set("wechat/loginRoad", r); }

  FakeOAuth oauth;
  WechatManager* manager = nullptr;
  int called = 0;
};

}  // namespace

TEST_F(WechatLoginTest, TheStandInIsInstalledAndInitialisedSoTheCashEntryCanOpen) {
  EXPECT_TRUE(WechatManager::isWechatInit);
  EXPECT_EQ(WechatManager::Instance.get(), manager);
  frames(2);
  EXPECT_TRUE(WechatManager::isWechatInstalled);
  // The message is addressed to "WechatManager", although the fixture created the object as
  // "Chat".
  engine->bus().post("WechatManager", "OnCheckInstalled", "0");
  frames(1);
  EXPECT_FALSE(WechatManager::isWechatInstalled);
}

TEST_F(WechatLoginTest, WithoutAnIdOrASecretThePluginIsNotStarted) {
  // SetUp's manager has already initialised the plugin, so the flag has to be cleared before a
  // second manager can show that it stays false.
  WechatManager::ResetForTests();
  WechatManager::secret.clear();
  testing_support::LogCapture log(engine::LogLevel::Error);
  engine::GameObject::create("Chat2")->addComponent<WechatManager>();
  EXPECT_FALSE(WechatManager::isWechatInit);
  // The logged text says that the data must not be empty.
  EXPECT_TRUE(log.Contains("数据不可为空"));
}

TEST_F(WechatLoginTest, BothLoginRoadsEndWithTheIdentityTheCallbackAndTheBind) {
  struct Case {
    const char* road;
    std::string unionId, name, head, openId;
  };
  const Case cases[] = {
      {"listener", "standin-union-0001", "Candy Fan", "https://img.sweetmatch.invalid/head/1.png", "standin-open-0001"},
      {"oauth", "union-1", "Lily", "https://img.example/lily.png", "open-1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.road);
    // Clears the identity from the previous case so that CheckBind starts a login again. The app
    // id, the secret and the host have to survive this, since the server checks the first two.
    WechatManager::ResetForTests();
    road(c.road);
    // Captured from Debug up, so that the search for secrets below covers debug lines as well.
    testing_support::LogCapture log(engine::LogLevel::Debug);
    WechatManager::CheckBind([&] { ++called; });
    // The state exists as soon as CheckBind returns, before a frame has run, because the answer is
    // later compared with it.
    EXPECT_EQ(WechatManager::wechatState.size(), 22u);
    settle();
    EXPECT_EQ(called, 1);
    EXPECT_EQ(WechatManager::GetUnionID(), c.unionId);
    EXPECT_EQ(WechatManager::GetUserName(), c.name);
    EXPECT_EQ(WechatManager::GetHeadImgUrl(), c.head);
    EXPECT_EQ(WechatManager::GetWXOpenid(), c.openId);
    EXPECT_TRUE(log.Contains("chat-app bind request"));
    // Searches each captured line for the identity, the app secret, the code and both tokens; none
    // of them may reach the log.
    for (const auto& line : log.lines)
      for (const std::string& secret : {c.unionId, c.name, c.openId, std::string("s3cr3t"), std::string("good-code"),
                                        std::string("AT-1"), std::string("RT-1")})
        EXPECT_EQ(line.find(secret), std::string::npos) << "logged: " << line;
    called = 0;
  }
  // Both requests come from the oauth case; the listener case adds none, as its identity arrives
  // without the server.
  EXPECT_EQ(oauth.seen(), (std::vector<std::string>{"/sns/oauth2/access_token?appid&code&grant_type&secret",
                                                    "/sns/userinfo?access_token&openid"}));
  // Complete now: the callback runs at once and no login starts.
  const int logins = engine::Kits::current().wechat().logins();
  WechatManager::CheckBind([&] { ++called; });
  EXPECT_EQ(called, 1);
  EXPECT_EQ(engine::Kits::current().wechat().logins(), logins);
}

TEST_F(WechatLoginTest, ABadAnswerEndsTheRoadBeforeAnyRequest) {
  struct Case {
    const char* name;
    std::string answer;  // "%s" is the login's state
    const char* logged;
  };
  // An answer has the form code,state. The foreign state has 22 characters like a real one, so it
  // differs in content and not in length. ",%s" carries the right state after an empty code.
  const Case cases[] = {
      {"a state that is not the login's", "good-code,SomeoneElsesState00000", "Stste Error"},
      {"no code", ",%s", "Code Empty Error"},
      {"no comma", "good-code", "login answered"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    road("none");  // the plugin answers nothing by itself
    // The long delay also keeps the plugin's own answer away while settle() steps its frames.
    engine::KitSettings::current().set("wechat/loginDelay", 1000.0);
    WechatManager::CheckBind([&] { ++called; });
    std::string answer = c.answer;
    // The state is new for each login, so it can be put into the answer only after CheckBind has
    // made it.
    if (auto at = answer.find("%s"); at != std::string::npos) answer.replace(at, 2, WechatManager::wechatState);
    testing_support::LogCapture log(engine::LogLevel::Info);
    engine->bus().post("WechatManager", "OnLoginRequestSuccess", answer);
    settle(5);
    EXPECT_TRUE(log.Contains(c.logged));
    EXPECT_TRUE(oauth.seen().empty());
    // The counter is not reset between cases, so a callback in one of them would show in the later
    // ones too.
    EXPECT_EQ(called, 0);
  }
}

TEST_F(WechatLoginTest, AnotherAccountsLoginShowsTheTipAndKeepsTheBoundIdentity) {
  WechatManager::SetUserInfo("union-0", "Old Name", "https://img.example/old.png", "open-0");
  WechatManager::SetUserInfo("union-0", "", "", "open-0");  // bound, but incomplete: a login is needed
  road("oauth");
  // The token reply now names union-9 while union-0 is bound. The road ends at that comparison,
  // which is why the server sees the token request alone.
  oauth.tokenUnionId = "union-9";
  testing_support::LogCapture log(engine::LogLevel::Info);
  WechatManager::CheckBind([&] { ++called; });
  settle();
  EXPECT_TRUE(log.Contains("This account differs from the one already bound"));
  EXPECT_EQ(WechatManager::GetUnionID(), "union-0");
  EXPECT_EQ(WechatManager::GetWXOpenid(), "open-0") << "the other account's open id is not taken either";
  EXPECT_EQ(called, 0);
  EXPECT_EQ(oauth.seen().size(), 1u) << "no user-information request";
}

TEST_F(WechatLoginTest, AnErrorReplyIsLoggedAndEndsTheRoad) {
  road("oauth");
  // The server knows only "good-code", so this one is refused with error 40029.
  engine::KitSettings::current().set("wechat/code", "stale-code");
  testing_support::LogCapture log(engine::LogLevel::Warning);
  WechatManager::CheckBind([&] { ++called; });
  settle();
  EXPECT_TRUE(log.Contains("Error errcode:40029, errmsg:invalid code"));
  EXPECT_EQ(called, 0);
  // Replaces the token answer with text that cannot be parsed. No identity was stored by the
  // refused login, so the next CheckBind starts a new one.
  oauth.tokenReply = "not json";
  engine::KitSettings::current().set("wechat/code", "good-code");
  WechatManager::CheckBind([&] { ++called; });
  settle();
  EXPECT_TRUE(log.Contains("Http Request None"));
  // Points at a local port where no server is expected, so the connection itself fails and there
  // is no reply to read.
  WechatManager::oauthHost = "http://127.0.0.1:1";
  WechatManager::CheckBind([&] { ++called; });
  settle();
  EXPECT_TRUE(log.Contains("Http Request Error"));
  EXPECT_EQ(called, 0);
}

TEST_F(WechatLoginTest, TheRefreshTokenIsKeptOnlyInTheEncryptedStore) {
  // Nothing has been stored yet, so this call has to end without contacting the server.
  manager->RequestForRefesh();
  settle(3);
  EXPECT_TRUE(oauth.seen().empty()) << "no stored token, no request";
  engine->securePrefs().setString(WechatManager::KEY_REFRESH_TOKEN, "RT-1");
  manager->RequestForRefesh();
  settle();
  // The reply brings a new refresh token, which takes the place of the one that was used.
  EXPECT_EQ(engine->securePrefs().getString(WechatManager::KEY_REFRESH_TOKEN), "RT-2");
  EXPECT_FALSE(engine->prefs().hasKey(WechatManager::KEY_REFRESH_TOKEN));
  // No login ran in this test, so the name can only come from a user-information request made with
  // the refreshed access token.
  EXPECT_EQ(WechatManager::GetUserName(), "Lily");
}

TEST_F(WechatLoginTest, SharesGoToThePluginWhenTheAppIsInstalled) {
  RedPacketData::Instance->wxshareLink = "https://share.example/invite?c=42";
  auto& plugin = engine::Kits::current().wechat();
  // One call hands the plugin two shares: the text for scene 1, then the page with the invite
  // link.
  WechatManager::RequestForShareText(1, "hello");
  ASSERT_EQ(plugin.shares().size(), 2u);
  EXPECT_EQ(plugin.shares()[0].kind, "text");
  EXPECT_EQ(plugin.shares()[0].scene, 1);
  EXPECT_EQ(plugin.shares()[1].url, "https://share.example/invite?c=42");
  EXPECT_EQ(plugin.shares()[1].title, "Sweet Match");
  testing_support::LogCapture log(engine::LogLevel::Info);
  // The plugin reports a share's success later, so frames have to pass before the log shows it.
  frames(15);
  EXPECT_TRUE(log.Contains("OnShareRequestSuccess"));
  engine::KitSettings::current().set("wechat/installed", false);
  WechatManager::RequestShareInviteCode();
  // The count stays at 2: without the app the request is logged and not handed to the plugin.
  EXPECT_EQ(plugin.shares().size(), 2u);
  EXPECT_TRUE(log.Contains("wechat not installed"));
}

TEST(WechatShareMessageTest, SceneAndTypeCodes) {
  // Scene 5 is not accepted and becomes -1, while 3 is kept as given.
  EXPECT_EQ(WechatShareMessage(5, "x")._sceneCode, -1);
  EXPECT_EQ(WechatShareMessage(3, "x")._sceneCode, 3);
  EXPECT_EQ(WechatShareMessage(0, "x").GetShareTypeCode(), 1);
  WechatShareMessage page(WechatShareMessage::ShareType::webPage, 1, "https://a", "t", "d", "p");
  // A web page clears the text flag and has type code 2, where a plain text message has 1.
  EXPECT_FALSE(page._bText);
  EXPECT_EQ(page.GetShareTypeCode(), 2);
}
