/*
 * Draws a jagged line between two transforms. CreateLightning stores the ends, bend count and
 * colour, which start reads to set up the line, so they must be in place before it runs. Then
 * update moves the points, until an end is gone or inactive and a single fade-out destroys the
 * object.
 */
#include "game/board/Lightning.h"

#include <algorithm>

#include "engine/anim/ClipPlayer.h"
#include "engine/anim/LineRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/board/BoardManager.h"
#include "game/board/ContentAssistant.h"

namespace game {

Lightning* Lightning::CreateLightning(int bendCount, engine::Transform* from, engine::Transform* to, engine::Color c) {
  ContentAssistant* content = ContentAssistant::main.get();
  BoardManager* bm = BoardManager::main.get();
  engine::GameObject* go = content ? content->GetItem("Lightning") : nullptr;
  if (!go) return nullptr;
  Lightning* l = go->getComponent<Lightning>();
  if (!l) l = go->addComponent<Lightning>();
  if (bm && bm->slotGroup) go->transform().setParent(&bm->slotGroup->transform(), false);
  engine::Vec3 p = go->transform().localPosition();
  // Done after parenting, so the shift of 1 in z applies in the final parent's space.
  go->transform().setLocalPosition({p.x, p.y, p.z - 1});
  l->bend = bendCount;
  l->startTransform = from;
  l->endTransform = to;
  l->color = c;
  return l;
}

void Lightning::start() {
  line = getComponent<engine::LineRenderer>();
  if (!line) line = gameObject()->addComponent<engine::LineRenderer>();
  bendPoint.assign(static_cast<size_t>(std::max(0, bend)), engine::Vec3{});
  line->startColor = line->endColor = color;
  line->setPositionCount(bend + 2);
  line->setSortingLayerName(sortingLayer);
  line->setSortingOrder(sortingOrder);
}

void Lightning::update() {
  engine::Transform* s = startTransform.get();
  engine::Transform* e = endTransform.get();
  if (!s || !e || !s->gameObject()->activeInHierarchy() || !e->gameObject()->activeInHierarchy()) {
    FadeOutOnce();
    return;
  }
  // Once the fade has begun, the ends keep their last positions even if both transforms become
  // active again.
  if (!destroing) {
    a = s->position();
    b = e->position();
  }
  distance = (a - b).length();
  const float now = engine::Time::time();
  // Offsets are redrawn at most about frequency times a second and kept in between. They grow with
  // length: a bolt 5 long strays by up to 0.5 in x and y.
  if (now - lastTime > 1 / frequency) {
    lastTime = now;
    for (auto& p : bendPoint)
      p = {engine::Random::range(-1.f, 1.f) * 0.1f * distance, engine::Random::range(-1.f, 1.f) * 0.1f * distance, 0};
  }
  if (!line) return;
  line->setPosition(0, a);
  // With 3 bends the line has 5 points, and the bends sit around 1/4, 1/2 and 3/4 of the way.
  for (int i = 1; i <= bend; ++i)
    line->setPosition(i, engine::Vec3::lerp(a, b, static_cast<float>(i) / static_cast<float>(bend + 1)) +
                             bendPoint[static_cast<size_t>(i - 1)]);
  line->setPosition(bend + 1, b);
}

void Lightning::FadeOutOnce() {
  // While an end is missing, update calls this every frame; the flag lets only one routine start.
  if (destroing) return;
  destroing = true;
  startRoutine(FadeOut());
}

engine::Routine Lightning::FadeOut() {
  engine::ClipPlayer* clips = getComponent<engine::ClipPlayer>();
  if (clips) {
    // Named waits, not temporaries of the co_await (GCC 12 destroys those twice on a stop).
    const engine::ConditionWait playing = engine::whileTrue([clips] { return clips->isPlaying(); });
    // A clip already running finishes before the fade clip starts; without a clip player the
    // object is destroyed at once.
    co_await playing;
    if (clips->play("LightningFadeOut")) co_await playing;
  }
  engine::destroy(gameObject());
}

}  // namespace game
