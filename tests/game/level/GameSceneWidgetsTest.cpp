/*
 * Builds small scenes from bare game objects and checks the on-screen parts of a level one at a
 * time: page switching and the button that asks for it, the camera's size on a turned screen, and
 * the treasure, score target and number displays. Components are added and wired by hand, then
 * driven through their own methods, a click or whole frames. Results are read back from public
 * state such as active flags, sprite pointers and texts. The page tests share a static animation
 * counter, which has to be back at 0 between them.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Button.h"
#include "game/foundation/CPanel.h"
#include "game/level/BoosterButton.h"
#include "game/level/InGameTextDepth.h"
#include "game/level/InGameUICollectBlockTreasure.h"
#include "game/level/InGameUIScoreTarget.h"
#include "game/level/RotationCheckGameCamera.h"
#include "game/level/UIServer.h"
#include "support/EngineFixture.h"

using namespace game;

namespace {

// Three panels under one root with a server that switches between them. A page shows the panels it
// names and hides the rest, and a name with a leading "?" is left as it is.
class PageSwitcher : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // The counter is static and outlives a test, and any value left above 0 would block the page
    // switches here.
    CPanel::uiAnimation = 0;
    engine::GameObject* root = engine::GameObject::create("Pages");
    for (const char* name : {"Board", "Shop", "Help"})
      panels[name] = engine::GameObject::create(name, root)->addComponent<CPanel>();
    panels["Shop"]->gameObject()->setActive(false);
    server = root->addComponent<UIServer>();
    // Help is marked on "play" and "shop" but not named on "quiet", so only "quiet" changes it, by
    // hiding it.
    server->pages = {{"play", {"Board", "?Help"}}, {"shop", {"Shop", "?Help"}}, {"quiet", {"Board"}}};
    server->defaultPage = "play";
    // The pages are filled in after the server was added, so the default page is checked only once
    // a frame has run.
    frames(1);
  }
  void TearDown() override {
    CPanel::uiAnimation = 0;
    EngineFixture::TearDown();
  }
  // Reads the panel's own flag, not its parents'. The name must be one of the three made in SetUp,
  // since the map would give a null pointer for any other.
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
  // Going back is a switch too: "quiet" returns and the page just left, "shop", becomes the
  // previous one.
  server->ShowPreviousPage();
  EXPECT_EQ(server->currentPage, "quiet");
  EXPECT_EQ(server->previousPage, "shop");
}

TEST_F(PageSwitcher, TheCurrentPageOrAnyPageDuringAPanelAnimationChangesNothing) {
  server->ShowPage("play");
  EXPECT_EQ(server->previousPage, "") << "asking for the current page is no switch";
  // One running animation is enough to refuse the switch. The counter stays at 1 to the end of the
  // test, and TearDown resets it.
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
  // No frame runs between adding the action and the click, so it must already be listening, and it
  // reaches the server without being handed a reference.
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
  // A size that is neither of the two constants shows that landscape is applied on the turn and
  // not on every frame.
  cam->setOrthographicSize(400);  // changed by someone else: landscape leaves it
  frames(2);
  EXPECT_EQ(cam->orthographicSize(), 400);
  ASSERT_TRUE(engine->renderer().setOffscreenSize(640, 1136));
  frames(1);
  EXPECT_EQ(cam->orthographicSize(), RotationCheckGameCamera::kPortraitSize);
}

namespace {

class DisplayParts : public testing_support::EngineFixture {
 protected:
  // Each call makes a new sprite, so comparing pointers tells two pictures apart even when they
  // share a name.
  std::shared_ptr<engine::Sprite> picture(const char* name) {
    auto s = engine::Sprite::create(engine::Texture::create(4, 4, name));
    return s;
  }
};

}  // namespace

TEST_F(DisplayParts, TheTreasureCounterShowsOneIconPerTreasureGradeThreeFirstAndLightsThemAsTheyAreFound) {
  engine::GameObject* row = engine::GameObject::create("Treasures");
  // Copies are made from the icon's template entry, so the icon comes from a template.
  engine::GameObject* base = engine::Templates::instantiate("UI/CloseButton", row);
  ASSERT_NE(base, nullptr);
  auto* counter = row->addComponent<InGameUICollectBlockTreasure>();
  counter->ObjBaseTreasure = base;
  std::array<std::shared_ptr<engine::Sprite>, 3> found, hidden;
  for (size_t g = 0; g < 3; ++g) {
    found[g] = picture("found");
    hidden[g] = picture("hidden");
  }
  counter->SpriteTreasuresByGrade = found;
  counter->SpriteTreasuresDisableByGrade = hidden;
  // Counts go in from grade 1 to 3 but the icons stand the other way round: 1, 1 and 2 give grades
  // 3, 3, 2, 1. The sprite arrays are indexed by grade minus one.
  counter->SetData(/*g1*/ 1, /*g2*/ 1, /*g3*/ 2);
  ASSERT_EQ(counter->listImageTreasures.size(), 4u);
  // The base icon must not remain as a fifth child beside the four.
  EXPECT_EQ(row->childCount(), 4u);
  const std::shared_ptr<engine::Sprite> expected[] = {hidden[2], hidden[2], hidden[1], hidden[0]};
  for (size_t i = 0; i < 4; ++i) {
    ASSERT_NE(counter->listImageTreasures[i], nullptr);
    EXPECT_EQ(counter->listImageTreasures[i]->sprite(), expected[i]) << i;
  }
  // With two grade 3 treasures and one remaining, one is found, and the leftmost icon of that
  // grade lights up.
  counter->UpdateTargetCount(/*remaining*/ 1, /*grade*/ 3);
  EXPECT_EQ(counter->listImageTreasures[0]->sprite(), found[2]);
  counter->UpdateTargetCount(0, 2);
  EXPECT_EQ(counter->listImageTreasures[2]->sprite(), found[1]);
  counter->UpdateTargetCount(0, 1);
  EXPECT_EQ(counter->listImageTreasures[3]->sprite(), found[0]);
  EXPECT_EQ(counter->listImageTreasures[1]->sprite(), hidden[2]) << "the second grade-3 treasure is still hidden";
}

