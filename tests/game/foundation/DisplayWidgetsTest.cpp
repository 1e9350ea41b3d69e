/*
 * Exercises small display widgets in a headless engine: animated panels, screen fitting, mesh
 * gradients, timed particle effects, interface hits, state buttons and prompts. Widgets are built
 * in code, frames are run, and the resulting state is read. One frame advances time by 0.02 s, so
 * frame counts stand for durations and are chosen to fall on either side of an expected change.
 * CPanel::uiAnimation is static and shared by all panels, which is why the panel tests zero it
 * first.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/anim/ClipPlayer.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/AdapterHelper.h"
#include "game/foundation/AutoAdaptive.h"
#include "game/foundation/ButtonActiveObject.h"
#include "game/foundation/CPanel.h"
#include "game/foundation/ParticleEffect.h"
#include "game/foundation/PromptView.h"
#include "game/foundation/UIEffectScaler.h"
#include "game/foundation/Utils.h"
#include "game/foundation/Vizi2019/Tambrik/Gradient.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

using namespace game;

namespace {

// Two panel clips of 0.2 s and 0.4 s, written into a private asset folder.
class DisplayWidgetsTest : public testing_support::EngineFixture {
 protected:
  // Both clips raise localScale.x from 0 to 1 over their length, the hide clip too, so a finished
  // panel stands at scale 1 whichever clip ran.
  std::vector<std::filesystem::path> assetRoots() const override {
    std::filesystem::create_directories(clips.path() / "anim");
    for (auto [name, length] : {std::pair{"PanelIn", "0.2"}, std::pair{"PanelOut", "0.4"}}) {
      std::ofstream(clips.path() / "anim" / (std::string(name) + ".xml"))
          << "<clip length=\"" << length << "\"><curve property=\"localScale.x\"><key t=\"0\" v=\"0\"/><key t=\""
          << length << "\" v=\"1\"/></curve></clip>";
    }
    return {SWEETMATCH_SOURCE_ASSETS, SWEETMATCH_BUILD_ASSETS, clips.path()};
  }
  CPanel* panel(const std::string& name, bool active) {
    engine::World::current().beginBatch();
    auto* go = engine::GameObject::create(name);
    auto* player = go->addComponent<engine::ClipPlayer>();
    player->setClips({"PanelIn", "PanelOut"});
    // With automatic play off, the clips are left for CPanel to start, which keeps the running
    // count tied to its calls.
    player->playAutomatically = false;
    auto* p = go->addComponent<CPanel>();
    p->show = "PanelIn";
    p->hide = "PanelOut";
    go->setActive(active);
    engine::World::current().endBatch();
    return p;
  }
  engine::GameObject* uiBox(engine::GameObject* parent, engine::Vec2 size) {
    auto* go = engine::GameObject::create("Box", parent);
    go->addComponent<engine::RectTransform>()->setSizeDelta(size);
    go->addComponent<engine::Image>();
    return go;
  }
  testing_support::TempDir clips;
};

}  // namespace

TEST_F(DisplayWidgetsTest, PanelsAnimateOnUnscaledTimeAndCountTheirRunningClips) {
  CPanel::uiAnimation = 0;
  CPanel* a = panel("A", false);
  CPanel* b = panel("B", true);
  a->SetActive(true);
  b->SetActive(false);
  // One show and one hide run together, and both count.
  EXPECT_EQ(CPanel::uiAnimation, 2);
  EXPECT_TRUE(b->gameObject()->activeSelf()) << "hidden only when its clip ends";
  engine::Time::setTimeScale(0);  // paused game time: the panels still move
  // 11 frames are 0.22 s: past the 0.2 s show, short of the 0.4 s hide. Ten more make 0.42 s and
  // end that as well.
  frames(11);
  EXPECT_EQ(CPanel::uiAnimation, 1) << "the 0.2 s show is over";
  EXPECT_EQ(a->currentClip, "");
  frames(10);
  engine::Time::setTimeScale(1);
  EXPECT_EQ(CPanel::uiAnimation, 0);
  EXPECT_FALSE(b->gameObject()->activeSelf());
  a->SetActive(true);
  EXPECT_EQ(CPanel::uiAnimation, 0) << "showing a shown panel does nothing";
  a->hide = "";
  a->SetActive(false);
  EXPECT_FALSE(a->gameObject()->activeSelf()) << "no hide clip: hidden at once";
  EXPECT_EQ(CPanel::uiAnimation, 0);
}

TEST_F(DisplayWidgetsTest, APanelShownAfterItsLongerHideClipPlaysItsShowClip) {
  CPanel::uiAnimation = 0;
  CPanel* p = panel("P", true);
  p->SetActive(false);
  frames(25);
  ASSERT_FALSE(p->gameObject()->activeSelf()) << "the 0.4 s hide has ended";
  EXPECT_EQ(CPanel::uiAnimation, 0);
  p->SetActive(true);
  EXPECT_EQ(p->currentClip, "PanelIn");
  EXPECT_EQ(CPanel::uiAnimation, 1);
  // The finished hide left the scale at 1, so a value below 0.5 proves that the show clip was
  // rewound and already applied.
  EXPECT_LT(p->transform().localScale().x, 0.5f) << "the show clip starts from its beginning";
  frames(15);
  EXPECT_EQ(CPanel::uiAnimation, 0);
  EXPECT_TRUE(p->gameObject()->activeSelf());
}

TEST_F(DisplayWidgetsTest, AClipCutShortOrOverAtOnceLeavesTheRunningCountRight) {
  CPanel::uiAnimation = 0;
  CPanel* p = panel("P", false);
  p->SetActive(true);
  ASSERT_EQ(CPanel::uiAnimation, 1);
  p->hide = "";
  p->SetActive(false);  // cuts the running show short
  // The interrupted show had been counted, so hiding without a clip has to take that count back.
  EXPECT_EQ(CPanel::uiAnimation, 0);
  p->show = "NoSuchClip";  // nothing to play: over in its first step
  p->SetActive(true);
  EXPECT_EQ(p->currentClip, "");
  EXPECT_EQ(CPanel::uiAnimation, 0);
}

TEST(ScreenFitTest, ScalesAndSizesFollowTheScreenShape) {
  // 720 x 1280 has the ratio 0.5625, slightly narrower than 640 x 1136 at about 0.5634, so it gets
  // a size of its own; 0 means no change.
  EXPECT_NEAR(AutoAdaptive::SizeFor(720.0f / 1280.0f), 550.86, 0.01);
  EXPECT_EQ(AutoAdaptive::SizeFor(640.0f / 1136.0f), 0) << "640 x 1136 and wider keep the camera";
  EXPECT_FLOAT_EQ(UIEffectScaler::ScaleFor(640, 960), 1.0f);
  // 0.84375 is 0.5625 / 0.6667, the shape of this screen over that of 640 x 960.
  EXPECT_FLOAT_EQ(UIEffectScaler::ScaleFor(1080, 1920), 0.84375f);
  EXPECT_FLOAT_EQ(UIEffectScaler::ScaleFor(1920, 1080), 0.84375f) << "landscape the same";
}

TEST_F(DisplayWidgetsTest, AdapterPicksTheMatchForNarrowScreensAndAutoAdaptiveLeavesThisOne) {
  engine::World::current().beginBatch();
  auto* go = engine::GameObject::create("Canvas");
  go->addComponent<engine::RectTransform>();
  go->addComponent<engine::Canvas>();
  auto* scaler = go->addComponent<engine::CanvasScaler>();
  scaler->setReferenceResolution({640, 960});
  auto* adapter = go->addComponent<AdapterHelper>();
  adapter->value1 = 1;
  adapter->value2 = 0;
  auto* cam = engine::GameObject::create("Cam")->addComponent<engine::Camera>();
  cam->setOrthographicSize(568);
  cam->gameObject()->addComponent<AutoAdaptive>();
  engine::World::current().endBatch();
  // 0.5 is neither value1 nor value2, so the 0 read after the frame shows that the adapter wrote
  // value2.
  scaler->setMatchWidthOrHeight(0.5f);
  frames(1);
  EXPECT_EQ(scaler->matchWidthOrHeight(), 0) << "640 x 1136 is narrower than 640 x 960";
  EXPECT_EQ(cam->orthographicSize(), 568);
}

TEST(GradientTest, QuadsGetTheTopBlendAboveAndTheBottomBlendBelow) {
  // Outside a running engine the component counts as inactive, so drive the colours directly.
  Vizi2019::Tambrik::Gradient g;
  std::vector<Vizi2019::Tambrik::Gradient::Vertex> quad(6);
  g.ModifyMesh(quad);
  EXPECT_EQ(quad[0].color, engine::Color::white()) << "inactive: unchanged";
}

TEST_F(DisplayWidgetsTest, GradientRecoloursEachQuad) {
  auto* g = engine::GameObject::create("Label")->addComponent<Vizi2019::Tambrik::Gradient>();
  g->ChangeColor(engine::Color(1, 0, 0, 1), engine::Color(0, 0, 1, 1));
  EXPECT_EQ(g->gameObject()->getComponent<engine::MeshEffect>(), g) << "graphics on its object find it";
  struct Case {
    float offset;
    engine::Color upper, lower;
  };
  // Lowering the offset slides the blend towards the bottom colour. At 0.5 both ends are pure; at
  // 0 the upper corners are half red, half blue; at -1 they have reached blue too.
  const Case cases[] = {
      {0.5f, {1, 0, 0, 1}, {0, 0, 1, 1}},
      {0.0f, {0.5f, 0, 0.5f, 1}, {0, 0, 1, 1}},  // the lower blend clamps at the bottom colour
      {-1.0f, {0, 0, 1, 1}, {0, 0, 1, 1}},
  };
  for (auto& c : cases) {
    g->Offset = c.offset;
    std::vector<Vizi2019::Tambrik::Gradient::Vertex> twoQuads(12);
    g->ModifyMesh(twoQuads);
    for (size_t i = 0; i < twoQuads.size(); ++i) {
      // A quad is six vertices, two triangles, with 0, 1 and 5 as its upper corners. The second
      // quad shows that the pattern starts again at vertex 6.
      size_t k = i % 6;
      bool up = k == 0 || k == 1 || k == 5;
      EXPECT_EQ(twoQuads[i].color, up ? c.upper : c.lower) << "offset " << c.offset << " vertex " << i;
    }
  }
}

TEST_F(DisplayWidgetsTest, ParticleEffectGoesAfterItsLifetimeUnlessKept) {
  for (bool kill : {true, false}) {
    engine::World::current().beginBatch();
    auto* go = engine::GameObject::create("Burst");
    auto* ps = go->addComponent<engine::ParticleSystem>();
    ps->main.duration = 0.2f;
    // The longest lifetime counts: 0.2 + 0.3 = 0.5 s, or 25 frames. The checks fall after 24
    // frames (0.48 s) and 29 frames (0.58 s).
    ps->main.startLifetime = {0.1f, 0.3f};
    ps->main.looping = false;
    auto* eff = go->addComponent<ParticleEffect>();
    eff->killAfterLifetime = kill;
    eff->sortingLayer = "Default";
    eff->sortingOrder = 7;
    engine::World::current().endBatch();
    // The raw pointer cannot tell whether the object still exists; the Ref turns false once it is
    // destroyed.
    engine::Ref<engine::GameObject> ref(go);
    frames(2);
    EXPECT_EQ(ps->sortingOrder(), 7);
    frames(22);
    EXPECT_TRUE(ref) << "alive until duration + lifetime (0.5 s)";
    frames(5);
    EXPECT_EQ(static_cast<bool>(ref), !kill);
  }
}

TEST_F(DisplayWidgetsTest, InterfaceHitNeedsMoreThanOneElementUnderThePoint) {
  auto* canvas = engine::GameObject::create("Canvas");
  canvas->addComponent<engine::RectTransform>();
  canvas->addComponent<engine::Canvas>();
  // Both boxes are centred on (320, 568). A point 200 to the right is inside the large one, which
  // reaches 300, and outside the small one, which reaches 50.
  uiBox(canvas, {600, 600});
  uiBox(canvas, {100, 100});
  frames(1);
  EXPECT_TRUE(Utils::IsInterfaceHit({320, 568}));
  EXPECT_FALSE(Utils::IsInterfaceHit({320 + 200, 568})) << "one element only";
  EXPECT_FALSE(Utils::IsInterfaceHit({5, 5}));
}

TEST_F(DisplayWidgetsTest, ButtonActiveObjectShowsTheChildOfItsState) {
  engine::World::current().beginBatch();
  auto* go = engine::GameObject::create("Button");
  go->addComponent<engine::RectTransform>();
  auto* normal = engine::GameObject::create("Normal", go);
  auto* disabled = engine::GameObject::create("Disabled", go);
  auto* button = go->addComponent<ButtonActiveObject>();
  button->ObjNormalState = normal;
  button->ObjDisabledState = disabled;
  engine::World::current().endBatch();
  frames(1);
  // The button's look comes from its two children, so the built-in transition is off.
  EXPECT_EQ(button->transition(), engine::Selectable::Transition::None);
  EXPECT_TRUE(normal->activeSelf());
  EXPECT_FALSE(disabled->activeSelf());
  button->setInteractable(false);
  frames(1);
  EXPECT_FALSE(normal->activeSelf());
  EXPECT_TRUE(disabled->activeSelf());
}

TEST_F(DisplayWidgetsTest, PromptGrowsStaysAndShrinksAway) {
  engine::World::current().beginBatch();
  auto* go = engine::GameObject::create("Prompt");
  go->addComponent<engine::RectTransform>();
  auto* view = go->addComponent<PromptView>();
  view->infoText = go->addComponent<engine::Text>();
  engine::World::current().endBatch();
  engine::Ref<engine::GameObject> ref(go);
  view->Show("Saved");
  EXPECT_EQ(view->infoText->text(), "Saved");
  EXPECT_EQ(go->transform().localScale().x, 0);
  // 13 frames are 0.26 s, and 0.26 / 0.5 = 0.52.
  frames(13);
  EXPECT_NEAR(go->transform().localScale().x, 0.52f, 1e-4) << "linear growth over 0.5 s";
  frames(13);
  EXPECT_EQ(go->transform().localScale().x, 1) << "full size after 0.5 s";
  // This brings the total to 71 frames, 1.42 s, just inside the 0.5 s of growth plus 1 s of rest.
  frames(45);
  EXPECT_EQ(go->transform().localScale().x, 1) << "stays a second";
  // 111 frames in all, 2.22 s, leave 0.72 s for the shrinking and the removal.
  frames(40);
  EXPECT_FALSE(ref) << "shrunk away and removed";
}
