/*
 * Builds a small scene that exercises the engine: a camera with a background, a board of pooled
 * tiles and candies, and a canvas with a panel and a list. awake makes all of it; afterwards
 * update turns mouse presses into particle bursts, and the buttons open and close the panel. The
 * pool made with the board also supplies the bursts, so it has to live until onDestroy removes it.
 */
#include "game/editor/EngineDemo.h"

#include <string>

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/input/Collider2D.h"
#include "engine/input/Input.h"
#include "engine/input/Physics2D.h"
#include "engine/pool/ObjectPool.h"
#include "engine/pool/PoolRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

namespace {
const char* kColours[] = {"red", "orange", "yellow", "green", "blue", "purple"};
constexpr float kBoardY = 150;
}  // namespace

void EngineDemo::awake() {
  makeCamera();
  makeBoard();
  makeInterface();
}

void EngineDemo::makeCamera() {
  auto* go = engine::GameObject::create("DemoCamera", gameObject());
  go->transform().setLocalPosition({0, 0, -10});
  auto* cam = go->addComponent<engine::Camera>();
  cam->setOrthographicSize(568);
  cam->setBackgroundColor(engine::Color::rgba8(0x6a, 0x3c, 0x8c));
  camera_ = cam;
  // A soft vertical gradient behind everything.
  auto* bg = engine::GameObject::create("Background", gameObject());
  auto* r = bg->addComponent<engine::SpriteRenderer>();
  r->setSprite(engine::Sprites::load("bg_game"));
  r->setSortingOrder(-10);
  bg->transform().setLocalScale({170, 9.2f, 1});
}

void EngineDemo::makeBoard() {
  pool_ = engine::PoolRegistry::current().create("Demo", gameObject());
  auto* board = engine::GameObject::create("Board", gameObject());
  board->transform().setLocalPosition({0, kBoardY, 0});
  board_ = board;
  // Centres the grid on the board: with 8 cells at a pitch of 10 the first would sit at -35 and
  // the last at 35.
  const float origin = -(kSize - 1) * kPitch / 2;
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      // Pools place copies in world space.
      engine::Vec3 at = board->transform().transformPoint({origin + x * kPitch, origin + y * kPitch, 0});
      auto* tile = pool_->spawn("EngineDemo/Tile", at, {}, board);
      tile->getComponent<engine::SpriteRenderer>()->setSprite(
          engine::Sprites::load((x + y) % 2 ? "tile_light" : "tile_dark"));
      auto* candy = pool_->spawn("EngineDemo/Candy", at, {}, board);
      // Colour and special form follow from the cell alone, so the board is the same on every run.
      // Cell (0, 4) gives colour 8 % 6 = 2 and special 20 % 17 = 3, hence candy_yellow_hline.
      std::string name = std::string("candy_") + kColours[(x + 2 * y + (x * y) % 3) % 6];
      int special = (x * 7 + y * 5) % 17;
      if (special == 3) name += "_hline";
      if (special == 8) name += "_vline";
      if (special == 12) name += "_bomb";
      // Replaces the whole name, so this cell ignores the colour and suffix worked out above.
      if (x == 3 && y == 3) name = "candy_rainbow";
      candy->getComponent<engine::SpriteRenderer>()->setSprite(engine::Sprites::load(name));
    }
}

void EngineDemo::makeInterface() {
  auto* canvas = engine::Templates::instantiate("EngineDemo/Canvas", gameObject());
  if (!canvas) return;
  panel_ = canvas->find("Panel");
  // The listeners hold a checked reference instead of `this`, so a click after this component is
  // gone does nothing.
  engine::Ref<EngineDemo> self(this);
  if (auto* open = canvas->find("OpenButton"))
    open->getComponent<engine::Button>()->onClick.addListener([self] {
      if (self) self->OpenPanel();
    });
  if (auto* close = canvas->find("Panel/CloseButton"))
    close->getComponent<engine::Button>()->onClick.addListener([self] {
      if (self) self->ClosePanel();
    });
  if (auto* content = canvas->find("List/Content"))
    for (int i = 1; i <= 20; ++i) {
      auto* row = engine::Templates::instantiate("EngineDemo/Row", content);
      if (!row) break;
      // Stars repeat every three rows and the extra text comes every fifth: row 15 gets three
      // stars and the extra text, row 16 one star and none.
      std::string stars = i % 3 == 0 ? "★★★" : i % 3 == 1 ? "★☆☆" : "★★☆";
      row->find("Label")->getComponent<engine::Text>()->setText("Level " + std::to_string(i) + "  " + stars +
                                                               (i % 5 == 0 ? "  第" + std::to_string(i) + "关" : ""));
    }
}

void EngineDemo::OpenPanel() {
  auto* panel = panel_.get();
  if (!panel) return;
  panel->setActive(true);
  // A scale tween left from an earlier opening would fight the new one, so it is stopped before
  // the scale is reset. OutBack overshoots full size a little before settling.
  engine::Tweens::kill(panel);
  panel->transform().setLocalScale({0, 0, 1});
  engine::Tweens::scale(panel->transform(), 1.0f, 0.4f).setEase(engine::Ease::OutBack);
}

void EngineDemo::ClosePanel() {
  if (auto* panel = panel_.get()) panel->setActive(false);
}

void EngineDemo::update() {
  if (engine::Input::getMouseButtonDown(0)) burstAt(engine::Input::mousePosition());
}

void EngineDemo::burstAt(engine::Vec2 screen) {
  auto* cam = camera_.get();
  if (!cam || !pool_) return;
  auto* hit = engine::Physics2D::pointTest(*cam, screen);
  // A press that hits no collider has no effect; otherwise the burst appears at the hit object's
  // centre, not at the pointer.
  if (!hit) return;
  engine::Vec3 world = hit->transform().position();
  auto* burst = pool_->spawn("EngineDemo/Burst", world, {}, gameObject());
  if (auto* ps = burst->getComponent<engine::ParticleSystem>()) {
    // A pooled burst may have played before, so old particles are cleared before it starts again.
    ps->clear();
    ps->play();
  }
  // The burst returns to the pool after one second, ready for a later press.
  pool_->despawn(burst, 1.0f);
  engine::Tweens::punchScale(hit->transform(), {0.3f, 0.3f, 0}, 0.35f);
}

void EngineDemo::onDestroy() {
  // The registry may already be gone at shutdown, so it is fetched in the form that can be null.
  if (auto* reg = engine::PoolRegistry::currentOrNull(); reg && pool_) reg->remove(pool_);
  pool_ = nullptr;
}

void registerEngineDemoScene() {
  engine::SceneManager::current().registerScene("EngineDemo", [](engine::Scene&) {
    // The scene starts with this one object; awake creates the rest beneath it.
    engine::GameObject::create("EngineDemo")->addComponent<EngineDemo>();
  });
}

}  // namespace game
