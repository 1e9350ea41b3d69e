// The cash view controller and the launcher that makes it: the stack of open views, the registry by id, the
// loading indicator, the first-login step and the refresh of the cash data.
#include <gtest/gtest.h>

#include "engine/scene/ComponentRegistry.h"
#include "game/cash/services/LocalSaveMgr.h"
#include "game/cash/services/ShopCityLaunch.h"
#include "game/cash/services/UIBaseView.h"
#include "game/cash/services/ViewContoller.h"
#include "support/LogCapture.h"
#include "tests/game/cash/CashTestSupport.h"

namespace cash_client_test {
namespace {

using game::ENUM_VIEWS;
using game::ViewContoller;

// A stand-in view that keeps what it was opened with.
class ProbeView : public game::UIBaseView {
 public:
  const char* typeName() const override { return "CashProbeView"; }
  void InitView(ENUM_VIEWS id, const Parameters& parameters) override {
    for (const auto& [key, value] : parameters) keys.push_back(key);
    received = parameters;
    UIBaseView::InitView(id, parameters);
  }
  void RefreshView() override { ++refreshed; }
  std::vector<std::string> keys;
  Parameters received;
  int refreshed = 0;
};

class ViewControllerTest : public CashClientFixture {
 protected:
  std::vector<std::filesystem::path> assetRoots() const override {
    return {SWEETMATCH_TEST_DIR "/game/fixtures/cash", SWEETMATCH_SOURCE_ASSETS, SWEETMATCH_BUILD_ASSETS};
  }
  void SetUp() override {
    CashClientFixture::SetUp();
    start(10);  // the cash canvas is drawn every frame; fewer frames keep the waits short
    engine::ComponentRegistry::type<ProbeView>("CashProbeView").base<game::UIBaseView>();
    launcher = engine::GameObject::create("ShopCityLaunch")->addComponent<game::ShopCityLaunch>();
    frames(1);
    vc = ViewContoller::instance();
    ASSERT_NE(vc, nullptr);
  }
  ProbeView* Open(ENUM_VIEWS id, const ViewContoller::Parameters* p = nullptr) {
    return dynamic_cast<ProbeView*>(vc->CreateView(id, p));
  }
  game::ShopCityLaunch* launcher = nullptr;
  ViewContoller* vc = nullptr;
};

TEST_F(ViewControllerTest, OnlyTheTopViewIsShownAndClosingUncoversTheOneBelow) {
  ProbeView* a = Open(ENUM_VIEWS::TASK_VIEW);
  ProbeView* b = Open(ENUM_VIEWS::RedRuleView);
  ASSERT_TRUE(a && b);
  EXPECT_FALSE(a->gameObject()->activeSelf());
  EXPECT_TRUE(b->gameObject()->activeSelf());
  EXPECT_TRUE(vc->IsHaveOpenView());
  b->CloseView();
  frames(1);
  EXPECT_TRUE(a->gameObject()->activeSelf());
  EXPECT_FALSE(ViewContoller::IsContainView(ENUM_VIEWS::RedRuleView));
  a->CloseView();
  frames(1);
  EXPECT_FALSE(vc->IsHaveOpenView());
}

TEST_F(ViewControllerTest, TheSameIdTwiceRegistersTheSecond) {
  engine::Ref<ProbeView> first = Open(ENUM_VIEWS::TASK_VIEW);
  engine::Ref<ProbeView> second = Open(ENUM_VIEWS::TASK_VIEW);
  EXPECT_EQ(vc->views.size(), 2u);
  ViewContoller::RefreshView(ENUM_VIEWS::TASK_VIEW);
  EXPECT_EQ(first->refreshed, 0);
  EXPECT_EQ(second->refreshed, 1);
  ViewContoller::CloseView(ENUM_VIEWS::TASK_VIEW);
  frames(1);
  EXPECT_FALSE(second);
  ASSERT_TRUE(first);
  EXPECT_FALSE(ViewContoller::IsContainView(ENUM_VIEWS::TASK_VIEW)) << "the first is registered nowhere";
  EXPECT_TRUE(first->gameObject()->activeSelf());
  first->CloseView();  // through its own close button
  frames(1);
  EXPECT_FALSE(vc->IsHaveOpenView());
}

TEST_F(ViewControllerTest, AViewThatIsNotBuiltLeavesTheShownOneInPlace) {
  ProbeView* a = Open(ENUM_VIEWS::TASK_VIEW);
  testing_support::LogCapture log;
  EXPECT_EQ(vc->CreateView(ENUM_VIEWS::Surprise), nullptr);
  EXPECT_EQ(vc->CreateView(ENUM_VIEWS::RandRedpack), nullptr) << "the one id without a template";
  EXPECT_TRUE(a->gameObject()->activeSelf());
  EXPECT_EQ(vc->views.size(), 1u);
  EXPECT_TRUE(log.Contains("is not built yet"));
}

TEST_F(ViewControllerTest, TheMessageViewGetsItsKeysAndACallbackOnlyWhenGiven) {
  ViewContoller::ShowMessageUI("Title", "Body", 30, "", nullptr);
  auto* plain = dynamic_cast<ProbeView*>(vc->dicViews[ENUM_VIEWS::MessageTip].get());
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->keys, (std::vector<std::string>{"content", "font", "tip", "title"}));
  EXPECT_EQ(std::any_cast<std::string>(plain->received["font"]), "30");
  bool called = false;
  ViewContoller::ShowMessageUI("Title", "Body", 24, "", [&called] { called = true; });
  auto* withCallback = dynamic_cast<ProbeView*>(vc->dicViews[ENUM_VIEWS::MessageTip].get());
  ASSERT_TRUE(withCallback->received.count("callback"));
  std::any_cast<std::function<void()>>(withCallback->received["callback"])();
  EXPECT_TRUE(called);
}

TEST_F(ViewControllerTest, TheWheelGoesToTheBottomContainer) {
  EXPECT_TRUE(ViewContoller::IsNullView());
  ProbeView* wheel = Open(ENUM_VIEWS::WheelLuckyView);
  EXPECT_EQ(wheel->gameObject()->parent(), vc->bottomContainer->gameObject());
  EXPECT_FALSE(ViewContoller::IsNullView());
}

// A hide scheduled by an earlier indicator never hides a later one.
TEST_F(ViewControllerTest, EachLoadingIndicatorHidesOnlyItself) {
  vc->ShowLoading();
  RunSeconds(6);
  vc->ShowLoading();
  RunSeconds(5);  // the first one's ten seconds are up
  EXPECT_TRUE(vc->loadingObject->activeSelf());
  RunSeconds(6);
  EXPECT_FALSE(vc->loadingObject->activeSelf());
  vc->ShowLoading();
  vc->StopLoading();
  EXPECT_FALSE(vc->loadingObject->activeSelf());
}

TEST_F(ViewControllerTest, WithoutAControllerEveryStaticOperationIsHarmless) {
  ViewContoller::_instance.reset();
  EXPECT_FALSE(ViewContoller::IsContainView(ENUM_VIEWS::TASK_VIEW));
  EXPECT_FALSE(ViewContoller::IsOpenRedpack());
  EXPECT_TRUE(ViewContoller::IsNullView());
  EXPECT_EQ(ViewContoller::GetContainer(), nullptr);
  ViewContoller::ShowMessageUI("t", "c", 30, "", nullptr);
  ViewContoller::RefreshView(ENUM_VIEWS::TASK_VIEW);
  ViewContoller::CloseView(ENUM_VIEWS::TASK_VIEW);
}

// The first-login step runs once per run: it waits for the login data (or 3 s), starts the controller and
// offers the first-login red packet while one is pending.
TEST_F(ViewControllerTest, FirstLoginStepOpensThePendingRedPacketOnce) {
  // A client that names a server but has not heard from it yet.
  WriteSettings(ServerUnderTest().serverListUrl());
  StartClient();
  struct Case {
    int stored;        // "IS_FIRST_LOGIN" left by earlier runs
    bool loginReply;   // the login data arrives (a first login) within the 3 s
    bool redPacket;
  };
  const Case cases[] = {{0, true, true}, {0, false, false}, {1, false, true}, {2, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.stored << " " << c.loginReply);
    game::LocalSaveMgr::isDataBack = false;
    engine->prefs().setInt(game::LocalSaveMgr::IS_FIRST_LOGIN, c.stored);
    engine::destroy(launcher->gameObject());
    frames(1);
    launcher = engine::GameObject::create("ShopCityLaunch")->addComponent<game::ShopCityLaunch>();
    frames(1);
    vc = ViewContoller::instance();
    launcher->ShowFunctionButton();
    launcher->ShowFunctionButton();
    frames(1);
    EXPECT_TRUE(vc->functionMask->activeSelf());
    if (c.loginReply) game::LocalSaveMgr::UpdateFirstLogin(true);
    if (c.loginReply)
      frames(2);
    else
      RunSeconds(3.2);
    EXPECT_TRUE(vc->initialized());
    EXPECT_FALSE(vc->functionMask->activeSelf());
    EXPECT_EQ(ViewContoller::IsOpenRedpack(), c.redPacket);
    if (c.redPacket) {
      auto* packet = dynamic_cast<ProbeView*>(vc->dicViews[ENUM_VIEWS::OpenRedpack].get());
      EXPECT_EQ(packet->keys, (std::vector<std::string>{"gameCallback"}));
    }
  }
}

// With no cash server named nothing can answer, so the step does not hold the lobby up for 3 s.
TEST_F(ViewControllerTest, WithoutCashSettingsTheFirstLoginStepGoesOnAtOnce) {
  StartClient();  // no cash.json
  launcher->ShowFunctionButton();
  frames(2);
  EXPECT_TRUE(vc->initialized());
  EXPECT_FALSE(vc->functionMask->activeSelf());
}

// The refresh of all cash data starts when the cash layer becomes usable, sends the exchange records at once
// and then repeats every 300 s.
TEST_F(ViewControllerTest, TheRefreshStartsOnlyWhenTheCashLayerIsUsable) {
  ServerUnderTest server;
  ASSERT_TRUE(server.start());
  WriteSettings(server.serverListUrl());
  testing_support::LogCapture log(engine::LogLevel::Debug);
  auto* client = StartClient();
  vc->Initialize();
  PlaySeconds(2);
  EXPECT_FALSE(log.Contains("请求红包各个模块数据")) << "no attribution yet: the cash layer stays closed";
  client->SendGetServerListRequest(true);
  ASSERT_TRUE(LoggedIn(client));
  PlaySeconds(1);
  EXPECT_TRUE(log.Contains("请求红包各个模块数据"));
  EXPECT_TRUE(client->IsLimitCond) << "the limited conditions came with the first refresh";
  EXPECT_GT(client->GetTaskList().size(), 0u);
  vc->Initialize();  // a second start changes nothing
}

}  // namespace
}  // namespace cash_client_test
