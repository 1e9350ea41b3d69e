/*
 * Runs the demo scene headless and drives it through injected pointer input, then reads the
 * resulting objects. Setup registers and loads the scene and runs two frames before a test looks
 * anything up. Gestures need frames after them, because their effects are read only once the
 * engine has advanced.
 */
#include <gtest/gtest.h>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "game/editor/EngineDemo.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {
// The demo plays through real input: a press and release at one screen point, frames between.
class EngineDemoTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    game::registerEngineDemoScene();
    engine->scenes().loadSceneAsync("EngineDemo");
    frames(2);
  }
  // Press and release get a frame each, so the engine sees the pointer down before it comes up.
  void click(Vec2 screen) {
    Input::injectPointerDown(screen);
    frames(1);
    Input::injectPointerUp(screen);
    frames(1);
  }
  GameObject* find(const char* path) { return GameObject::findByName(path); }
};
}  // namespace

TEST_F(EngineDemoTest, ButtonOpensThePanelWithAnOvershootingScale) {
  GameObject* canvas = find("EngineDemo/DemoCanvas");
  ASSERT_NE(canvas, nullptr);
  GameObject* panel = canvas->find("Panel");  // hidden, so a global find would not see it
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->activeSelf());
  click({320, 400});
  ASSERT_TRUE(panel->activeSelf());
  float peak = 0;
  for (int i = 0; i < 25; ++i) {
    frames(1);
    peak = std::max(peak, panel->transform().localScale().x);
  }
  EXPECT_GT(peak, 1.01f) << "OutBack passes its end value";
  EXPECT_FLOAT_EQ(panel->transform().localScale().x, 1.0f);
  // The sum is 518, with 568 as the middle of the 1136-pixel-high screen.
  click({320, 568 + 60 - 180 + 70});  // the panel's close button
  EXPECT_FALSE(panel->activeSelf());
}

TEST_F(EngineDemoTest, ClickingACandyBurstsSparklesThere) {
  click({320, 568 + 150});
  auto bursts = world().findObjectsOfType<ParticleSystem>();
  ASSERT_EQ(bursts.size(), 1u);
  EXPECT_GT(bursts[0]->particleCount(), 0);
  // Screen height 718 lies 150 above the middle at 568, which is world y 150 here.
  EXPECT_NEAR(bursts[0]->transform().position().y, 150, 1);
  click({20, 20});  // outside the board: no new burst
  EXPECT_EQ(world().findObjectsOfType<ParticleSystem>().size(), 1u);
}

TEST_F(EngineDemoTest, DraggingTheListScrollsItsContent) {
  auto* content = find("EngineDemo/DemoCanvas/List/Content");
  ASSERT_NE(content, nullptr);
  float before = content->getComponent<RectTransform>()->anchoredPosition().y;
  Input::injectPointerDown({320, 100});
  frames(1);
  // Twenty moves of 10 pixels carry the pointer from 100 to 300; the content has to follow for
  // more than half of those 200.
  for (int y = 110; y <= 300; y += 10) {
    Input::injectPointerMove({320, static_cast<float>(y)});
    frames(1);
  }
  Input::injectPointerUp({320, 300});
  frames(1);
  EXPECT_GT(content->getComponent<RectTransform>()->anchoredPosition().y, before + 100);
}
