/*
 * Covers services around the scene: messages sent by object name, text resources, locale and
 * device id, opening links, and log hooks. Posted messages are queued, so those tests post, run a
 * frame and then compare what the receivers recorded. Much of the rest goes through static
 * functions whose settings outlive a single test, and log hooks and the launcher must be removed
 * before the locals they capture are gone.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Application.h"
#include "engine/core/Device.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/kits/MessageBus.h"
#include "engine/scene/Resources.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

using namespace engine;

class MessageBusTest : public testing_support::EngineFixture {};

TEST_F(MessageBusTest, MessagesByNameArriveBetweenFramesOnTheNamedObject) {
  struct Receiver : Component {
    std::vector<std::string> got;
    void awake() override {
      // The frame number is recorded with the text, so "code-1@1" also proves that the delivery
      // took place in frame 1.
      onMessage("OnLoginResult", [this](const std::string& a) { got.push_back(a + "@" + std::to_string(Time::frameCount())); });
    }
  };
  auto* r = GameObject::create("WechatManager")->addComponent<Receiver>();
  engine->bus().post("WechatManager", "OnLoginResult", "code-1");
  EXPECT_TRUE(r->got.empty()) << "not delivered on post";
  frames(1);
  EXPECT_EQ(r->got, (std::vector<std::string>{"code-1@1"}));
}

TEST_F(MessageBusTest, ObjectsOnTheirWayOutAreNotFoundAndAHandlerMayDestroyItsObject) {
  struct Receiver : Component {
    std::vector<std::string>* got = nullptr;
    std::string tag;
    bool kill = false;
    void awake() override {
      onMessage("OnAdClosed", [this](const std::string&) {
        // Recording comes first because destroyImmediate takes this component away with its
        // object, and no member may be used after that.
        got->push_back(tag);
        if (kill) destroyImmediate(gameObject());
      });
    }
  };
  std::vector<std::string> got;
  // awake() registers the handler inside addComponent, before these members are set. That works
  // because the handler reads them only when a message arrives.
  auto add = [&](GameObject* go, const std::string& tag, bool kill = false) {
    auto* r = go->addComponent<Receiver>();
    r->got = &got;
    r->tag = tag;
    r->kill = kill;
  };
  auto* oldRoot = GameObject::create("AdManager");
  add(oldRoot, "old root");
  add(GameObject::create("Inbox", oldRoot), "old child");
  add(GameObject::create("AdManager"), "new root");
  add(GameObject::create("Inbox", GameObject::create("Panel")), "new child");
  // Marked between frames, gone at the end of the next: the live twins get the messages.
  destroy(oldRoot);
  engine->bus().post("AdManager", "OnAdClosed");
  engine->bus().post("Inbox", "OnAdClosed");
  // The path exists only below the old root, since the new AdManager has no Inbox child. This
  // message reaches nobody, which is why three posts give two entries.
  engine->bus().post("AdManager/Inbox", "OnAdClosed");
  frames(1);
  EXPECT_EQ(got, (std::vector<std::string>{"new root", "new child"}));

  got.clear();
  auto* doomed = GameObject::create("Popup");
  add(doomed, "first", true);
  add(doomed, "second");
  engine->bus().post("Popup", "OnAdClosed");
  frames(1);
  // Both components listen on the same object, but the first one destroys it, so the second must
  // no longer be called.
  EXPECT_EQ(got, (std::vector<std::string>{"first"}));
  EXPECT_EQ(GameObject::findByName("Popup"), nullptr);
}

TEST_F(MessageBusTest, UndeliverableMessagesAreLoggedAndDropped) {
  std::vector<std::string> warnings;
  int id = Log::subscribe([&](LogLevel l, const std::string& m) {
    if (l == LogLevel::Warning) warnings.push_back(m);
  });
  engine->bus().post("Nobody", "Hello", "");
  GameObject::create("Inactive")->setActive(false);
  engine->bus().post("Inactive", "Hello", "");
  frames(1);
  Log::unsubscribe(id);
  // One warning is for the unknown name and one for the inactive object, which counts as not
  // found.
  EXPECT_EQ(warnings.size(), 2u);
  // A message that finds no receiver is not kept for a later frame.
  EXPECT_EQ(engine->bus().queued(), 0u);
}

TEST(ResourcesTest, FindsTextsByGameNameWithOrWithoutExtension) {
  testing_support::TempDir dir;
  std::filesystem::create_directories(dir / "table");
  std::ofstream(dir / "table/LevelData.json") << "\xEF\xBB\xBF[1]";
  std::ofstream(dir / "config.json.android") << "{}";
  // Roots are searched in order, and one that does not exist is passed over rather than ending the
  // search.
  Resources::setRoots({dir.path() / "missing-root", dir.path()});
  EXPECT_EQ(Resources::loadText("table/LevelData"), "[1]") << "the byte-order mark is dropped";
  EXPECT_EQ(Resources::loadText("config.json.android"), "{}");
  // Here a missing text can be told from an empty one, which loadText cannot do because it returns
  // an empty string.
  EXPECT_FALSE(Resources::tryLoadText("table/Nothing"));
}

TEST(ResourcesTest, MissingResourceIsLoggedOnceAndUnsafeNamesRefused) {
  testing_support::TempDir dir;
  std::ofstream(dir / "outside.txt") << "secret";
  std::filesystem::create_directories(dir / "root");
  Resources::setRoots({dir / "root"});
  // Forgets which one-time messages were already logged, so the count does not depend on tests
  // that ran earlier in the process.
  Log::resetOnce();
  int warnings = 0;
  int id = Log::subscribe([&](LogLevel l, const std::string&) { warnings += l == LogLevel::Warning; });
  EXPECT_EQ(Resources::loadText("Nope"), "");
  EXPECT_EQ(Resources::loadText("Nope"), "");
  // outside.txt does exist one level above the root, so the empty result comes from refusing the
  // name and not from a missing file.
  EXPECT_EQ(Resources::loadText("../outside"), "");
  EXPECT_EQ(Resources::loadText((dir / "outside").string()), "");
  Log::unsubscribe(id);
  // The two lookups of "Nope" share one warning, and the parent path and the absolute path add one
  // each.
  EXPECT_EQ(warnings, 3);
}

TEST(DeviceTest, LanguageFromLocaleTellsSimplifiedFromTraditionalChinese) {
  struct Case {
    const char* locale;
    SystemLanguage lang;
  };
  // A script tag outranks the region: "zh-Hant-CN" is Traditional although "zh_CN" is Simplified.
  // Without either, "zh" stays plain Chinese. Both "_" and "-" separate the parts, and what
  // follows "." or "@" does not matter.
  const Case cases[] = {
      {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified}, {"zh-Hans", SystemLanguage::ChineseSimplified},
      {"zh_SG", SystemLanguage::ChineseSimplified},       {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
      {"zh_HK", SystemLanguage::ChineseTraditional},      {"zh-Hant-CN", SystemLanguage::ChineseTraditional},
      {"zh", SystemLanguage::Chinese},                    {"en_US.UTF-8", SystemLanguage::English},
      {"C", SystemLanguage::English},                     {"fr_FR", SystemLanguage::French},
      {"de_DE@euro", SystemLanguage::German},             {"xx_YY", SystemLanguage::Unknown},
  };
  for (auto& c : cases) EXPECT_EQ(Device::languageFromLocale(c.locale), c.lang) << c.locale;
}

class DeviceIdTest : public testing_support::EngineFixture {};

TEST_F(DeviceIdTest, UniqueIdIsRandomStoredAndKeptAcrossRuns) {
  std::string first = Device::uniqueId();
  EXPECT_EQ(first.size(), 32u);
  EXPECT_EQ(Device::uniqueId(), first);
  // Starts the engine again over the same stored data, as a second run would.
  start();
  EXPECT_EQ(Device::uniqueId(), first);
  testing_support::TempDir other;
  Application::setPersistentDataPath(other.path());
  // The new data path holds no stored id, and the current one must be forgotten too, so that a new
  // id is drawn instead of the old one being returned again.
  Device::forgetUniqueId();
  EXPECT_NE(Device::uniqueId(), first) << "another install gets another id";
}

TEST(ApplicationTest, OpenUrlHandsOnlyWebLinksToTheLauncherAsOneArgument) {
  std::vector<std::vector<std::string>> launched;
  // Stands in for starting a real program and keeps each argument list for the checks below.
  Application::setLauncher([&](const std::vector<std::string>& argv) {
    launched.push_back(argv);
    return true;
  });
  EXPECT_TRUE(Application::openURL("https://example.com/a?b=1;rm -rf /"));
  // The scheme is compared without regard to case.
  EXPECT_TRUE(Application::openURL("HTTP://example.com"));
  EXPECT_FALSE(Application::openURL("file:///etc/passwd"));
  EXPECT_FALSE(Application::openURL("javascript:alert(1)"));
  // A web scheme is not enough: a line break inside the link is refused, and so is a link with
  // nothing after the scheme.
  EXPECT_FALSE(Application::openURL("https://example.com/\nx"));
  EXPECT_FALSE(Application::openURL("https://"));
  // The launcher captures a local of this test by reference, so it must not stay installed.
  Application::setLauncher(nullptr);
  ASSERT_EQ(launched.size(), 2u);
  // The link stays a single argument although it contains spaces and a semicolon.
  EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-open", "https://example.com/a?b=1;rm -rf /"}));
}

TEST(LogTest, HooksSeeEveryLevelAndALoggingHookDoesNotFeedItself) {
  std::vector<std::pair<LogLevel, std::string>> seen;
  int id = Log::subscribe([&](LogLevel l, const std::string& m) {
    seen.emplace_back(l, m);
    // If this message came back to the hook, each call would cause another without end. The size
    // of 2 below shows that it does not.
    Log::error("from the hook");
  });
  LogLevel old = Log::level();
  // Even with the level at Off, hooks still receive both messages. The old level is put back
  // afterwards because it is shared with other tests.
  Log::setLevel(LogLevel::Off);
  Log::debug("d");
  Log::exception("x");
  Log::setLevel(old);
  Log::unsubscribe(id);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].first, LogLevel::Debug);
  EXPECT_EQ(seen[1].first, LogLevel::Exception);
}
