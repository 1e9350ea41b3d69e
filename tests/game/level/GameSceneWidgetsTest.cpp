#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "game/foundation/CPanel.h"
#include "game/level/BoosterButton.h"
#include "game/level/RotationCheckGameCamera.h"
#include "game/level/UIServer.h"
#include "support/EngineFixture.h"

using namespace game;

namespace {

class PageSwitcher : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    CPanel::uiAnimation = 0;
    engine::GameObject* root = engine::GameObject::create("Pages");
    for (const char* name : {"Board", "Shop", "Help"})
      panels[name] = engine::GameObject::create(name, root)->addComponent<CPanel>();
    panels["Shop"]->gameObject()->setActive(false);
    server = root->addComponent<UIServer>();
    server->pages = {{"play", {"Board", "?Help"}}, {"shop", {"Shop", "?Help"}}, {"quiet", {"Board"}}};
    server->defaultPage = "play";
    frames(1);
  }
  void TearDown() override {
    CPanel::uiAnimation = 0;
    EngineFixture::TearDown();
  }
  bool shown(const char* name) { return panels[name]->gameObject()->activeSelf(); }

  std::map<std::string, CPanel*> panels;
  UIServer* server = nullptr;
};

}  // namespace

TEST_F(PageSwitcher, APageShowsItsPanelsHidesTheOthersAndLeavesTheMarkedOnesAlone) {
  EXPECT_EQ(server->currentPage, "play") << "the default page shows first";
  EXPECT_TRUE(shown("Board"));
  EXPECT_FALSE(shown("Shop"));
  EXPECT_TRUE(shown("Help")) << "\"?Help\" keeps it as it was";
  server->ShowPage("shop");
  EXPECT_FALSE(shown("Board"));
  EXPECT_TRUE(shown("Shop"));
  EXPECT_TRUE(shown("Help"));
  server->ShowPage("quiet");
  EXPECT_FALSE(shown("Help"));
  server->ShowPage("shop");
  EXPECT_FALSE(shown("Help")) << "hidden by the quiet page, it stays hidden";
  server->ShowPreviousPage();
  EXPECT_EQ(server->currentPage, "quiet");
  EXPECT_EQ(server->previousPage, "shop");
}

TEST_F(PageSwitcher, TheCurrentPageOrAnyPageDuringAPanelAnimationChangesNothing) {
  server->ShowPage("play");
  EXPECT_EQ(server->previousPage, "") << "asking for the current page is no switch";
  CPanel::uiAnimation = 1;
  server->ShowPage("shop");
  EXPECT_EQ(server->currentPage, "play");
  EXPECT_TRUE(shown("Board"));
}

TEST_F(PageSwitcher, AButtonShowsItsPageAndAMessageWithoutAReceiverDoesNothing) {
  engine::GameObject* go = engine::GameObject::create("ToShop");
  auto* button = go->addComponent<engine::Button>();
  auto* action = go->addComponent<BoosterButton>();
  action->value = "shop";
  button->onClick.invoke();
  EXPECT_EQ(server->currentPage, "shop");
  action->type = BoosterButton::BoosterButtonType::Message;
  action->value = "NoSuchReceiver";
  button->onClick.invoke();  // without a receiver: nothing, no error
  EXPECT_EQ(server->currentPage, "shop");
}

class CameraFit : public testing_support::EngineFixture {};

TEST_F(CameraFit, ALandscapeScreenZoomsOnceAndPortraitComesBack) {
  engine::GameObject* go = engine::GameObject::create("MainCamera");
  go->tag = "MainCamera";
  auto* cam = go->addComponent<engine::Camera>();
  go->addComponent<RotationCheckGameCamera>();
  frames(1);
  EXPECT_EQ(cam->orthographicSize(), RotationCheckGameCamera::kPortraitSize);
  ASSERT_TRUE(engine->renderer().setOffscreenSize(1136, 640));
  frames(1);
  EXPECT_EQ(cam->orthographicSize(), RotationCheckGameCamera::kLandscapeSize);
  cam->setOrthographicSize(400);  // changed by someone else: landscape leaves it
  frames(2);
  EXPECT_EQ(cam->orthographicSize(), 400);
  ASSERT_TRUE(engine->renderer().setOffscreenSize(640, 1136));
  frames(1);
  EXPECT_EQ(cam->orthographicSize(), RotationCheckGameCamera::kPortraitSize);
}