TEST_F(DisplayParts, AScoreTargetMovesOnWhenReachedWhileAnotherRewardIsLeft) {
  engine::GameObject* go = engine::GameObject::create("Target");
  auto* target = go->addComponent<InGameUIScoreTarget>();
  target->TextTargetScore = engine::GameObject::create("Score", go)->addComponent<engine::Text>();
  target->SetData({1000, 2500}, {7, 8});
  EXPECT_EQ(target->TextTargetScore->text(), "1,000");
  // One point short changes nothing, while a score equal to the target counts as reached.
  target->UpdateScore(999);
  EXPECT_EQ(target->reachedTargetPointIndex, 0);
  target->UpdateScore(1000);
  EXPECT_EQ(target->reachedTargetPointIndex, 1);
  EXPECT_EQ(target->TextTargetScore->text(), "2,500");
  // 5000 is past the last target of 2500, yet the index stays on that last entry and never runs
  // past the list.
  target->UpdateScore(5000);
  EXPECT_EQ(target->reachedTargetPointIndex, 1) << "no reward after the last";
}

TEST_F(DisplayParts, TheTwoNumberDisplayShowsOneBasedDigitsAndIgnoresOthers) {
  engine::GameObject* go = engine::GameObject::create("Depth");
  auto* depth = go->addComponent<InGameTextDepth>();
  for (int i = 0; i < 9; ++i) depth->SpritesNumberFont.push_back(picture("digit"));
  depth->SRCurrentNumber = engine::GameObject::create("Current", go)->addComponent<engine::SpriteRenderer>();
  depth->SRMaxNumber = engine::GameObject::create("Max", go)->addComponent<engine::SpriteRenderer>();
  // Digit n uses sprite n - 1, so nine sprites cover 1 to 9. A 0 would ask for index -1 and a 10
  // for index 9, both outside the list.
  depth->SetNumber(2, 9);
  EXPECT_EQ(depth->SRCurrentNumber->sprite(), depth->SpritesNumberFont[1]);
  EXPECT_EQ(depth->SRMaxNumber->sprite(), depth->SpritesNumberFont[8]);
  depth->SetNumber(0, 10);
  EXPECT_EQ(depth->SRCurrentNumber->sprite(), depth->SpritesNumberFont[1]) << "no digit for 0: left as it was";
}
